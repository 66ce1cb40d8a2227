/*
 * Holds the people list to its exact Russian messages and bytes: what a person's fields may
 * contain, why a stored file is refused, how people leave as CSV and come back from it, and how
 * they are sorted. Fields builds a person's JSON object in the stored shape, and both the field
 * checks and the sorting start from it. The damaged-file test goes through kit::ReadKeptList with
 * PeopleKind, where the same field messages return behind the number of the record. The tests
 * share no state, so their order does not matter.
 */
#include "people.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include "kit/testing/qtprint.h"

namespace {

using kvadrel::Person;

// Decodes the char literals as UTF-8, because the tests pass Cyrillic and emoji. The note key is
// present even when no note is given, as an empty text, so rows that need a key missing or of
// another type spell out their object instead of calling this.
QJsonObject Fields(const char* name, const char* birth, const QString& note = QString()) {
  return {{QStringLiteral("name"), QString::fromUtf8(name)},
          {QStringLiteral("birth"), QString::fromUtf8(birth)},
          {QStringLiteral("note"), note}};
}

TEST(People, TakesOnlyWhatKvadrelWrites) {
  // An empty why means the fields are accepted. Dates are in the stored form, year first, so
  // 15.07.1985, the form the CSV tests use, is refused here.
  const struct {
    const char* what;
    QJsonObject fields;
    const char* why;
  } rows[] = {
      {"a person",
       Fields("Анна 👶🏽", "1985-07-15", QStringLiteral("заметка\nв две строки")), ""},
      {"the first day", Fields("А", "0001-01-01"), ""},
      {"the 29th of February of a leap year", Fields("А", "2000-02-29"), ""},
      {"no name", {{"birth", "1985-07-15"}}, "нет имени"},
      {"a name of spaces", Fields("   ", "1985-07-15"), "нет имени"},
      {"a name as a number", {{"name", 5}, {"birth", "1985-07-15"}}, "нет имени"},
      {"no date", {{"name", "Анна"}}, "нет даты рождения"},
      {"a date that does not exist", Fields("Анна", "2001-02-29"),
       "даты рождения «2001-02-29» не бывает"},
      {"a date as the window writes it", Fields("Анна", "15.07.1985"),
       "даты рождения «15.07.1985» не бывает"},
      {"the year 0", Fields("Анна", "0000-01-01"), "даты рождения «0000-01-01» не бывает"},
      {"a note as a list",
       {{"name", "Анна"}, {"birth", "1985-07-15"}, {"note", QJsonArray()}},
       "заметка не текст"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(kvadrel::CheckPersonFields(row.fields), QString::fromUtf8(row.why)) << row.what;
  }
  // The name limit from both sides: 201 letters are refused, 200 pass. The temporary QByteArray
  // lives to the end of the full expression, long enough for Fields to turn its zero-terminated
  // bytes into a QString.
  EXPECT_EQ(kvadrel::CheckPersonFields(Fields(QByteArray(201, 'a').constData(), "1985-07-15")),
            QStringLiteral("имя длиннее 200 знаков"));
  EXPECT_EQ(kvadrel::CheckPersonFields(Fields(QByteArray(200, 'a').constData(), "1985-07-15")),
            QString());
  EXPECT_EQ(kvadrel::CheckPersonFields(Fields("Анна", "1985-07-15", QString(10'001, u'ж'))),
            QStringLiteral("заметка длиннее 10000 знаков"));
  // Person takes day, month and year, the reverse of the stored text: 1985-07-15 becomes 15, 7,
  // 1985.
  EXPECT_EQ(kvadrel::PersonOf(Fields("Анна", "1985-07-15", QStringLiteral("н"))),
            (Person{QStringLiteral("Анна"), 15, 7, 1985, QStringLiteral("н")}));
}

// Files no Kvadrel wrote, read as the people's file: refused with the reason, as the list's
// message gives it.
TEST(People, RefusesADamagedFileAndSaysWhy) {
  // Wraps one item in a file of the right format and version, so the item itself is what gets
  // refused. The last two rows bypass it, since they are refused for their version and format
  // name.
  const auto file = [](const QByteArray& item) {
    return R"({"format": "kvadrel-people", "version": 1, "items": [)" + item + "]}";
  };
  const struct {
    const char* what;
    QByteArray bytes;
    const char* error;
  } rows[] = {
      {"a name of 10,000 characters",
       file(R"({"id": "a", "birth": "1985-07-15", "name": ")" + QByteArray(10'000, 'a') + "\"}"),
       "запись 1: имя длиннее 200 знаков"},
      {"10 MB of note",
       file(R"({"id": "a", "name": "Анна", "birth": "1985-07-15", "note": ")" +
            QByteArray(10 * 1024 * 1024, 'a') + "\"}"),
       "запись 1: заметка длиннее 10000 знаков"},
      {"a date that does not exist", file(R"({"id": "a", "name": "Анна", "birth": "1985-02-30"})"),
       "запись 1: даты рождения «1985-02-30» не бывает"},
      {"a date as a number", file(R"({"id": "a", "name": "Анна", "birth": 19850715})"),
       "запись 1: нет даты рождения"},
      {"a newer version", R"({"format": "kvadrel-people", "version": 2, "items": []})",
       "он записан более новой версией программы (версия формата 2, а эта программа читает "
       "версии до 1)"},
      {"Onomel's list", R"({"format": "onomel-favourites", "version": 1, "items": []})",
       "это файл не списка «Люди»"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(kit::ReadKeptList(kvadrel::PeopleKind(), row.bytes).error,
              QString::fromUtf8(row.error))
        << row.what;
  }
  EXPECT_EQ(kvadrel::PeopleKind().fileName, QStringLiteral("people.json"));
}

TEST(People, WritesACsvFileASpreadsheetOpens) {
  // A field holding a semicolon, quote or line break is quoted and its quotes are doubled; the
  // break inside it stays a bare \n, while records end in \r\n. Year 33 becomes 0033, and an empty
  // note still leaves its semicolon.
  EXPECT_EQ(kvadrel::PeopleCsv({{QStringLiteral("Анна"), 15, 7, 1985, QString()},
                                {QStringLiteral("Пётр; старший"), 1, 2, 33,
                                 QStringLiteral("сказал \"да\"\nна двух строках")}}),
            QByteArray("\xEF\xBB\xBF"
                       "Имя;Дата рождения;Заметка\r\n"
                       "Анна;15.07.1985;\r\n"
                       "\"Пётр; старший\";01.02.0033;\"сказал \"\"да\"\"\nна двух строках\"\r\n"));
}

TEST(People, ImportsEveryGoodLineAndTellsTheOthers) {
  // A bad line does not stop the reading. Spaces round a date and one-digit days and months are
  // accepted, but a line must have its three fields even when the note is empty.
  const QByteArray bytes =
      "Имя;Дата рождения;Заметка\r\n"
      "Анна;15.07.1985;первая\r\n"
      "Борис; 1.2.1990 ;\r\n"
      ";01.01.2000;без имени\r\n"
      "Вера;;\r\n"
      "Галина;29.02.2001;\r\n"
      "Дарья;2001-02-28;\r\n"
      "Евгений;01.01.2000\r\n"
      "\"Жанна\n(две строки)\";31.12.9999;\"\"\r\n";
  const kvadrel::PeopleImport read = kvadrel::ReadPeopleCsv(bytes);
  ASSERT_EQ(read.people.size(), 3);
  EXPECT_EQ(read.people[0].line, 2);
  EXPECT_EQ(read.people[0].person,
            (Person{QStringLiteral("Анна"), 15, 7, 1985, QStringLiteral("первая")}));
  EXPECT_EQ(read.people[1].person, (Person{QStringLiteral("Борис"), 1, 2, 1990, QString()}));
  EXPECT_EQ(read.people[2].line, 9);
  EXPECT_EQ(read.people[2].person,
            (Person{QStringLiteral("Жанна\n(две строки)"), 31, 12, 9999, QString()}));
  const QList<kit::CsvProblem> problems = {
      {4, QStringLiteral("нет имени")},
      {5, QStringLiteral("нет даты рождения")},
      {6, QStringLiteral("дата «29.02.2001» не в виде ДД.ММ.ГГГГ или такой даты не бывает")},
      {7, QStringLiteral("дата «2001-02-28» не в виде ДД.ММ.ГГГГ или такой даты не бывает")},
      {8, QStringLiteral("в ней 2 поля, а нужно 3: Имя;Дата рождения;Заметка")},
  };
  EXPECT_EQ(read.problems, problems);
}

TEST(People, SortsByNameOrByDate) {
  const auto item = [](const char* id, const char* name, const char* birth) {
    return kit::KeptItem{QString::fromLatin1(id), Fields(name, birth)};
  };
  const QList<kit::KeptItem> items = {
      item("ya", "Ярослав", "1990-01-01"),   item("v", "вера", "1985-07-15"),
      item("b2", "Борис", "2000-03-01"),     item("b1", "Борис", "1970-03-01"),
      item("m10", "Мария 10", "1985-07-15"), item("m2", "Мария 2", "1999-12-31"),
      item("a", "Анна", "1985-07-15"),
  };
  const auto ids = [](const QList<kit::KeptItem>& sorted) {
    QStringList ids;
    for (const kit::KeptItem& item : sorted) ids.append(item.id);
    return ids.join(u' ');
  };
  // Names sort without regard to case and with digits read as numbers, so вера follows Борис and 2
  // comes before 10. The two named Борис are settled by birth, 1970 before 2000, against their
  // order in the input.
  EXPECT_EQ(ids(kvadrel::Sorted(items, kvadrel::PeopleOrder::ByName)), "a b1 b2 v m2 m10 ya");
  // Three people share 1985-07-15 and come out by name as a v m10. The input has them as v m10 a,
  // so merely keeping the input order would fail.
  EXPECT_EQ(ids(kvadrel::Sorted(items, kvadrel::PeopleOrder::ByBirth)), "b1 a v m10 ya m2 b2");
}

}  // namespace
