// The patronymics of a father's name: every male name of the dictionary against the forms written
// by hand in data/patronymics_expected.inc, the rules on typed names, and bad input.

#include "core/wholename/patronymic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/letters/letters.h"
#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

// A patronymic as the tables of the tests write it: UTF-8, a combining acute accent after the
// stressed vowel and a grave one after the vowel of the second stress.
std::string Marked(const Patronymic& patronymic) {
  std::string marked;
  for (std::size_t i = 0; i < patronymic.word.size(); ++i) {
    marked += Utf8(patronymic.word.substr(i, 1));
    if (i + 1 == patronymic.stress) marked += "\u0301";
    if (i + 1 == patronymic.second_stress) marked += "\u0300";
  }
  return marked;
}

std::vector<std::string> Marked(const std::vector<Patronymic>& patronymics) {
  std::vector<std::string> marked;
  for (const Patronymic& patronymic : patronymics) marked.push_back(Marked(patronymic));
  return marked;
}

struct ExpectedPatronymics {
  const char* name;
  const char* male;
  const char* female;
  const char* second_male = nullptr;
  const char* second_female = nullptr;

  std::vector<std::string> Male() const { return Forms(male, second_male); }
  std::vector<std::string> Female() const { return Forms(female, second_female); }

  static std::vector<std::string> Forms(const char* first, const char* second) {
    std::vector<std::string> forms{first};
    if (second != nullptr) forms.emplace_back(second);
    return forms;
  }
};

constexpr ExpectedPatronymics kEveryMaleName[] = {
#include "data/patronymics_expected.inc"
};

TEST(Patronymics, OfEveryMaleNameOfTheDictionaryAreTheFormsWrittenByHand) {
  const NameTable& male_names = Tables().MaleNames;
  ASSERT_EQ(std::size(kEveryMaleName), static_cast<std::size_t>(male_names.Size()));
  for (int number = 1; number <= male_names.Size(); ++number) {
    const NameRecord& record = *male_names.Record(number);
    const ExpectedPatronymics& expected = kEveryMaleName[number - 1];
    ASSERT_EQ(Utf8(record.Name.view()), expected.name) << "record " << number;
    SCOPED_TRACE(expected.name);
    const Patronymics patronymics = PatronymicsOf(record);
    EXPECT_EQ(patronymics.problem, PatronymicProblem::kNone);
    EXPECT_EQ(Marked(patronymics.male), expected.Male());
    EXPECT_EQ(Marked(patronymics.female), expected.Female());
  }
}

// Typed names as the window passes them: the text, the stress the user gave (0: none) and a
// second stress. The well-known cases of the rules and their exceptions, then names the
// dictionary does not have.
TEST(Patronymics, OfTypedNamesFollowTheRulesAndTheirExceptions) {
  const struct {
    const char* name;
    std::uint8_t stress;
    std::uint8_t second_stress;
    std::vector<std::string> male;
    std::vector<std::string> female;
  } cases[] = {
      // A hard consonant, then a soft one, й and ь.
      {"Иван", 3, 0, {"Ива́нович"}, {"Ива́новна"}},
      {"Андрей", 5, 0, {"Андре́евич"}, {"Андре́евна"}},
      {"Игорь", 1, 0, {"И́горевич"}, {"И́горевна"}},
      // -ий: ь after one consonant, with the form in и beside it; и alone after two.
      {"Василий", 4, 0, {"Васи́льевич", "Васи́лиевич"}, {"Васи́льевна", "Васи́лиевна"}},
      {"Дмитрий", 3, 0, {"Дми́триевич"}, {"Дми́триевна"}},
      {"Юрий", 1, 0, {"Ю́рьевич", "Ю́риевич"}, {"Ю́рьевна", "Ю́риевна"}},
      // -а and -я, unstressed and stressed.
      {"Никита", 4, 0, {"Ники́тич"}, {"Ники́тична"}},
      {"Савва", 2, 0, {"Са́ввич"}, {"Са́ввична"}},
      {"Илья", 4, 0, {"Ильи́ч"}, {"Ильи́нична"}},
      {"Фома", 4, 0, {"Фоми́ч"}, {"Фоми́нична"}},
      {"Кузьма", 6, 0, {"Кузьми́ч"}, {"Кузьми́нична"}},
      {"Лука", 4, 0, {"Луки́ч"}, {"Луки́нична"}},
      // The table: a fleeting vowel, a moving stress, a changed stem. Its own stress wins.
      {"Лев", 0, 0, {"Льво́вич"}, {"Льво́вна"}},
      {"Павел", 4, 0, {"Па́влович"}, {"Па́вловна"}},
      {"Пётр", 2, 0, {"Петро́вич"}, {"Петро́вна"}},
      {"Яков", 1, 0, {"Я́ковлевич"}, {"Я́ковлевна"}},
      {"Михаил", 5, 0, {"Миха́йлович"}, {"Миха́йловна"}},
      {"Гавриил", 6, 0, {"Гаври́лович", "Гаврии́лович"}, {"Гаври́ловна", "Гаврии́ловна"}},
      // Any letter case, trailing blanks.
      {"ИВАН", 3, 0, {"Ива́нович"}, {"Ива́новна"}},
      {"фома", 4, 0, {"Фоми́ч"}, {"Фоми́нична"}},
      {"Августин  ", 7, 0, {"Августи́нович"}, {"Августи́новна"}},
      // Names the dictionary does not have.
      {"Всеслав", 6, 0, {"Всесла́вович"}, {"Всесла́вовна"}},
      {"Фаддей", 5, 0, {"Фадде́евич"}, {"Фадде́евна"}},
      {"Анастасий", 6, 0, {"Анаста́сьевич", "Анаста́сиевич"}, {"Анаста́сьевна", "Анаста́сиевна"}},
      {"Авксентий", 5, 0, {"Авксе́нтьевич", "Авксе́нтиевич"}, {"Авксе́нтьевна", "Авксе́нтиевна"}},
      {"Лукий", 2, 0, {"Лу́киевич"}, {"Лу́киевна"}},
      {"Пий", 2, 0, {"Пи́евич"}, {"Пи́евна"}},
      {"Захария", 4, 0, {"Заха́риевич"}, {"Заха́риевна"}},
      {"Иеремия", 6, 0, {"Иереми́евич"}, {"Иереми́евна"}},
      {"Мина", 2, 0, {"Ми́нич"}, {"Ми́нична"}},
      {"Януш", 1, 0, {"Я́нушевич"}, {"Я́нушевна"}},
      {"Франц", 3, 0, {"Фра́нцевич"}, {"Фра́нцевна"}},
      {"Марко", 2, 0, {"Ма́ркович"}, {"Ма́рковна"}},
      {"Гиви", 2, 0, {"Ги́виевич"}, {"Ги́виевна"}},
      {"Анри", 4, 0, {"Анри́евич"}, {"Анри́евна"}},
      // A second stress goes along; where the letters settle the stress, it wins.
      {"Герман", 2, 5, {"Ге́рма̀нович"}, {"Ге́рма̀новна"}},
      {"Глеб", 0, 0, {"Гле́бович"}, {"Гле́бовна"}},
      {"Семён", 2, 0, {"Семё́нович"}, {"Семё́новна"}},
      // A stress not known, or not on a vowel, is left unknown where the letters do not settle it.
      {"Иван", 0, 0, {"Иванович"}, {"Ивановна"}},
      {"Иван", 2, 0, {"Иванович"}, {"Ивановна"}},
      {"Иван", 40, 0, {"Иванович"}, {"Ивановна"}},
      {"Захария", 0, 0, {"Захариевич"}, {"Захариевна"}},
      {"Юрий", 4, 0, {"Юрьевич", "Юриевич"}, {"Юрьевна", "Юриевна"}},
  };
  for (const auto& [name, stress, second_stress, male, female] : cases) {
    SCOPED_TRACE(std::string(name) + " " + std::to_string(stress));
    const Patronymics patronymics = PatronymicsOf(Cp(name), stress, second_stress);
    EXPECT_EQ(patronymics.problem, PatronymicProblem::kNone);
    EXPECT_EQ(Marked(patronymics.male), male);
    EXPECT_EQ(Marked(patronymics.female), female);
  }
}

TEST(Patronymics, AreNoneForTextThatIsNoMaleName) {
  const struct {
    std::string text;
    std::uint8_t stress;
    PatronymicProblem problem;
  } cases[] = {
      {"", 0, PatronymicProblem::kEmpty},
      {"   ", 0, PatronymicProblem::kEmpty},
      {Cp("Ив2н"), 2, PatronymicProblem::kDigit},
      {"Ivan", 1, PatronymicProblem::kLatinLetter},
      {Cp("ИвanI2"), 1, PatronymicProblem::kLatinLetter},  // the first one decides
      {Cp("2Иvan"), 1, PatronymicProblem::kDigit},
      {Cp("Жан-Поль"), 2, PatronymicProblem::kNotALetter},
      {Cp("Иван Петрович"), 2, PatronymicProblem::kNotALetter},
      {Cp(" Иван"), 3, PatronymicProblem::kNotALetter},
      {Cp("Ива") + '\x98' + Cp("н"), 3, PatronymicProblem::kNotALetter},
      {Cp("Ив") + std::string(1, '\0') + Cp("ан"), 3, PatronymicProblem::kNotALetter},
      {Cp("Ива😀н"), 2, PatronymicProblem::kNotALetter},  // what cp1251 cannot hold
      {Cp("Мкрт"), 0, PatronymicProblem::kNotAName},     // no vowel
      {Cp("Ли"), 2, PatronymicProblem::kNotAName},       // too short
      {Cp("Анн"), 1, PatronymicProblem::kNotAName},      // a doubled last letter
      {Cp("Ааян"), 1, PatronymicProblem::kNotAName},     // a doubled first letter
      {Cp("Ьван"), 3, PatronymicProblem::kNotAName},
      {Cp("ыван"), 3, PatronymicProblem::kNotAName},
      {Cp("Иванъ"), 3, PatronymicProblem::kNotAName},
      {Cp("Константинопольск"), 2, PatronymicProblem::kTooLong},
      // -а and -я: the female patronymic depends on the stress.
      {Cp("Никита"), 0, PatronymicProblem::kStressNeeded},
      {Cp("Никита"), 3, PatronymicProblem::kStressNeeded},  // on к: not known
  };
  for (const auto& [text, stress, problem] : cases) {
    SCOPED_TRACE(Utf8(text));
    const Patronymics patronymics = PatronymicsOf(text, stress);
    EXPECT_EQ(patronymics.problem, problem);
    EXPECT_TRUE(patronymics.male.empty());
    EXPECT_TRUE(patronymics.female.empty());
    EXPECT_FALSE(PatronymicProblemText(problem).empty());
  }
  EXPECT_TRUE(PatronymicProblemText(PatronymicProblem::kNone).empty());
  EXPECT_EQ(Utf8(PatronymicProblemText(PatronymicProblem::kStressNeeded)),
            "Укажите ударение в имени отца: от него зависит отчество.");
}

// What holds of every result: pairs, capitalised Russian words, stresses on their vowels.
void ExpectWellFormed(const Patronymics& patronymics, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(patronymics.male.size(), patronymics.female.size());
  EXPECT_EQ(patronymics.male.empty(), patronymics.problem != PatronymicProblem::kNone);
  EXPECT_LE(patronymics.male.size(), 2u);
  for (const auto* forms : {&patronymics.male, &patronymics.female}) {
    for (const Patronymic& patronymic : *forms) {
      const std::string_view word = patronymic.word;
      EXPECT_EQ(CapitalizeRus(word).view(), word) << Utf8(word);
      for (const std::uint8_t position : {patronymic.stress, patronymic.second_stress}) {
        if (position == 0) continue;
        ASSERT_LE(position, word.size()) << Utf8(word);
        EXPECT_TRUE(VowelRus(word[position - 1])) << Utf8(word) << " " << int{position};
      }
    }
  }
}

// Any stress the window may pass with any name of the dictionary, and every text of one or two
// bytes with a few stresses: no crash, and only well-formed results.
TEST(Patronymics, OfAnyInputAreWellFormed) {
  for (const auto& [what, table] : BothTables()) {
    for (int number = 1; number <= table.Size(); ++number) {
      const std::string_view name = table.Record(number)->Name.view();
      for (int stress = 0; stress <= 16; ++stress) {
        const Patronymics patronymics = PatronymicsOf(name, static_cast<std::uint8_t>(stress),
                                                      static_cast<std::uint8_t>(16 - stress));
        ExpectWellFormed(patronymics, Utf8(name) + " " + std::to_string(stress));
      }
    }
  }
  for (int first = 0; first < 256; ++first) {
    for (int second = -1; second < 256; ++second) {
      std::string text(1, static_cast<char>(first));
      if (second >= 0) text += static_cast<char>(second);
      for (const std::uint8_t stress : {0, 1, 2, 255}) {
        const Patronymics patronymics = PatronymicsOf(text, stress, 1);
        if (patronymics.problem == PatronymicProblem::kNone) {
          ExpectWellFormed(patronymics, std::to_string(first) + " " + std::to_string(second));
        }
      }
    }
  }
}

}  // namespace
}  // namespace onomel
