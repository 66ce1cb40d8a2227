// The square of a date in words, as it leaves the program: the date and how it was counted, the
// lines named with their cells, the cells in words a listener can count, and the whole square as
// one plain text (copied). The printed page paints the same texts. Also what both windows say of
// a date that is not one. UTF-8 throughout.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lines.h"
#include "square.h"

namespace kvadrel {

inline constexpr std::string_view kSquareTitle = "Магический квадрат Пифагора";
inline constexpr std::string_view kReadingsHeading = "Толкование";
inline constexpr std::string_view kLinesHeading = "Линии квадрата";

// The message for a date whose square is not Valid (31 April, a year outside 1 to 9999).
inline constexpr std::string_view kNoSuchDate = "Такой даты не бывает";

// "15.07.1985": the date of a square.
std::string SquareDate(const SquareResult& square);

// "Дата рождения: 15.07.1985".
std::string BirthDateLine(const SquareResult& square);

// "36, 9, 34, 7, 70, 16": the six working numbers of a valid square.
std::string WorkingNumbers(const SquareResult& square);

// "Рабочие числа: 36, 9, 34, 7, 70, 16; цифры квадрата: 150719853693477016.": how a valid square
// was counted, for comparing it with a square counted elsewhere.
std::string CountingLine(const SquareResult& square);

// How the third working number is counted here; many count it otherwise for the days 1 to 9.
std::string_view ThirdNumberNote();

// "три единицы", "одна четвёрка", "пусто": how often a cell holds its digit, in words a listener
// can count (a screen reader reads 111 as a hundred and eleven). Cell 1 to 9.
std::string CellInWords(int cell, std::size_t count);

// "Цель (строка 1-4-7)": a line named with where it lies in the grid.
std::string LineTitle(const SquareLine& line);

// "111 4 777": the contents of a line's three cells, a dash for an empty one.
std::string LineCells(const SquareResult& square, const SquareLine& line);

// "три единицы, одна четвёрка, три семёрки": the contents of a line's three cells in words.
std::string LineCellsInWords(const SquareResult& square, const SquareLine& line);

// "сила 7 — сильная линия": a line's strength and band.
std::string LineStrength(const LineResult& result);

// "111 4 777, сила 7 — сильная линия": line 0 to 7 of a square (in the order of kLines), its
// cells and strength; `result` is that line of SquareLines(square).
std::string LineStrengthText(const SquareResult& square, std::size_t line,
                             const LineResult& result);

// The texts of one row of the lines window's table of a square's lines.
struct LineRow {
  std::string Title;        // "Цель (строка 1-4-7)"
  std::string Cells;        // "111 4 777"
  std::string SpokenCells;  // "три единицы, одна четвёрка, три семёрки"
  std::string Strength;      // "7, сильная"
  std::string_view Reading;  // what the line is read to mean
};

// The eight rows of a square, in the order of kLines.
std::array<LineRow, kLineCount> LineRows(const SquareResult& square);

// One square's side of a line compared.
struct ComparedSide {
  std::string Strength;  // "сила 7, сильная"
  std::string Cells;     // "111 4 777"
  std::string SpokenCells;  // "три единицы, одна четвёрка, три семёрки"
};

// The texts of one row of the comparison of two squares' lines. Before a valid second square the
// second side and the difference are empty.
struct ComparisonRow {
  std::string_view Name;   // "Цель"
  ComparedSide First;      // the line in the first square
  ComparedSide Second;     // and in the second
  std::string Difference;  // "7, заметная" for a notable difference, "2" for another
  bool Notable = false;    // as CompareLines finds it
  std::string Meaning;     // what a notable difference is read to mean, naming the dates
};

std::array<ComparisonRow, kLineCount> ComparisonRows(const SquareResult& first,
                                                     const SquareResult& second);

// The whole square as plain text, one item a line: the title, the date and how it was counted,
// the grid in three rows, the readings of the cells as the reading pane shows them and the eight
// lines.
std::string SquareText(const SquareResult& square);

}  // namespace kvadrel
