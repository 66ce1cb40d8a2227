// The square of a date in words, as it leaves the program: the date, the lines named with their
// cells, and the whole square as one plain text (copied). The printed page paints the same texts.
// Also what both windows say of a date that is not one. UTF-8 throughout.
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

// "Цель (строка 1-4-7)": a line named with where it lies in the grid.
std::string LineTitle(const SquareLine& line);

// "111 4 777": the contents of a line's three cells, a dash for an empty one.
std::string LineCells(const SquareResult& square, const SquareLine& line);

// "111 4 777, сила 7 (сильная)": line 0 to 7 of a square (in the order of kLines), its cells and
// strength; `result` is that line of SquareLines(square).
std::string LineStrengthText(const SquareResult& square, std::size_t line,
                             const LineResult& result);

// The texts of one row of the lines window's table of a square's lines.
struct LineRow {
  std::string Title;         // "Цель (строка 1-4-7)"
  std::string Cells;         // "111 4 777"
  std::string Strength;      // "7, сильная"
  std::string_view Reading;  // what the line is read to mean
};

// The eight rows of a square, in the order of kLines.
std::array<LineRow, kLineCount> LineRows(const SquareResult& square);

// The texts of one row of the comparison of two squares' lines. Before a valid second square the
// second side and the difference are empty.
struct ComparisonRow {
  std::string_view Name;     // "Цель"
  std::string First;         // "7: 111 4 777", the strength and cells in the first square
  std::string Second;        // the same in the second square
  std::string Difference;    // "7, заметная" for a notable difference, "2" for another
  bool Notable = false;      // as CompareLines finds it
  std::string_view Meaning;  // what a notable difference is read to mean
};

std::array<ComparisonRow, kLineCount> ComparisonRows(const SquareResult& first,
                                                     const SquareResult& second);

// The whole square as plain text, one item a line: the title, the date, the grid in three rows,
// the readings of the cells as the reading pane shows them and the eight lines.
std::string SquareText(const SquareResult& square);

}  // namespace kvadrel
