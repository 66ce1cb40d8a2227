/*
 * Checks kit's CSV writer, reader and import report against exact bytes, fields and Russian texts.
 * The writer's output is compared byte by byte, then fed back to the reader; after that the reader
 * gets hand-written input in other styles and input with faults. Reading yields two lists, the
 * rows taken and the problems found, each entry with the line it starts on, and the problems go on
 * into the report's text. The tests share one header and no changing state, so they can run in any
 * order.
 */
#include "kit/csv.h"

#include <gtest/gtest.h>

#include "kit/testing/qtprint.h"

namespace {

// Its three names also set how many fields a row must have: the reader refuses a line with two or
// four.
const QStringList kHeader = {QStringLiteral("Имя"), QStringLiteral("Дата рождения"),
                             QStringLiteral("Заметка")};

// A field is quoted where it holds a semicolon, a quote or a line break, or has blanks at its
// ends; an inner quote is doubled. An empty last field still leaves its semicolon before the line
// end.
TEST(Csv, WritesWhatASpreadsheetReads) {
  const QByteArray bytes = kit::WriteCsv(
      kHeader,
      {{QStringLiteral("Анна"), QStringLiteral("15.07.1985"), QString()},
       {QStringLiteral("Иванов; Пётр"), QStringLiteral("01.01.2000"),
        QStringLiteral("сказал \"да\"\nи ушёл")},
       {QStringLiteral(" Вера "), QStringLiteral("29.02.2000"), QStringLiteral("👶🏽")}});
  EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF"
                              "Имя;Дата рождения;Заметка\r\n"
                              "Анна;15.07.1985;\r\n"
                              "\"Иванов; Пётр\";01.01.2000;\"сказал \"\"да\"\"\nи ушёл\"\r\n"
                              "\" Вера \";29.02.2000;👶🏽\r\n"));
}

TEST(Csv, ReadsBackWhatItWrote) {
  const QList<QStringList> rows = {
      {QStringLiteral("Анна"), QStringLiteral("15.07.1985"), QString()},
      {QStringLiteral("a;b"), QStringLiteral("\"\""), QStringLiteral("строка\r\nещё\nи\rещё")},
      {QStringLiteral("  "), QString(), QStringLiteral("ё 👶🏽 ش")},
  };
  const kit::CsvReadResult read = kit::ReadCsv(kit::WriteCsv(kHeader, rows), kHeader);
  EXPECT_TRUE(read.problems.isEmpty());
  // Ends the test on a wrong count, as the indexing below needs all three rows.
  ASSERT_EQ(read.rows.size(), 3);
  for (qsizetype i = 0; i < rows.size(); ++i) EXPECT_EQ(read.rows[i].fields, rows[i]) << i;
  // Each row by the line it starts on: the second row takes four lines.
  EXPECT_EQ(read.rows[0].line, 2);
  EXPECT_EQ(read.rows[1].line, 3);
  EXPECT_EQ(read.rows[2].line, 7);
}

// Blank lines are skipped without a problem, and the header is known in any case and with blanks
// around its names. Fields come through as written: 1.2.1990 is not made into 01.02.1990.
TEST(Csv, ReadsWhatOthersWrite) {
  const struct {
    const char* what;
    QByteArray bytes;
    QList<QStringList> rows;
  } files[] = {
      {"no byte order mark, LF",
       "Имя;Дата рождения;Заметка\nАнна;1.2.1990;x\n",
       {{"Анна", "1.2.1990", "x"}}},
      {"CR line ends, no last line end",
       "Имя;Дата рождения;Заметка\rАнна;;\rБорис;;",
       {{"Анна", "", ""}, {"Борис", "", ""}}},
      {"a header in other case, no header",
       "имя ; ДАТА РОЖДЕНИЯ;заметка\r\n\r\nАнна;;\r\n\r\n",
       {{"Анна", "", ""}}},
      {"no header: the first line is a row", "Анна;15.07.1985;\n", {{"Анна", "15.07.1985", ""}}},
      {"a quote inside an unquoted field", "Анна \"Аня\";;\n", {{"Анна \"Аня\"", "", ""}}},
  };
  for (const auto& file : files) {
    const kit::CsvReadResult read = kit::ReadCsv(file.bytes, kHeader);
    EXPECT_TRUE(read.problems.isEmpty()) << file.what;
    ASSERT_EQ(read.rows.size(), file.rows.size()) << file.what;
    for (qsizetype i = 0; i < file.rows.size(); ++i) {
      EXPECT_EQ(read.rows[i].fields, file.rows[i]) << file.what;
    }
  }
}

TEST(Csv, TellsEveryLineItCannotTakeAndTakesTheRest) {
  const QByteArray bytes =
      "Имя;Дата рождения;Заметка\r\n"
      "Анна;15.07.1985;\r\n"
      "Борис;15.07.1985\r\n"
      "Вера;1;2;3\r\n"
      "\xC0\xE0;01.01.2000;\r\n"
      "\"Галина\"x;01.01.2000;\r\n"
      "Дарья;01.01.2000;\r\n"
      "Евгений;;\"не закрыта\r\n"
      "Жанна;01.01.2000;\r\n";
  const kit::CsvReadResult read = kit::ReadCsv(bytes, kHeader);
  ASSERT_EQ(read.rows.size(), 2);
  EXPECT_EQ(read.rows[0].line, 2);
  EXPECT_EQ(read.rows[0].fields.front(), QStringLiteral("Анна"));
  EXPECT_EQ(read.rows[1].line, 7);
  EXPECT_EQ(read.rows[1].fields.front(), QStringLiteral("Дарья"));
  const QList<kit::CsvProblem> problems = {
      {3, QStringLiteral("в ней 2 поля, а нужно 3: Имя;Дата рождения;Заметка")},
      {4, QStringLiteral("в ней 4 поля, а нужно 3: Имя;Дата рождения;Заметка")},
      {5, QStringLiteral("в ней есть знаки не в кодировке UTF-8")},
      {6, QStringLiteral("после закрывающей кавычки поля идут ещё знаки")},
      {8, QStringLiteral("кавычка, открытая в этой строке, не закрыта до конца файла")},
  };
  EXPECT_EQ(read.problems, problems);
  // The report ends each problem with a full stop, which the problem's own text lacks.
  EXPECT_EQ(kit::ImportReport(2, read.problems),
            QStringLiteral("Принято строк: 2.\n"
                           "Не принято строк: 5.\n"
                           "Строка 3: в ней 2 поля, а нужно 3: Имя;Дата рождения;Заметка.\n"
                           "Строка 4: в ней 4 поля, а нужно 3: Имя;Дата рождения;Заметка.\n"
                           "Строка 5: в ней есть знаки не в кодировке UTF-8.\n"
                           "Строка 6: после закрывающей кавычки поля идут ещё знаки.\n"
                           "Строка 8: кавычка, открытая в этой строке, не закрыта до конца "
                           "файла."));
  EXPECT_EQ(kit::ImportReport(3, {}), QStringLiteral("Принято строк: 3."));
}

// The last two digits decide first: 11, 12, 14, 111 and 112 take the third form. Otherwise the
// last digit does, so 101 goes as 1 and 1004 as 4.
TEST(Csv, CountsInRussian) {
  const struct {
    qsizetype count;
    const char* word;
  } rows[] = {{0, "полей"},  {1, "поле"},    {2, "поля"},    {4, "поля"},   {5, "полей"},
              {11, "полей"}, {12, "полей"},  {14, "полей"},  {21, "поле"},  {22, "поля"},
              {101, "поле"}, {111, "полей"}, {112, "полей"}, {1004, "поля"}};
  for (const auto& row : rows) {
    EXPECT_EQ(kit::CountedWord(row.count, QStringLiteral("поле"), QStringLiteral("поля"),
                               QStringLiteral("полей")),
              QString::fromUtf8(row.word))
        << row.count;
  }
}

}  // namespace
