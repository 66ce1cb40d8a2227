// The notes on where the words of a whole name meet: vowels that meet, the same sound on both
// sides, three consonants or more together, stresses on the same syllable from the end, two long
// words, or a clean junction.

#include "core/wholename/junction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/wholename/wholename.h"
#include "text.h"

namespace onomel {

// Failures name the kind of a note.
void PrintTo(JunctionNoteKind kind, std::ostream* out) {
  constexpr const char* kNames[] = {"Clean",      "VowelsMeet", "SameSound",
                                    "Consonants", "SameStress", "LongWords"};
  *out << kNames[static_cast<int>(kind)];
}

namespace {

using Kind = JunctionNoteKind;

struct TypedWord {
  WordRole role;
  const char* text;
  std::uint8_t stress;
};

struct ExpectedJunction {
  WordRole before;
  WordRole after;
  std::vector<std::pair<Kind, std::string>> notes;
};

constexpr WordRole kFirst = WordRole::FirstName;
constexpr WordRole kPatronymic = WordRole::Patronymic;
constexpr WordRole kSurname = WordRole::Surname;

std::vector<NameWord> WholeName(const std::vector<TypedWord>& typed) {
  std::vector<NameWord> words;
  for (const TypedWord& word : typed) {
    words.push_back(MakeNameWord(word.role, Cp(word.text), word.stress));
  }
  return words;
}

TEST(JunctionTest, NotesOfWholeNames) {
  const struct {
    std::vector<TypedWord> words;
    std::vector<ExpectedJunction> junctions;
  } cases[] = {
      {{{kFirst, "Анна", 1}, {kPatronymic, "Андреевна", 5}},
       {{kFirst,
         kPatronymic,
         {{Kind::VowelsMeet, "На стыке имени и отчества встречаются две гласные: «а А»."},
          {Kind::SameSound,
           "Имя кончается той же гласной, с которой начинается отчество: «а А»."}}}}},
      {{{kFirst, "Денис", 4}, {kPatronymic, "Сергеевич", 5}},
       {{kFirst,
         kPatronymic,
         {{Kind::SameSound,
           "Имя кончается тем же согласным, с которого начинается отчество: «с С»."}}}}},
      {{{kFirst, "Глеб", 3}, {kPatronymic, "Владимирович", 5}},
       {{kFirst,
         kPatronymic,
         {{Kind::Consonants, "На стыке имени и отчества подряд стоят три согласных: «б Вл»."}}}}},
      // Both junctions; the patronymic and the surname both stressed on the third syllable from
      // the end and both of four syllables.
      {{{kFirst, "Мария", 4}, {kPatronymic, "Ивановна", 3}, {kSurname, "Иванова", 3}},
       {{kFirst,
         kPatronymic,
         {{Kind::VowelsMeet, "На стыке имени и отчества встречаются две гласные: «я И»."}}},
        {kPatronymic,
         kSurname,
         {{Kind::VowelsMeet, "На стыке отчества и фамилии встречаются две гласные: «а И»."},
          {Kind::SameStress, "И в отчестве, и в фамилии ударение падает на третий слог от конца."},
          {Kind::LongWords,
           "В отчестве четыре слога, в фамилии четыре слога: оба слова длинные."}}}}},
      {{{kFirst, "Елена", 3}, {kPatronymic, "Викторовна", 2}, {kSurname, "Смирнова", 6}},
       {{kFirst, kPatronymic, {{Kind::Clean, "На стыке имени и отчества ничего не сталкивается."}}},
        {kPatronymic,
         kSurname,
         {{Kind::Clean, "На стыке отчества и фамилии ничего не сталкивается."}}}}},
      // A voiced consonant before its voiceless pair is heard voiceless, a voiceless one before
      // its voiced pair voiced; в voices nothing, so ф before в is no same sound.
      {{{kFirst, "Глеб", 3}, {kPatronymic, "Павлович", 2}},
       {{kFirst,
         kPatronymic,
         {{Kind::SameSound,
           "Имя кончается на «б», отчество начинается с «П»: на стыке «б» звучит как «п»."}}}}},
      {{{kFirst, "Альберт", 5}, {kPatronymic, "Давыдович", 4}},
       {{kFirst,
         kPatronymic,
         {{Kind::SameSound,
           "Имя кончается на «т», отчество начинается с «Д»: на стыке «т» звучит как «д»."},
          {Kind::Consonants, "На стыке имени и отчества подряд стоят три согласных: «рт Д»."}}}}},
      {{{kFirst, "Иосиф", 2}, {kPatronymic, "Владимирович", 5}},
       {{kFirst,
         kPatronymic,
         {{Kind::Consonants, "На стыке имени и отчества подряд стоят три согласных: «ф Вл»."}}}}},
      {{{kFirst, "Лев", 2}, {kPatronymic, "Фёдорович", 2}},
       {{kFirst,
         kPatronymic,
         {{Kind::SameSound,
           "Имя кончается на «в», отчество начинается с «Ф»: на стыке «в» звучит как «ф»."}}}}},
      // ь is no sound: р, в and л are three consonants; the letters are shown as written.
      {{{kFirst, "Игорь", 1}, {kPatronymic, "Владимирович", 5}},
       {{kFirst,
         kPatronymic,
         {{Kind::Consonants, "На стыке имени и отчества подряд стоят три согласных: «рь Вл»."}}}}},
      // й is heard as a consonant: no two vowels meet after it, and it adds to the consonants.
      {{{kFirst, "Андрей", 5}, {kPatronymic, "Андреевич", 5}},
       {{kFirst,
         kPatronymic,
         {{Kind::Clean, "На стыке имени и отчества ничего не сталкивается."}}}}},
      {{{kFirst, "Сергей", 5}, {kPatronymic, "Владимирович", 5}},
       {{kFirst,
         kPatronymic,
         {{Kind::Consonants, "На стыке имени и отчества подряд стоят три согласных: «й Вл»."}}}}},
      {{{kFirst, "Ростислав", 8}, {kPatronymic, "Мстиславович", 7}},
       {{kFirst,
         kPatronymic,
         {{Kind::Consonants,
           "На стыке имени и отчества подряд стоят четыре согласных: «в Мст»."}}}}},
      {{{kFirst, "Александра", 6}, {kPatronymic, "Александровна", 6}},
       {{kFirst,
         kPatronymic,
         {{Kind::VowelsMeet, "На стыке имени и отчества встречаются две гласные: «а А»."},
          {Kind::SameSound, "Имя кончается той же гласной, с которой начинается отчество: «а А»."},
          {Kind::LongWords, "В имени четыре слога, в отчестве пять слогов: оба слова длинные."}}}}},
      // Without a patronymic the first name meets the surname; both are stressed on the last
      // syllable (ё settles the stress of Пётр in the window, here it is given).
      {{{kFirst, "Пётр", 2}, {kPatronymic, "", 0}, {kSurname, "Петров", 5}},
       {{kFirst,
         kSurname,
         {{Kind::Consonants, "На стыке имени и фамилии подряд стоят три согласных: «тр П»."},
          {Kind::SameStress, "И в имени, и в фамилии ударение падает на последний слог."}}}}},
      // A stress not known, or not on a vowel that makes a syllable, is never alike.
      {{{kFirst, "Пётр", 2}, {kSurname, "Петров", 0}},
       {{kFirst,
         kSurname,
         {{Kind::Consonants, "На стыке имени и фамилии подряд стоят три согласных: «тр П»."}}}}},
      {{{kFirst, "Андрей", 6}, {kSurname, "Жуй", 3}},
       {{kFirst, kSurname, {{Kind::Clean, "На стыке имени и фамилии ничего не сталкивается."}}}}},
      // The number agrees with its word: 21 согласный.
      {{{kFirst, "Бвгджзклмнпрстф", 0}, {kPatronymic, "Вгджзка", 0}},
       {{kFirst,
         kPatronymic,
         {{Kind::Consonants,
           "На стыке имени и отчества подряд стоит 21 согласный: "
           "«бвгджзклмнпрстф Вгджзк»."}}}}},
      // Hyphens are no sound: the letters at the junction are looked for past them.
      {{{kPatronymic, "Ивановна-", 3}, {kSurname, "-Эрдели", 4}},
       {{kPatronymic,
         kSurname,
         {{Kind::VowelsMeet, "На стыке отчества и фамилии встречаются две гласные: «а- -Э»."}}}}},
      // Long words with the stresses alike.
      {{{kPatronymic, "Константиновна", 9}, {kSurname, "Преображенская", 9}},
       {{kPatronymic,
         kSurname,
         {{Kind::SameStress, "И в отчестве, и в фамилии ударение падает на третий слог от конца."},
          {Kind::LongWords,
           "В отчестве пять слогов, в фамилии шесть слогов: оба слова длинные."}}}}},
  };
  for (const auto& c : cases) {
    std::string said;
    for (const TypedWord& word : c.words) said += std::string(word.text) + ' ';
    SCOPED_TRACE(said);
    const std::vector<NameWord> words = WholeName(c.words);
    const std::vector<Junction> junctions = JunctionsOfWholeName(words);
    ASSERT_EQ(junctions.size(), c.junctions.size());
    for (std::size_t j = 0; j < junctions.size(); ++j) {
      EXPECT_EQ(junctions[j].before, c.junctions[j].before) << j;
      EXPECT_EQ(junctions[j].after, c.junctions[j].after) << j;
      std::vector<std::pair<Kind, std::string>> notes;
      for (const JunctionNote& note : junctions[j].notes) {
        notes.emplace_back(note.kind, Utf8(note.text));
      }
      EXPECT_EQ(notes, c.junctions[j].notes) << j;
    }
  }
}

// Each note in a few words too, for a list of names that all meet the same next word.
TEST(JunctionTest, NotesInBrief) {
  const struct {
    std::vector<TypedWord> words;
    std::vector<std::string> briefs;
  } cases[] = {
      {{{kFirst, "Анна", 1}, {kPatronymic, "Андреевна", 5}},
       {"две гласные «а А»", "та же гласная"}},
      {{{kFirst, "Денис", 4}, {kPatronymic, "Сергеевич", 5}}, {"тот же согласный «с С»"}},
      {{{kFirst, "Альберт", 5}, {kPatronymic, "Давыдович", 4}},
       {"«т» звучит как «д»", "три согласных «рт Д»"}},
      {{{kFirst, "Ростислав", 8}, {kPatronymic, "Мстиславович", 7}}, {"четыре согласных «в Мст»"}},
      {{{kFirst, "Бвгджзклмнпрстф", 0}, {kPatronymic, "Вгджзка", 0}},
       {"21 согласный «бвгджзклмнпрстф Вгджзк»"}},
      {{{kPatronymic, "Константиновна", 9}, {kSurname, "Преображенская", 9}},
       {"ударение на том же слоге от конца", "оба слова длинные"}},
      {{{kFirst, "Андрей", 5}, {kPatronymic, "Андреевич", 5}}, {"ничего не сталкивается"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.words[0].text) + ' ' + c.words[1].text);
    const std::vector<Junction> junctions = JunctionsOfWholeName(WholeName(c.words));
    ASSERT_EQ(junctions.size(), 1u);
    std::vector<std::string> briefs;
    for (const JunctionNote& note : junctions[0].notes) briefs.push_back(Utf8(note.brief));
    EXPECT_EQ(briefs, c.briefs);
  }
}

TEST(JunctionTest, CleanOnlyWhenEveryJunctionIsClean) {
  EXPECT_TRUE(AllJunctionsClean(WholeName(
      {{kFirst, "Елена", 3}, {kPatronymic, "Викторовна", 2}, {kSurname, "Смирнова", 6}})));
  EXPECT_FALSE(AllJunctionsClean(
      WholeName({{kFirst, "Мария", 4}, {kPatronymic, "Ивановна", 3}, {kSurname, "Иванова", 3}})));
  // Clean first junction, the second not.
  EXPECT_FALSE(AllJunctionsClean(
      WholeName({{kFirst, "Андрей", 5}, {kPatronymic, "Андреевич", 5}, {kSurname, "Чехов", 2}})));
  // Nothing meets in one word or none.
  EXPECT_TRUE(JunctionsOfWholeName(WholeName({{kFirst, "Анна", 1}})).empty());
  EXPECT_TRUE(AllJunctionsClean(WholeName({{kFirst, "Анна", 1}, {kSurname, "", 0}})));
  EXPECT_TRUE(AllJunctionsClean({}));
}

// Any bytes: every junction has its notes, each a sentence, a clean note only alone.
TEST(JunctionTest, AnyBytesGiveNotesAndNoFault) {
  std::mt19937 random(20250216);
  const std::string letters = Cp("бвгджзйклмнпрстфхцчшщъьаеёиоуыэюяАЁЙЪ- ");
  int junctions_seen = 0;
  for (int n = 0; n < 20000; ++n) {
    std::vector<NameWord> words;
    for (const WordRole role : {kFirst, kPatronymic, kSurname}) {
      std::string typed(random() % (MaxLettersOfWord(role) + 4), ' ');
      for (char& c : typed) {
        c = random() % 8 == 0 ? static_cast<char>(random() % 256)
                              : letters[random() % letters.size()];
      }
      words.push_back(
          MakeNameWord(role, typed, static_cast<std::uint8_t>(random() % (typed.size() + 2))));
    }
    for (const Junction& junction : JunctionsOfWholeName(words)) {
      ++junctions_seen;
      ASSERT_FALSE(junction.notes.empty()) << n;
      for (const JunctionNote& note : junction.notes) {
        ASSERT_FALSE(note.text.empty()) << n;
        EXPECT_EQ(note.text.back(), '.') << n;
        EXPECT_FALSE(note.brief.empty()) << n;
        if (note.kind == Kind::Clean) {
          EXPECT_EQ(junction.notes.size(), 1u) << n;
        }
      }
    }
  }
  EXPECT_GT(junctions_seen, 20000);
}

}  // namespace
}  // namespace onomel
