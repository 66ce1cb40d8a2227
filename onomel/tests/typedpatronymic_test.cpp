// A patronymic as the user types it, or the father's name instead: the dictionary's words with
// their stresses, other words by their endings or by the rules with the stress the user gives,
// and text that is no word.

#include "core/wholename/typedpatronymic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "tables.h"
#include "text.h"

namespace onomel {

void PrintTo(PatronymicSource source, std::ostream* out) {
  constexpr const char* kNames[] = {"None", "DictionaryPatronymic", "DictionaryName",
                                    "TypedPatronymic", "TypedName"};
  *out << kNames[static_cast<int>(source)];
}

void PrintTo(PatronymicProblem problem, std::ostream* out) { *out << static_cast<int>(problem); }

namespace {

const PatronymicReader& Reader() {
  static const PatronymicReader reader(Tables().MaleNames);
  return reader;
}

// UTF-8, a combining acute accent after the stressed vowel, a grave one after the second stress.
std::string Marked(const Patronymic& patronymic) {
  std::string marked;
  for (std::size_t i = 0; i < patronymic.word.size(); ++i) {
    marked += Utf8(patronymic.word.substr(i, 1));
    if (i + 1 == patronymic.stress) marked += "\u0301";
    if (i + 1 == patronymic.second_stress) marked += "\u0300";
  }
  return marked;
}

using Source = PatronymicSource;

TEST(TypedPatronymic, ReadsIntoThePairOfBothForms) {
  const struct {
    const char* typed;
    std::uint8_t stress;  // as the user gave it
    Source source;
    const char* word;
    const char* male;
    const char* female;
  } cases[] = {
      // The dictionary's patronymics, in any letter case, with their stresses whatever is given.
      {"Сергеевна", 0, Source::DictionaryPatronymic, "Сергеевна", "Серге́евич", "Серге́евна"},
      {"сергеевич", 1, Source::DictionaryPatronymic, "Сергеевич", "Серге́евич", "Серге́евна"},
      {"Юрьевич", 0, Source::DictionaryPatronymic, "Юрьевич", "Ю́рьевич", "Ю́рьевна"},
      {"Юриевна", 0, Source::DictionaryPatronymic, "Юриевна", "Ю́риевич", "Ю́риевна"},
      {"ИЛЬИНИЧНА", 0, Source::DictionaryPatronymic, "Ильинична", "Ильи́ч", "Ильи́нична"},
      {"Петрович  ", 0, Source::DictionaryPatronymic, "Петрович", "Петро́вич", "Петро́вна"},
      {"Львовна", 0, Source::DictionaryPatronymic, "Львовна", "Льво́вич", "Льво́вна"},
      {"Никитич", 0, Source::DictionaryPatronymic, "Никитич", "Ники́тич", "Ники́тична"},
      {"Гавриловна", 0, Source::DictionaryPatronymic, "Гавриловна", "Гаври́лович", "Гаври́ловна"},
      // The dictionary's names: the patronymics in common use.
      {"Сергей", 0, Source::DictionaryName, "Сергей", "Серге́евич", "Серге́евна"},
      {"юрий", 0, Source::DictionaryName, "Юрий", "Ю́рьевич", "Ю́рьевна"},
      {"Фома", 0, Source::DictionaryName, "Фома", "Фоми́ч", "Фоми́нична"},
      {"Пётр", 0, Source::DictionaryName, "Пётр", "Петро́вич", "Петро́вна"},
      {"Яков", 3, Source::DictionaryName, "Яков", "Я́ковлевич", "Я́ковлевна"},
      // Other patronymics: the other form by the ending, the stress where the user put it.
      {"Ахмедович", 4, Source::TypedPatronymic, "Ахмедович", "Ахме́дович", "Ахме́довна"},
      {"ахмедовна", 4, Source::TypedPatronymic, "Ахмедовна", "Ахме́дович", "Ахме́довна"},
      {"Хамзаевич", 5, Source::TypedPatronymic, "Хамзаевич", "Хамза́евич", "Хамза́евна"},
      {"Хомич", 4, Source::TypedPatronymic, "Хомич", "Хоми́ч", "Хоми́нична"},
      {"Хомич", 2, Source::TypedPatronymic, "Хомич", "Хо́мич", "Хо́мична"},
      {"Хоминична", 4, Source::TypedPatronymic, "Хоминична", "Хоми́ч", "Хоми́нична"},
      {"Хомична", 2, Source::TypedPatronymic, "Хомична", "Хо́мич", "Хо́мична"},
      // Other names: the rules, with the stress given or settled by the letters.
      {"Ахмед", 4, Source::TypedName, "Ахмед", "Ахме́дович", "Ахме́довна"},
      {"Хома", 4, Source::TypedName, "Хома", "Хоми́ч", "Хоми́нична"},
      {"Хома", 2, Source::TypedName, "Хома", "Хо́мич", "Хо́мична"},
      {"Курт", 0, Source::TypedName, "Курт", "Ку́ртович", "Ку́ртовна"},
      {"курт", 1, Source::TypedName, "Курт", "Ку́ртович", "Ку́ртовна"},
  };
  for (const auto& c : cases) {
    const PatronymicReading reading = Reader().Read(Cp(c.typed), c.stress);
    SCOPED_TRACE(std::string(c.typed) + ", stress " + std::to_string(c.stress));
    EXPECT_EQ(reading.problem, PatronymicProblem::kNone);
    EXPECT_EQ(reading.source, c.source);
    EXPECT_EQ(Utf8(reading.word), c.word);
    EXPECT_EQ(Marked(reading.pair.male), c.male);
    EXPECT_EQ(Marked(reading.pair.female), c.female);
  }
}

// A word that is not the dictionary's and whose letters do not settle its stress waits for the
// user's; a stress on no vowel is none.
TEST(TypedPatronymic, AnotherWordWaitsForItsStress) {
  const struct {
    const char* typed;
    std::uint8_t stress;
    Source source;
  } cases[] = {
      {"Ахмедович", 0, Source::TypedPatronymic},
      {"Ахмедовна", 2, Source::TypedPatronymic},  // on х
      {"Хоминична", 20, Source::TypedPatronymic},
      {"Ахмед", 0, Source::TypedName},
      {"Хома", 0, Source::TypedName},
      {"Ахмед", 3, Source::TypedName},  // on м
  };
  for (const auto& c : cases) {
    const PatronymicReading reading = Reader().Read(Cp(c.typed), c.stress);
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(reading.problem, PatronymicProblem::kStressNeeded);
    EXPECT_EQ(reading.source, c.source);
    EXPECT_EQ(Utf8(reading.word), c.typed) << "the word whose stress is asked";
    EXPECT_EQ(reading.pair, PatronymicPair{});
  }
}

TEST(TypedPatronymic, TextThatIsNoWordSaysWhy) {
  const struct {
    const char* typed;
    PatronymicProblem problem;
  } cases[] = {
      {"", PatronymicProblem::kEmpty},
      {"   ", PatronymicProblem::kEmpty},
      {"Серг3евич", PatronymicProblem::kDigit},
      {"Sergeevich", PatronymicProblem::kLatinLetter},
      {"Сергеевна Ивановна", PatronymicProblem::kNotALetter},
      {"Ибн-Сина", PatronymicProblem::kNotALetter},
      {"Се", PatronymicProblem::kNotAName},  // too short for a name
      {"Ьич", PatronymicProblem::kNotAName},
      {"Константинопольск", PatronymicProblem::kTooLong},
  };
  for (const auto& c : cases) {
    const PatronymicReading reading = Reader().Read(Cp(c.typed), 1);
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(reading.source, Source::None);
    EXPECT_EQ(reading.word, "");
  }
  // Bytes that are no cp1251 letter at all.
  EXPECT_EQ(Reader().Read(std::string("\x98\x00\xff", 3), 1).problem,
            PatronymicProblem::kNotALetter);
}

// Every patronymic of the dictionary is read back as one of its words, with the stresses the
// patronymics of its father's name carry, and every male name as its father.
TEST(TypedPatronymic, EveryWordOfTheDictionaryIsKnown) {
  const NameTable& male_names = Tables().MaleNames;
  for (int number = 1; number <= male_names.Size(); ++number) {
    const NameRecord& record = *male_names.Record(number);
    const Patronymics forms = PatronymicsOf(record);
    ASSERT_EQ(forms.problem, PatronymicProblem::kNone) << Utf8(record.Name.view());
    const PatronymicReading father = Reader().Read(record.Name.view(), 0);
    EXPECT_EQ(father.source, Source::DictionaryName) << Utf8(record.Name.view());
    EXPECT_EQ(father.pair, (PatronymicPair{forms.male.front(), forms.female.front()}))
        << Utf8(record.Name.view());
    for (std::size_t i = 0; i < forms.male.size(); ++i) {
      for (const Patronymic& form : {forms.male[i], forms.female[i]}) {
        const PatronymicReading read = Reader().Read(form.word, 0);
        EXPECT_EQ(read.source, Source::DictionaryPatronymic) << Marked(form);
        EXPECT_EQ(read.problem, PatronymicProblem::kNone) << Marked(form);
        EXPECT_EQ(Marked(form == forms.male[i] ? read.pair.male : read.pair.female), Marked(form))
            << "of " << Utf8(record.Name.view());
      }
    }
  }
}

}  // namespace
}  // namespace onomel
