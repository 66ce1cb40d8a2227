#include "core/namenumber/namenumber.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "text.h"

namespace onomel {
namespace {

TEST(LetterValueTest, AlphabetWithoutHardAndSoftSignCountsOneToNine) {
  const std::string capitals = Cp("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЭЮЯ");
  const std::string small = Cp("абвгдеёжзийклмнопрстуфхцчшщыэюя");
  ASSERT_EQ(capitals.size(), 31u);
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    const int expected = static_cast<int>(i % 9) + 1;
    EXPECT_EQ(LetterValue(capitals[i]), expected) << Utf8(capitals.substr(i, 1));
    EXPECT_EQ(LetterValue(small[i]), expected) << Utf8(small.substr(i, 1));
  }
}

TEST(LetterValueTest, SkippedAndInvalidCharacters) {
  for (const std::string& skipped : {Cp("Ъ"), Cp("ь"), std::string(" "), std::string("0"),
                                     std::string("9"), std::string("A"), std::string("z")}) {
    EXPECT_EQ(LetterValue(skipped[0]), 0) << Utf8(skipped);
  }
  for (const int invalid : {0x00, 0x1F, int{'-'}, int{'.'}, int{'\''}, int{'@'}, int{'['}, int{'`'},
                            int{'{'}, 0x7F, 0x80, 0x98, 0xA7, 0xB9, 0xBF}) {
    EXPECT_EQ(LetterValue(static_cast<char>(invalid)), std::nullopt) << invalid;
  }
  // Of the 256 bytes, 66 letters, the space, 10 digits and 52 Latin letters are valid.
  int invalid_bytes = 0;
  for (int code = 0; code < 256; ++code) invalid_bytes += !LetterValue(static_cast<char>(code));
  EXPECT_EQ(invalid_bytes, 256 - 66 - 1 - 10 - 52);
}

TEST(LetterSumTest, ListsInvalidCharactersInOrder) {
  const LetterSum sum = SumLetterValues(Cp("Ан.на-Ъ1"));
  EXPECT_EQ(sum.sum, 14);
  EXPECT_EQ(sum.invalid_characters, ".-");
  EXPECT_EQ(Utf8(InvalidCharacterWarning('-')),
            "- - Недопустимый символ\r\nЭто повлияет на правильность вычислений");
}

TEST(ReduceNameNumberTest, AddsTensToUnitsAndKeeps11And22) {
  const struct {
    int sum;
    int number;
  } cases[] = {{0, 0},   {9, 9},   {10, 1},   {11, 11},  {12, 3},  {20, 2},  {21, 3},
               {22, 22}, {29, 11}, {38, 11},  {47, 11},  {56, 11}, {65, 11}, {74, 11},
               {83, 11}, {92, 11}, {101, 11}, {110, 11}, {119, 2}, {128, 2}, {135, 9}};
  for (const auto& c : cases) EXPECT_EQ(ReduceNameNumber(c.sum), c.number) << c.sum;
}

TEST(ReduceNameNumberTest, EverySumOfFifteenLettersEndsInANumberWithAReading) {
  std::set<int> sums_giving_two;
  for (int sum = 0; sum <= 15 * 9; ++sum) {
    const int number = ReduceNameNumber(sum);
    EXPECT_TRUE(ReadingOfNameNumber(number).has_value()) << sum;
    if (number == 2) sums_giving_two.insert(sum);
  }
  EXPECT_EQ(sums_giving_two, (std::set<int>{2, 20, 119, 128}));
}

TEST(NameNumberReadingTest, PaneLineFontAndNotableTexts) {
  std::set<std::string_view> texts;
  for (const int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22}) {
    SCOPED_TRACE(number);
    const auto reading = ReadingOfNameNumber(number);
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->number, number);
    EXPECT_EQ(reading->pane_line, number >= 1 && number <= 9 ? 1 : 2);
    texts.insert(reading->text);
  }
  EXPECT_EQ(texts.size(), 12u);
  EXPECT_FALSE(ReadingOfNameNumber(10).has_value());
  EXPECT_FALSE(ReadingOfNameNumber(-1).has_value());

  EXPECT_EQ(Utf8(ReadingOfNameNumber(0)->text), "Имя введено с ошибками.");
  // The word "малo" ends in a Latin o.
  EXPECT_NE(ReadingOfNameNumber(11)->text.find(Cp("мал") + "o" + Cp(" связаны")),
            std::string::npos);
  const std::string one = Utf8(ReadingOfNameNumber(1)->text);
  EXPECT_EQ(one.rfind("Традиционно считается мужским числом.", 0), 0u);
  EXPECT_NE(one.find("целеустремленностью,  ясностью"), std::string::npos);
  EXPECT_NE(one.find("напористость  стремление"), std::string::npos);
  EXPECT_TRUE(one.ends_with("- вот их особенность"));
  EXPECT_NE(Utf8(ReadingOfNameNumber(2)->text).find("обычно \"ведомые\", исполнители"),
            std::string::npos);
  EXPECT_TRUE(Utf8(ReadingOfNameNumber(22)->text).ends_with("всем остальным числам"));
}

struct NameNumberCase {
  const char* name;  // UTF-8
  std::vector<std::string> warnings;
  bool accepted;
  int number;
};

TEST(ComputeNameNumberTest, WorkedNames) {
  const std::string kCheck = "Это повлияет на правильность вычислений";
  const NameNumberCase cases[] = {
      {"Имя", {}, true, 1},
      {"Анна", {}, true, 5},
      {"Ангелина", {}, true, 11},
      {"Жанна", {}, true, 22},
      {"Мария", {}, true, 2},
      {"Игорь", {}, true, 3},
      {"Ия", {}, true, 5},
      {"Ян", {}, true, 1},
      {"Анна-Мария", {"- - Недопустимый символ\r\n" + kCheck}, true, 7},
      {"Анна.-",
       {". - Недопустимый символ\r\n" + kCheck, "- - Недопустимый символ\r\n" + kCheck},
       true,
       5},
      {"Я", {}, false, 0},
      {"", {}, false, 0},
      {"Мкрт", {}, false, 0},
      {"Ан2а", {"Использование в имени цифр не допускается"}, false, 0},
      {"Anna-",
       {"- - Недопустимый символ\r\n" + kCheck,
        "Использование в имени латинских букв не допускается"},
       false,
       0},
  };
  for (const NameNumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NameNumberDisplay display = ComputeNameNumber(Cp(c.name));

    std::vector<std::string> warnings;
    for (const std::string& warning : display.warnings) warnings.push_back(Utf8(warning));
    EXPECT_EQ(warnings, c.warnings);
    if (c.accepted) {
      EXPECT_EQ(display.caption, std::to_string(c.number));
    } else {
      EXPECT_FALSE(display.caption.has_value());
    }

    const NameNumberReading reading = ReadingOfNameNumber(c.number).value();
    const std::string shown = std::string(reading.text);
    EXPECT_EQ(display.pane_lines[reading.pane_line - 1], shown);
    EXPECT_EQ(display.pane_lines[2 - reading.pane_line], " ");
    EXPECT_EQ(display.number, c.number);
  }
}

TEST(ComputeNameNumberTest, SumsTheFirstFifteenBytes) {
  // 16 letters: the first 15 add up to 66 (number 3); all 16 would give 74 (number 11).
  const NameNumberDisplay display = ComputeNameNumber(Cp("Абвгдежзийклмноп"));
  EXPECT_EQ(display.caption, "3");
}

}  // namespace
}  // namespace onomel
