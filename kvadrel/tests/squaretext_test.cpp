#include "core/squaretext.h"

#include <gtest/gtest.h>

#include "core/readings.h"

namespace kvadrel {
namespace {

TEST(SquareText, NamesTheDateTheLinesAndTheirCells) {
  const SquareResult square =
      ComputeSquare(15, 7, 1985);  // 111 / — / 33 / 4 / 55 / 66 / 777 / 8 / 99
  EXPECT_EQ(SquareDate(square), "15.07.1985");
  EXPECT_EQ(SquareDate(ComputeSquare(1, 2, 33)), "01.02.0033");
  EXPECT_EQ(BirthDateLine(square), "Дата рождения: 15.07.1985");
  EXPECT_EQ(LineTitle(kLines[0]), "Цель (строка 1-4-7)");
  EXPECT_EQ(LineTitle(kLines[7]), "Темперамент (диагональ 3-5-7)");
  EXPECT_EQ(LineCells(square, kLines[0]), "111 4 777");
  EXPECT_EQ(LineCells(square, kLines[1]), "— 55 8") << "an empty cell is a dash";
  const auto lines = SquareLines(square);
  EXPECT_EQ(LineStrengthText(square, 0, lines[0]), "111 4 777, сила 7 (сильная)");
  EXPECT_EQ(LineStrengthText(square, 1, lines[1]), "— 55 8, сила 3 (слабая)");
}

// The copy: the grid's columns as wide as their widest cell with no blanks at a row's end, a
// reading line without its blank when the cell has no reading, and each line with its reading.
TEST(SquareText, IsTheWholeSquareOneItemALine) {
  const SquareResult square = ComputeSquare(15, 7, 1985);
  const std::string text = SquareText(square);
  EXPECT_TRUE(
      text.starts_with("Магический квадрат Пифагора\nДата рождения: 15.07.1985\n\n"
                       "111 | 4  | 777\n—   | 55 | 8\n33  | 66 | 99\n\nТолкование\n1: "));
  EXPECT_NE(text.find("\n\nЛинии квадрата\nЦель (строка 1-4-7): 111 4 777, сила 7 (сильная). " +
                      std::string(LineReading(0, LineBand::Strong)) + "\n"),
            std::string::npos);
  EXPECT_TRUE(text.ends_with(std::string(SquareLines(square)[7].Reading) + "\n"));

  // 11.11.1911 fills cell 1 with ten digits, for which there is no reading: "1:" alone.
  const SquareResult ones = ComputeSquare(11, 11, 1911);
  ASSERT_TRUE(ReadingLines(ones)[0].empty());
  EXPECT_NE(SquareText(ones).find("\nТолкование\n1:\n2: "), std::string::npos);
}

// The rows of the lines window: a square's lines, and two squares side by side, whose second side
// and difference stay empty until a valid second square is compared.
TEST(SquareText, GivesTheRowsOfTheLinesAndOfTheirComparison) {
  const SquareResult first = ComputeSquare(15, 7, 1985), second = ComputeSquare(20, 2, 2000);
  const auto rows = LineRows(first);
  EXPECT_EQ(rows[1].Title, "Семья (строка 2-5-8)");
  EXPECT_EQ(rows[1].Cells, "— 55 8");
  EXPECT_EQ(rows[1].Strength, "3, слабая");
  EXPECT_EQ(rows[1].Reading, LineReading(1, LineBand::Weak));
  EXPECT_EQ(rows[6].Strength, "7, средняя");
  EXPECT_EQ(rows[6].Reading, LineReading(6, LineBand::Middle));

  const auto compared = ComparisonRows(first, second);
  EXPECT_EQ(compared[0].Name, "Цель");
  EXPECT_EQ(compared[0].First, "7: 111 4 777");
  EXPECT_EQ(compared[0].Second, "0: — — —");
  EXPECT_EQ(compared[0].Difference, "7, заметная");
  EXPECT_TRUE(compared[0].Notable);
  EXPECT_EQ(compared[0].Meaning, LineDifferenceMeaning(0));
  EXPECT_EQ(compared[3].Difference, "0") << "самооценка is alike";
  EXPECT_FALSE(compared[3].Notable);

  for (const ComparisonRow& row : ComparisonRows(first, SquareResult())) {
    EXPECT_FALSE(row.First.empty());
    EXPECT_TRUE(row.Second.empty() && row.Difference.empty() && !row.Notable) << row.Name;
  }
}

TEST(CompareLines, PicksOutNothingAgainstAnInvalidSquare) {
  const SquareResult strong = ComputeSquare(15, 7, 1985), none = ComputeSquare(31, 4, 2000);
  for (const auto& compared : {CompareLines(strong, none), CompareLines(none, strong),
                               CompareLines(strong, SquareResult())}) {
    for (const LineComparison& line : compared) {
      EXPECT_FALSE(line.Notable);
      EXPECT_TRUE(line.Meaning.empty());
    }
    EXPECT_EQ(compared[0].Difference, 7) << "the difference is still counted";
  }
}

}  // namespace
}  // namespace kvadrel
