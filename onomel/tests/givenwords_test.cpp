// The words of a whole name as the user gives them: the patronymic that fits a first name, the
// father's name looked up among the male names or formed by the rules with its stress, the
// surname checked and capitalised; and the texts that write a whole name and its number.

#include "core/wholename/givenwords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/wholename/wholenametext.h"
#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

TEST(GivenWordsTest, AFathersNameIsLookedUpAmongTheMaleNamesOnly) {
  const NameRecord* sergey = FindMaleRecordOfWord(Tables(), Cp("сергей"));
  ASSERT_NE(sergey, nullptr);
  EXPECT_EQ(Utf8(sergey->Name.view()), "Сергей");
  // Stored with a trailing blank, found by its word.
  const NameRecord* avgustin = FindMaleRecordOfWord(Tables(), Cp("августин"));
  ASSERT_NE(avgustin, nullptr);
  EXPECT_EQ(Utf8(avgustin->Name.view()), "Августин ");
  EXPECT_EQ(FindMaleRecordOfWord(Tables(), Cp("анна")), nullptr);    // a female name
  EXPECT_EQ(FindMaleRecordOfWord(Tables(), Cp("Сергей")), nullptr);  // the word is in small letters
  EXPECT_EQ(FindMaleRecordOfWord(Tables(), Cp("ахмед")), nullptr);
  EXPECT_EQ(FindMaleRecordOfWord(Tables(), ""), nullptr);
}

TEST(GivenWordsTest, TheFemalePatronymicFitsANameOfTheFemaleListOrOneInAOrYa) {
  const struct {
    const char* word;
    bool female;
  } cases[] = {
      {"анна", true},     {"любовь", true},  // the female list, whatever the ending
      {"нинель", true},   {"мария", true},      {"никита", false},
      {"илья", false},  // the male list, whatever the ending
      {"фома", false},    {"сергей", false},    {"зарема", true},
      {"гульнара", true},  // neither list: by the ending
      {"ахмед", false},   {"гюльчатай", false}, {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TakesFemalePatronymic(Tables(), Cp(c.word)), c.female) << c.word;
  }
}

// A name of the dictionary takes the stress stored with it, whatever the caller gives; any other
// the caller's, where its letters do not settle it.
TEST(GivenWordsTest, AFathersPatronymicsTakeTheDictionarysStressOrTheOneGiven) {
  const struct {
    const char* typed;
    std::uint8_t stress;
    const char* male;
    std::uint8_t male_stress;
    const char* female;
    bool stress_needed;
  } cases[] = {
      {"сергей", 0, "Сергеевич", 5, "Сергеевна", false},
      {"  ИВАН ", 1, "Иванович", 3, "Ивановна", false},  // the record's stress, not 1
      {"Фома", 0, "Фомич", 4, "Фоминична", false},       // the record settles -а
      {"Ахмед", 4, "Ахмедович", 4, "Ахмедовна", false},  // typed, with the stress given
      {"Ахмед", 0, "Ахмедович", 0, "Ахмедовна", true},   // two vowels, no stress: ask
      {"Рашид", 0, "Рашидович", 0, "Рашидовна", true},
      {"Юсуф", 3, "Юсуфович", 3, "Юсуфовна", false},
      {"Юсуф", 2, "Юсуфович", 0, "Юсуфовна", true},   // с carries no stress
      {"Карл", 0, "Карлович", 2, "Карловна", false},  // one vowel: the letters settle it
      {"Артём", 0, "Артёмович", 4, "Артёмовна", false},
  };
  for (const auto& c : cases) {
    const Patronymics forms = PatronymicsOfFather(Tables(), Cp(c.typed), c.stress);
    ASSERT_EQ(forms.problem, PatronymicProblem::kNone) << c.typed;
    ASSERT_FALSE(forms.male.empty()) << c.typed;
    EXPECT_EQ(Utf8(forms.male[0].word), c.male) << c.typed;
    EXPECT_EQ(forms.male[0].stress, c.male_stress) << c.typed;
    EXPECT_EQ(Utf8(forms.female[0].word), c.female) << c.typed;
    EXPECT_EQ(FatherStressNeeded(forms), c.stress_needed) << c.typed;
  }

  // Юрий gives two pairs, the common one first.
  const Patronymics yuri = PatronymicsOfFather(Tables(), Cp("юрий"), 0);
  ASSERT_EQ(yuri.male.size(), 2u);
  EXPECT_EQ(Utf8(yuri.male[1].word), "Юриевич");
  EXPECT_EQ(Utf8(yuri.female[1].word), "Юриевна");

  // A name in -а that the dictionary lacks cannot do without its stress.
  const Patronymics unknown_a = PatronymicsOfFather(Tables(), Cp("Закира"), 0);
  EXPECT_EQ(unknown_a.problem, PatronymicProblem::kStressNeeded);
  EXPECT_TRUE(FatherStressNeeded(unknown_a));
  const Patronymics stressed_a = PatronymicsOfFather(Tables(), Cp("Закира"), 4);
  ASSERT_EQ(stressed_a.problem, PatronymicProblem::kNone);
  EXPECT_EQ(Utf8(stressed_a.male[0].word), "Закирич");
  EXPECT_EQ(Utf8(stressed_a.female[0].word), "Закирична");
  EXPECT_FALSE(FatherStressNeeded(stressed_a));

  // What gives no patronymic is no question of stress.
  for (const char* typed : {"", "   ", "Ив4н", "Ivan", "Иван Петрович", "Мкрт"}) {
    const Patronymics none = PatronymicsOfFather(Tables(), Cp(typed), 0);
    EXPECT_NE(none.problem, PatronymicProblem::kNone) << typed;
    EXPECT_FALSE(FatherStressNeeded(none)) << typed;
  }
}

TEST(GivenWordsTest, ASurnameIsCheckedAndItsLettersSettleTheStressWhereTheyCan) {
  const struct {
    const char* typed;
    SurnameProblem problem;
    std::uint8_t stress;
  } cases[] = {
      {"", SurnameProblem::kNone, 0},  // left out
      {"Иванова", SurnameProblem::kNone, 0},
      {"Блок", SurnameProblem::kNone, 3},      // the only vowel
      {"Толстой", SurnameProblem::kNone, 0},   // й carries no stress: о and о
      {"Чайка", SurnameProblem::kNone, 0},     // а and а
      {"Королёв", SurnameProblem::kNone, 6},   // ё
      {"Ёлкин", SurnameProblem::kNone, 1},     // a capital Ё
      {"Гай", SurnameProblem::kNone, 2},       // й is no second vowel
      {"  Блок  ", SurnameProblem::kNone, 3},  // counted without the blanks
      {"Римский-Корсаков", SurnameProblem::kNone, 0},
      {"Щ-Ж", SurnameProblem::kNoVowel, 0},
      {"Мкртчн", SurnameProblem::kNoVowel, 0},
      {"Иванов2", SurnameProblem::kDigit, 0},
      {"Ivanov", SurnameProblem::kLatinLetter, 0},
      {"Ив4ноvа", SurnameProblem::kDigit, 0},  // the digit first
      {"Ivan4", SurnameProblem::kLatinLetter, 0},
      {"Д'Артаньян", SurnameProblem::kNotALetter, 0},
      {"Иванов Петров", SurnameProblem::kNotALetter, 0},
      {"-Иванов", SurnameProblem::kHyphen, 0},
      {"Иванов-", SurnameProblem::kHyphen, 0},
      {"Иванов--Петров", SurnameProblem::kHyphen, 0},
      {"-", SurnameProblem::kHyphen, 0},
      {"Ааааааааааббббббббббвввввввввв", SurnameProblem::kNone, 0},  // 30 letters
      {"Ааааааааааббббббббббввввввввввг", SurnameProblem::kTooLong, 0},
  };
  for (const auto& c : cases) {
    const SurnameCheck check = CheckSurname(Cp(c.typed));
    EXPECT_EQ(check.problem, c.problem) << c.typed;
    EXPECT_EQ(check.stress, c.stress) << c.typed;
    EXPECT_EQ(SurnameProblemText(check.problem).empty(), c.problem == SurnameProblem::kNone)
        << c.typed;
  }
  EXPECT_EQ(Utf8(SurnameProblemText(SurnameProblem::kTooLong)),
            "Фамилия не может быть длиннее 30 букв.");

  // Bytes that are no text at all are refused, never read past.
  EXPECT_EQ(CheckSurname(std::string("\x00\x01", 2)).problem, SurnameProblem::kNotALetter);
  EXPECT_EQ(CheckSurname("\xFF\xFF\x98").problem, SurnameProblem::kNotALetter);
}

TEST(GivenWordsTest, ASurnameIsWrittenWithACapitalAtTheStartOfEachPart) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"иванова", "Иванова"}, {"ИВАНОВА", "Иванова"}, {"римский-корсаков", "Римский-Корсаков"},
      {"ёлкин", "Ёлкин"},     {"петров-", "Петров-"}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(CapitalizeSurname(Cp(c.typed)).view()), c.shown) << c.typed;
  }
}

std::vector<NameWord> Words(const char* first, const char* patronymic, const char* surname) {
  return {MakeNameWord(WordRole::FirstName, Cp(first), 0),
          MakeNameWord(WordRole::Patronymic, Cp(patronymic), 0),
          MakeNameWord(WordRole::Surname, Cp(surname), 0)};
}

// The numbers worked by hand from the letter values (А 1, В 3, Г 4, Е 6, И 1, Й 2, К 3, Л 4, М 5,
// Н 6, О 7, Р 9, С 1, Т 2, Ь 0, Я 4).
TEST(WholeNameTextTest, AWholeNameAndItsNumberWithEachWords) {
  const struct {
    std::vector<NameWord> words;
    const char* written;
    const char* line;
  } cases[] = {
      // 14, 42 and 22: 78 gives 15, then 6; 14 gives 5, 42 gives 6, 22 stays.
      {Words("анна", "сергеевна", "иванова"), "Анна Сергеевна Иванова",
       "Число полного имени: 6 (Анна — 5, Сергеевна — 6, Иванова — 22)."},
      // No patronymic: 14 and 22 make 36, 9.
      {Words("анна", "", "иванова"), "Анна Иванова",
       "Число полного имени: 9 (Анна — 5, Иванова — 22)."},
      // Игорь 1+4+7+9 = 21, 3.
      {Words("игорь", "", ""), "Игорь", "Число имени Игорь: 3."},
      // Римский-Корсаков: 9+1+5+1+3+1+2 = 22 and 3+7+9+1+1+3+7+3 = 34: 56 gives 11; the hyphen is
      // named. Глеб 4+4+6+2 = 16; 16 + 56 = 72, 9.
      {Words("глеб", "", "римский-корсаков"), "Глеб Римский-Корсаков",
       "Число полного имени: 9 (Глеб — 7, Римский-Корсаков — 11). В число не входит знак «-»."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(WrittenWholeName(c.words)), c.written);
    EXPECT_EQ(Utf8(WholeNameNumberLine(c.words, NumberOfWholeName(c.words))), c.line);
  }
  EXPECT_TRUE(WholeNameNumberLine(Words("", "", ""), NumberOfWholeName(Words("", "", ""))).empty());

  // Two kinds of sign, each named once.
  const std::vector<NameWord> signs = Words("анна", "", "о'нил-о'нил");
  const std::string line = Utf8(WholeNameNumberLine(signs, NumberOfWholeName(signs)));
  EXPECT_TRUE(line.ends_with("). В число не входят знаки «'», «-».")) << line;
}

}  // namespace
}  // namespace onomel
