// The stress stored with every record of the name dictionary.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/nametables.h"
#include "core/letters/letters.h"
#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

// A vowel a speaker can stress: й counts among the vowels of the letter rules but is never
// stressed.
bool StressableVowel(char letter) {
  return VowelRus(letter) && LowCaseRus(std::string_view(&letter, 1)).view() != "й"_cp1251;
}

// Whether the letter at a 1-based position of the name is one a speaker can stress.
bool StressableAt(const NameRecord& record, std::uint8_t position) {
  return position >= 1 && position <= record.Name.size() &&
         StressableVowel(record.Name[position - 1]);
}

// The letter at a 1-based position of the name, as UTF-8 for the messages; "" outside the name.
std::string LetterAt(const NameRecord& record, std::uint8_t position) {
  if (position == 0 || position > record.Name.size()) return "";
  return Utf8(record.Name.view().substr(position - 1, 1));
}

TEST(NameStress, EveryRecordIsStressedOnAVowelOfItsName) {
  for (const auto& [what, table] : BothTables()) {
    for (int number = 1; number <= table.Size(); ++number) {
      const NameRecord& record = *table.Record(number);
      SCOPED_TRACE(std::string(what) + " " + std::to_string(number) + " " +
                   Utf8(record.Name.view()));
      EXPECT_TRUE(StressableAt(record, record.Stress))
          << "stress " << int{record.Stress} << " on \"" << LetterAt(record, record.Stress) << '"';
      if (record.SecondStress == 0) continue;
      EXPECT_NE(record.SecondStress, record.Stress);
      EXPECT_TRUE(StressableAt(record, record.SecondStress))
          << "second stress " << int{record.SecondStress} << " on \""
          << LetterAt(record, record.SecondStress) << '"';
    }
  }
}

// Where the letters settle the stress (on ё, or on the only vowel), the perception page takes it
// from them without asking: the stored stress must be the same, and no second one is possible.
TEST(NameStress, WhereTheLettersSettleTheStressTheStoredOneAgrees) {
  std::set<std::string> settled;
  for (const auto& [what, table] : BothTables()) {
    for (int number = 1; number <= table.Size(); ++number) {
      const NameRecord& record = *table.Record(number);
      const std::string_view name = record.Name.view();
      const NameCheck check = NameVerification(name, name.size());
      if (check.stress == 0) continue;
      settled.insert(Utf8(name));
      EXPECT_EQ(record.Stress, check.stress) << what << " " << Utf8(name);
      EXPECT_EQ(record.SecondStress, 0) << what << " " << Utf8(name);
    }
  }
  // Both rules are met in both tables: ё, and one vowel (with й, ь and a trailing blank about).
  for (const char* name : {"Алёна", "Фёкла", "Бланш", "Руфь", "Пётр", "Артём", "Лев", "Джо"}) {
    EXPECT_TRUE(settled.contains(name)) << name;
  }
}

// The stresses a Russian speaker would check first, and the names that carry two. Альварес is
// stressed as the Álvarez its record derives it from.
TEST(NameStress, WellKnownNamesAreStressedAsSpeakersSayThem) {
  const struct {
    bool female;
    const char* name;
    std::uint8_t stress;
    std::uint8_t second_stress;
  } cases[] = {
      {true, "Агата", 3, 0},     {true, "Александра", 6, 0}, {true, "Мария", 4, 0},
      {true, "Дарья", 2, 0},     {true, "Василиса", 6, 0},   {true, "Ольга", 1, 0},
      {true, "Любовь", 4, 0},    {true, "Нина", 2, 0},       {true, "Грация ", 3, 0},
      {true, "Ксения", 3, 5},    {true, "Стефания", 5, 7},   {false, "Никита", 4, 0},
      {false, "Игорь", 1, 0},    {false, "Аркадий", 4, 0},   {false, "Борис", 4, 0},
      {false, "Кирилл", 4, 0},   {false, "Илья", 4, 0},      {false, "Августин ", 7, 0},
      {false, "Стефан", 5, 3},   {false, "Павел", 2, 0},     {false, "Владимир", 5, 0},
      {false, "Альварес", 1, 0}, {false, "Герман", 2, 5},    {true, "Лейла", 2, 5},
      {true, "Эдит", 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NameTable& table = c.female ? Tables().FemaleNames : Tables().MaleNames;
    const std::vector<std::string> names = table.ItemNames();
    const auto found = std::find(names.begin(), names.end(), Cp(c.name));
    ASSERT_NE(found, names.end());
    const NameRecord& record = *table.Record(static_cast<int>(found - names.begin()) + 1);
    EXPECT_EQ(record.Stress, c.stress);
    EXPECT_EQ(record.SecondStress, c.second_stress);
  }
}

}  // namespace
}  // namespace onomel
