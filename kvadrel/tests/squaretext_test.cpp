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
  EXPECT_EQ(LineStrengthText(square, 0, lines[0]), "111 4 777, сила 7 — сильная линия");
  EXPECT_EQ(LineStrengthText(square, 1, lines[1]), "— 55 8, сила 3 — слабая линия");
  EXPECT_EQ(LineStrengthText(square, 6, lines[6]), "111 55 99, сила 7 — средняя линия");
}

// How a square was counted, for comparing it with a square counted elsewhere: its six working
// numbers and its digits, the third number of a day from 1 to 9 being the first, whole.
TEST(SquareText, SaysHowTheSquareWasCounted) {
  struct Case {
    int day, month, year;
    const char* numbers;
    const char* digits;
  };
  const Case cases[] = {
      {15, 7, 1985, "36, 9, 34, 7, 70, 16", "150719853693477016"},
      {1, 1, 2000, "4, 4, 4, 4, 8, 8", "01012000444488"},
      {5, 3, 99, "26, 8, 26, 8, 52, 16", "050300992682685216"},
      {29, 2, 2000, "15, 6, 11, 2, 26, 8", "29022000156112268"},
      // the third number below zero: a minus sign, and its digit alone among the digits
      {30, 1, 1, "5, 5, −1, 1, 4, 6", "30010001551146"},
  };
  for (const Case& c : cases) {
    const SquareResult square = ComputeSquare(c.day, c.month, c.year);
    EXPECT_EQ(WorkingNumbers(square), c.numbers) << c.digits;
    EXPECT_EQ(CountingLine(square),
              std::string("Рабочие числа: ") + c.numbers + "; цифры квадрата: " + c.digits + ".");
  }
  EXPECT_EQ(ThirdNumberNote(),
            "Третье рабочее число здесь — первое минус удвоенная первая цифра дня, записанного "
            "двумя цифрами: у дней с 1-го по 9-е это 0, и ничего не вычитается.");
}

// A cell in words a listener can count, in the number and case the count asks for.
TEST(SquareText, NamesACellsDigitsInWordsThatAgreeWithTheirCount) {
  struct Case {
    int cell;
    std::size_t count;
    const char* words;
  };
  const Case cases[] = {
      {1, 0, "пусто"},
      {1, 1, "одна единица"},
      {1, 2, "две единицы"},
      {1, 4, "четыре единицы"},
      {1, 5, "пять единиц"},
      {1, 10, "десять единиц"},
      {1, 11, "одиннадцать единиц"},
      {2, 5, "пять двоек"},
      {2, 3, "три двойки"},
      {3, 3, "три тройки"},
      {3, 1, "одна тройка"},
      {4, 1, "одна четвёрка"},
      {4, 4, "четыре четвёрки"},
      {5, 2, "две пятёрки"},
      {6, 6, "шесть шестёрок"},
      {7, 3, "три семёрки"},
      {7, 7, "семь семёрок"},
      {8, 9, "девять восьмёрок"},
      {9, 8, "восемь девяток"},
      {9, 0, "пусто"},
      {6, 12, "двенадцать шестёрок"},
      {2, 21, "21 двойка"},
      {4, 22, "22 четвёрки"},
      {5, 25, "25 пятёрок"},
      {8, 111, "111 восьмёрок"},
      {0, 3, "пусто"},
      {10, 3, "пусто"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellInWords(c.cell, c.count), c.words) << c.cell << " × " << c.count;
  }
  const SquareResult square = ComputeSquare(20, 2, 2000);  // 2: 22222, 6: 66, 8: 88
  EXPECT_EQ(LineCellsInWords(square, kLines[1]), "пять двоек, пусто, две восьмёрки");
  EXPECT_EQ(LineCellsInWords(square, kLines[0]), "пусто, пусто, пусто");
}

// The copy: the grid's columns as wide as their widest cell with no blanks at a row's end, a
// reading line without its blank when the cell has no reading, and each line with its reading.
TEST(SquareText, IsTheWholeSquareOneItemALine) {
  const SquareResult square = ComputeSquare(15, 7, 1985);
  const std::string text = SquareText(square);
  EXPECT_TRUE(text.starts_with(
      "Магический квадрат Пифагора\nДата рождения: 15.07.1985\n"
      "Рабочие числа: 36, 9, 34, 7, 70, 16; цифры квадрата: 150719853693477016.\n" +
      std::string(ThirdNumberNote()) +
      "\n\n111 | 4  | 777\n—   | 55 | 8\n33  | 66 | 99\n\nТолкование\n1: "));
  EXPECT_NE(text.find("\n\nЛинии квадрата\nЦель (строка 1-4-7): 111 4 777, сила 7 — сильная "
                      "линия. " +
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
  EXPECT_EQ(rows[1].SpokenCells, "пусто, две пятёрки, одна восьмёрка");
  EXPECT_EQ(rows[1].Strength, "3, слабая");
  EXPECT_EQ(rows[1].Reading, LineReading(1, LineBand::Weak));
  EXPECT_EQ(rows[6].Strength, "7, средняя");
  EXPECT_EQ(rows[6].Reading, LineReading(6, LineBand::Middle));

  const auto compared = ComparisonRows(first, second);
  EXPECT_EQ(compared[0].Name, "Цель");
  EXPECT_EQ(compared[0].First.Strength, "сила 7, сильная");
  EXPECT_EQ(compared[0].First.Cells, "111 4 777");
  EXPECT_EQ(compared[0].First.SpokenCells, "три единицы, одна четвёрка, три семёрки");
  EXPECT_EQ(compared[0].Second.Strength, "сила 0, слабая");
  EXPECT_EQ(compared[0].Second.Cells, "— — —");
  EXPECT_EQ(compared[0].Difference, "7, заметная");
  EXPECT_TRUE(compared[0].Notable);
  // The stronger line's date first: 15.07.1985 for цель (7 against 0), 20.02.2000 for семья.
  EXPECT_EQ(compared[0].Meaning, LineDifferenceMeaning(0, "15.07.1985", "20.02.2000"));
  EXPECT_EQ(compared[1].Second.Strength, "сила 7, сильная");
  EXPECT_EQ(compared[1].Second.SpokenCells, "пять двоек, пусто, две восьмёрки");
  EXPECT_EQ(compared[1].Meaning, LineDifferenceMeaning(1, "20.02.2000", "15.07.1985"));
  EXPECT_EQ(ComparisonRows(second, first)[1].Meaning, compared[1].Meaning);
  EXPECT_EQ(compared[6].First.Strength, "сила 7, средняя");
  EXPECT_EQ(compared[3].Difference, "0") << "самооценка is alike";
  EXPECT_FALSE(compared[3].Notable);
  EXPECT_TRUE(compared[3].Meaning.empty());

  for (const ComparisonRow& row : ComparisonRows(first, SquareResult())) {
    EXPECT_FALSE(row.First.Strength.empty() || row.First.Cells.empty());
    EXPECT_TRUE(row.Second.Strength.empty() && row.Second.Cells.empty() && row.Difference.empty() &&
                !row.Notable && row.Meaning.empty())
        << row.Name;
  }
}

TEST(CompareLines, PicksOutNothingAgainstAnInvalidSquare) {
  const SquareResult strong = ComputeSquare(15, 7, 1985), none = ComputeSquare(31, 4, 2000);
  for (const auto& compared : {CompareLines(strong, none), CompareLines(none, strong),
                               CompareLines(strong, SquareResult())}) {
    for (const LineComparison& line : compared) EXPECT_FALSE(line.Notable);
    EXPECT_EQ(compared[0].Difference, 7) << "the difference is still counted";
  }
}

}  // namespace
}  // namespace kvadrel
