// The subject of a score: a typed name read once for the perception page and the profile, and a
// dictionary record with the stress stored with it.

#include "core/perception/subject.h"

#include <gtest/gtest.h>

#include "core/dictionary/lookup.h"
#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

// A typed text becomes one subject: the first word as typed, named capitalised, scored in small
// letters, with the stress the letters settle and the check's verdict and warning.
TEST(SubjectOfTypedName, ReadsTheFirstWordAndChecksIt) {
  const struct {
    const char* typed;
    const char* first_word;
    const char* name;
    const char* word;
    std::uint8_t stress;
    bool accepted;
    const char* warning;  // "" for none
  } cases[] = {
      {"Мария Ивановна", "Мария", "Мария", "мария", 0, true, ""},
      {"мАРИЯ", "мАРИЯ", "Мария", "мария", 0, true, ""},
      {"Алёна", "Алёна", "Алёна", "алёна", 3, true, ""},
      {"Ёла", "Ёла", "Ёла", "ёла", 1, true, ""},  // a capital Ё settles it as ё does
      {"ПЁТР", "ПЁТР", "Пётр", "пётр", 2, true, ""},
      {"Ёла1", "Ёла1", "Ёла1", "ёла1", 0, false, "Использование в имени цифр не допускается"},
      {"Ян", "Ян", "Ян", "ян", 1, true, ""},
      {"Мкрт", "Мкрт", "Мкрт", "мкрт", 0, false, ""},
      {"Оля1", "Оля1", "Оля1", "оля1", 0, false, "Использование в имени цифр не допускается"},
      {"", "", "", "", 0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const TypedSubject read = SubjectOfTypedName(Cp(c.typed));
    EXPECT_EQ(Utf8(read.first_word), c.first_word);
    EXPECT_EQ(Utf8(read.subject.name), c.name);
    EXPECT_EQ(Utf8(read.subject.word), c.word);
    EXPECT_EQ(read.subject.stress, c.stress);
    EXPECT_EQ(read.accepted, c.accepted);
    EXPECT_EQ(read.warning ? Utf8(*read.warning) : "", c.warning);
  }
}

// The dictionary's stress is a step after the letters: it fills only a stress still open, and only
// for a word the dictionary knows.
TEST(WithStoredStress, FillsOnlyAStressTheLettersLeftOpen) {
  const struct {
    const char* word;
    std::uint8_t stress;  // before
    std::uint8_t expected;
  } cases[] = {
      {"августин", 0, FindRecordOfWord(Tables(), Cp("августин"))->Stress},
      {"августин", 2, 2},
      {"абракадабра", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const ScoreSubject subject = WithStoredStress({Cp("Имя"), Cp(c.word), c.stress}, Tables());
    EXPECT_EQ(subject.stress, c.expected);
    EXPECT_EQ(subject.word, Cp(c.word));
    EXPECT_EQ(Utf8(subject.name), "Имя");
  }
  EXPECT_NE(FindRecordOfWord(Tables(), Cp("августин"))->Stress, 0);
}

// What the stress dialog proposes: the stress the dictionary stores with the word's record
// (Мари́я, А́нна, Августи́н with its trailing blank), none for a word it does not know.
TEST(StoredStress, IsTheStressOfTheWordsRecord) {
  const struct {
    const char* word;
    std::uint8_t stress;
  } cases[] = {{"мария", 4}, {"анна", 1}, {"августин", 7}, {"абракадабра", 0}, {"", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(StoredStress(Cp(c.word), Tables()), c.stress) << c.word;
  }
}

// A record's subject is the first word of its name, trailing blank cut, with the record's stress.
TEST(SubjectOfRecord, TakesTheFirstWordAndTheStoredStress) {
  const NameRecord& record = *FindRecordOfWord(Tables(), Cp("августин"));
  const ScoreSubject subject = SubjectOfRecord(record);
  EXPECT_EQ(Utf8(subject.name), "Августин");
  EXPECT_EQ(Utf8(subject.word), "августин");
  EXPECT_EQ(subject.stress, record.Stress);
}

}  // namespace
}  // namespace onomel
