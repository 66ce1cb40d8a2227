#include "core/dictionary/lookup.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/letters/letters.h"

#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

// The rule of the Enter walk read literally, without the walk: the first equal item, else the
// last item from index 1 on that sorts at or before the text, else item 0.
int EnterWalkByTheRule(const std::vector<std::string>& items, std::string_view text) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return static_cast<int>(i);
  }
  for (std::size_t i = items.size(); i-- > 1;) {
    if (std::string_view(items[i]) <= text) return static_cast<int>(i);
  }
  return 0;
}

TEST(FindRecordNumber, FindsEveryRecordFromItsItemAndFromTheOneBefore) {
  for (const auto& [what, table] : BothTables()) {
    for (int number = 1; number <= table.Size(); ++number) {
      const std::string_view name = table.Record(number)->Name.view();
      for (const int start : {number - 1, number - 2, -(number - 1)}) {
        if (start < -table.Size() || number - 2 < 0) continue;
        ASSERT_EQ(FindRecordNumber(table, name, start), number) << what << " from " << start;
      }
    }
  }
}

TEST(FindRecordNumber, FallsBackToRecordOne) {
  const NameTable& female = Tables().FemaleNames;
  const std::string anna = Cp("Анна");  // record 39
  EXPECT_EQ(FindRecordNumber(female, anna, 0), 39);
  EXPECT_EQ(FindRecordNumber(female, anna, 40), 1) << "the scan starts past the record";
  EXPECT_EQ(FindRecordNumber(female, Cp("Грация"), 0), 1) << "the blank of Грация  counts";
  EXPECT_EQ(FindRecordNumber(female, Cp("Грация "), 110), 111);
  EXPECT_EQ(FindRecordNumber(female, Cp("анна"), 0), 1) << "no case folding";
  EXPECT_EQ(FindRecordNumber(female, "", 0), 1);
  EXPECT_EQ(FindRecordNumber(female, anna, 100000), 1) << "a start past the end";
  EXPECT_EQ(FindRecordNumber(female, anna, std::numeric_limits<std::int32_t>::min()), 1);
  EXPECT_EQ(FindRecordNumber(female, anna, -38), 39) << "the magnitude of a negative start";
}

TEST(EnterWalkIndex, AgreesWithTheRuleForEveryNameAndEveryPrefix) {
  for (const auto& [what, table] : BothTables()) {
    const std::vector<std::string> items = table.ItemNames();
    for (const std::string& name : items) {
      for (std::size_t length = 0; length <= name.size(); ++length) {
        const std::string_view text = std::string_view(name).substr(0, length);
        ASSERT_EQ(EnterWalkIndex(items, text), EnterWalkByTheRule(items, text))
            << what << " " << Utf8(text);
      }
      // One letter past the name, and the name in small letters, are no names of the list.
      for (const std::string& text : {name + Cp("я"), name + " ", Cp(Utf8(name)) + "a"}) {
        ASSERT_EQ(EnterWalkIndex(items, text), EnterWalkByTheRule(items, text)) << what;
      }
    }
  }
}

TEST(EnterWalkIndex, WorkedTexts) {
  const std::vector<std::string> female = Tables().FemaleNames.ItemNames();
  const std::vector<std::string> male = Tables().MaleNames.ItemNames();
  struct Case {
    const char* what;
    const std::vector<std::string>& items;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"a beginning shows the name before it", female, "Ан", "Амалия"},
      {"a whole name shows itself", female, "Анна", "Анна"},
      {"ё sorts before е", female, "Алена", "Алёна"},
      {"a prefix sorts before the longer name", female, "Алён", "Акулина"},
      {"the blank of Грация  counts", female, "Грация", "Горислава"},
      {"the later of an out-of-order pair", male, "Алп", "Аллар"},
      {"past every name", female, "Яя", "Ярослава"},
      {"empty", female, "", "Августа"},
      {"a Latin letter sorts first", female, "Anna", "Августа"},
      {"Ё sorts first", female, "Ёлка", "Августа"},
      {"empty, male", male, "", "Аарон"},
  };
  for (const Case& c : cases) {
    const int index = EnterWalkIndex(c.items, Cp(c.text));
    EXPECT_EQ(Utf8(c.items[index]), c.expected) << c.what;
  }
  EXPECT_EQ(EnterWalkIndex(female, Cp("Ан")), 30);
  EXPECT_EQ(EnterWalkIndex(male, Cp("Алп")), 31);
  EXPECT_EQ(EnterWalkIndex({}, "x"), 0) << "an empty list";
}

}  // namespace
}  // namespace onomel

namespace onomel {
namespace {

// A typed word finds the record of its name, whatever the trailing blank of the stored name;
// female names come first where both lists hold a name.
TEST(FindRecordOfWord, FindsTheRecordOfEveryNameByItsSmallLetters) {
  for (const NamedTable& named : BothTables()) {
    for (int number = 1; number <= named.table.Size(); ++number) {
      const NameRecord& record = *named.table.Record(number);
      const std::string word(LowCaseRus(FirstWordOfName(record.Name.view())).view());
      const NameRecord* found = FindRecordOfWord(Tables(), word);
      ASSERT_NE(found, nullptr) << Utf8(word);
      EXPECT_EQ(LowCaseRus(FirstWordOfName(found->Name.view())).view(), word);
    }
  }
  EXPECT_EQ(FindRecordOfWord(Tables(), Cp("августин"))->Name.str(), Cp("Августин "));
  EXPECT_EQ(FindRecordOfWord(Tables(), Cp("абракадабра")), nullptr);
  EXPECT_EQ(FindRecordOfWord(Tables(), ""), nullptr);
  EXPECT_EQ(FindRecordOfWord(Tables(), Cp("Анна")), nullptr);  // words are in small letters
}

}  // namespace
}  // namespace onomel
