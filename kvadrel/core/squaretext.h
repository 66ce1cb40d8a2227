// The square of a date in words, as it leaves the program: the date, the lines named with their
// cells, and the whole square as one plain text (copied). The printed page paints the same texts.
// UTF-8 throughout.
#pragma once

#include <string>
#include <string_view>

#include "lines.h"
#include "square.h"

namespace kvadrel {

inline constexpr std::string_view kSquareTitle = "Магический квадрат Пифагора";
inline constexpr std::string_view kReadingsHeading = "Толкование";
inline constexpr std::string_view kLinesHeading = "Линии квадрата";

// "15.07.1985": the date of a square.
std::string SquareDate(const SquareResult& square);

// "Дата рождения: 15.07.1985".
std::string BirthDateLine(const SquareResult& square);

// "Цель (строка 1-4-7)": a line named with where it lies in the grid.
std::string LineTitle(const SquareLine& line);

// "111 4 777": the contents of a line's three cells, a dash for an empty one.
std::string LineCells(const SquareResult& square, const SquareLine& line);

// "111 4 777, сила 7 (сильная)": line 0 to 7 of a square (in the order of kLines), its cells and
// strength.
std::string LineStrengthText(const SquareResult& square, std::size_t line);

// The whole square as plain text, one item a line: the title, the date, the grid in three rows,
// the readings of the cells as the reading pane shows them and the eight lines.
std::string SquareText(const SquareResult& square);

}  // namespace kvadrel
