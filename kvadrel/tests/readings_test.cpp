#include "core/readings.h"

#include <gtest/gtest.h>

#include <set>

namespace kvadrel {
namespace {

TEST(CellValue, ReadsCellTextsAndRefusesWhatNoCellHolds) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"", 0},
      {"1", 1},
      {"4444", 4444},
      {"999999999", 999999999},
      {"1111111111", -1} /* ten ones: no value */,
      {"11111111111", -1},
      {"1x", -1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(CellValue(text), value) << text;
}

TEST(CellReading, KeysWithoutAnEntryGiveAnEmptyReading) {
  const std::pair<int, std::int32_t> empty[] = {
      {1, 0},  {3, 0}, {3, 3},  {3, 333}, {1, 12},       {2, 21}, {1, 1000},
      {1, -1}, {0, 0}, {10, 0}, {-1, 1},  {5, 55555556}, {9, 1},
  };
  for (const auto& [cell, value] : empty) {
    EXPECT_TRUE(CellReading(cell, value).empty()) << cell << " " << value;
  }
  EXPECT_TRUE(CellReading(1, CellValue("1111111111")).empty());
  EXPECT_TRUE(CellReading(1, CellValue("11111111111")).empty());
}

TEST(CellReading, TheTableHolds39TextsSharedAsGiven) {
  std::set<std::string_view> texts;
  for (int cell = 1; cell <= 9; ++cell) {
    std::int32_t value = 0;
    for (int count = 0; count <= 9; ++count) {
      if (!CellReading(cell, value).empty()) texts.insert(CellReading(cell, value));
      value = count < 9 ? value * 10 + cell : value;
    }
  }
  EXPECT_EQ(texts.size(), 39u);
  // Shared texts: six to nine ones, three to nine twos and fours, four to nine of 5 to 9.
  EXPECT_EQ(CellReading(1, 111111), CellReading(1, 111111111));
  EXPECT_NE(CellReading(1, 11111), CellReading(1, 111111));
  EXPECT_EQ(CellReading(2, 222), CellReading(2, 222222222));
  EXPECT_EQ(CellReading(4, 444), CellReading(4, 444444444));
  EXPECT_EQ(CellReading(5, 5555), CellReading(5, 555555555));
  EXPECT_NE(CellReading(5, 555), CellReading(5, 5555));
  EXPECT_EQ(CellReading(9, 9999), CellReading(9, 999999999));
}

TEST(CellReading, TextsAreExactWithTheirQuirks) {
  EXPECT_EQ(CellReading(1, 111),
            "Золотая середина\". Характер спокойный, покладистый, коммуникабельный.");
  EXPECT_EQ(CellReading(4, 0), "Отсутствие четверок свидетельствует о болезненност человека.");
  EXPECT_EQ(CellReading(5, 5555), "Ясновидящие.");
  // Texts kept in pieces join with the blank that ends each piece.
  EXPECT_NE(CellReading(2, 2).find("или спортом, лучше всего - йогой."), std::string_view::npos);
  const std::string_view nines = CellReading(9, 9999);
  EXPECT_TRUE(nines.starts_with("Этим людям открывается истина. Если у них"));
  EXPECT_NE(nines.find("начинаний. При всем"), std::string_view::npos);
  EXPECT_NE(nines.find("не приходится. Не имеет"), std::string_view::npos);
  EXPECT_NE(CellReading(9, 99).find("Они  наделены"), std::string_view::npos);
}

TEST(ReadingLines, EightLinesForCellsOneTwoAndFourToNine) {
  const auto lines = ReadingLines(ComputeSquare(1, 1, 2000));
  const std::array<std::string_view, 8> expected = {
      CellReading(1, 11), CellReading(2, 2), CellReading(4, 4444), CellReading(5, 0),
      CellReading(6, 0),  CellReading(7, 0), CellReading(8, 88),   CellReading(9, 0)};
  EXPECT_EQ(lines, expected);
  // An empty cell 1 keeps its place as an empty line.
  EXPECT_TRUE(ReadingLines(ComputeSquare(20, 2, 2000))[0].empty());
}

TEST(CellDescription, HintsEqualDescriptionsButCellThreeIsShorter) {
  for (int cell = 1; cell <= 9; ++cell) {
    ASSERT_FALSE(CellDescription(cell).empty());
    if (cell != 3) {
      EXPECT_EQ(CellHint(cell), CellDescription(cell));
    }
  }
  const std::string_view hint = CellHint(3);
  EXPECT_EQ(CellDescription(3).substr(0, hint.size()), hint);
  EXPECT_TRUE(hint.ends_with("Нарастание троек усиливает все эти качества."));
  EXPECT_TRUE(CellDescription(3).ends_with("Перевес троек порождает педантов, людей в футляре."));
  EXPECT_NE(CellDescription(4).find("Это  связано с экгрегором"), std::string_view::npos);
  EXPECT_TRUE(CellDescription(0).empty());
  EXPECT_TRUE(CellHint(10).empty());
}

}  // namespace
}  // namespace kvadrel
