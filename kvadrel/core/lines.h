// The eight lines of the square: its three rows, three columns and two diagonals, how strong each
// is for a date, what that is read to mean, and how the lines of two dates compare. Pure
// computation over a computed square; nothing here allocates but the meaning of a difference,
// which names the two dates.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "square.h"

namespace kvadrel {

// A line of the grid. The grid shows the cells as columns 1-2-3, 4-5-6 and 7-8-9, so its rows
// are 1-4-7, 2-5-8 and 3-6-9.
struct SquareLine {
  std::string_view Name;  // the line's usual name, capitalised: "Цель"
  std::string_view Kind;  // "строка", "столбец" or "диагональ"
  std::array<int, 3> Cells;
};

inline constexpr std::size_t kLineCount = 8;

// The lines in their usual order: the rows, the columns, then the diagonals 1-5-9 and 3-5-7.
inline constexpr std::array<SquareLine, kLineCount> kLines = {{
    {"Цель", "строка", {1, 4, 7}},
    {"Семья", "строка", {2, 5, 8}},
    {"Стабильность", "строка", {3, 6, 9}},
    {"Самооценка", "столбец", {1, 2, 3}},
    {"Работа", "столбец", {4, 5, 6}},
    {"Талант", "столбец", {7, 8, 9}},
    {"Духовность", "диагональ", {1, 5, 9}},
    {"Темперамент", "диагональ", {3, 5, 7}},
}};

enum class LineBand { Weak, Middle, Strong };

// Where a line's bands end: weak up to WeakUpTo digits, middle up to MiddleUpTo, strong above.
struct LineBands {
  int WeakUpTo;
  int MiddleUpTo;
};

// The bands of each line (in the order of kLines), set so that each band holds about a third of
// the real birth dates of 1920 to 2030 and none holds more than 45 % of them (weak / middle /
// strong share of those dates in the comments).
inline constexpr std::array<LineBands, kLineCount> kLineBands = {{
    {5, 6},  // Цель          38.2 / 22.9 / 38.9 %
    {4, 6},  // Семья         34.7 / 41.2 / 24.1 %
    {3, 5},  // Стабильность  32.2 / 39.3 / 28.5 %
    {7, 8},  // Самооценка    33.8 / 24.3 / 41.9 %
    {3, 4},  // Работа        40.4 / 25.0 / 34.6 %
    {2, 4},  // Талант        26.7 / 44.4 / 28.9 %
    {5, 7},  // Духовность    32.9 / 40.6 / 26.4 %
    {2, 4},  // Темперамент   27.1 / 39.4 / 33.5 %
}};

// The band of a strength on line 0 to 7 (in the order of kLines); weak for another line number.
LineBand BandOf(std::size_t line, int strength);

// "слабая", "средняя", "сильная": the band as an adjective for a line.
std::string_view BandName(LineBand band);

// The reading of line 0 to 7 (in the order of kLines) in a band; empty for another line number.
std::string_view LineReading(std::size_t line, LineBand band);

// One line of a square: the number of digits in its three cells, its band and its reading.
struct LineResult {
  int Strength = 0;
  LineBand Band = LineBand::Weak;
  std::string_view Reading;
};

// The eight lines of a square in the order of kLines. An invalid square has empty cells, so all
// its lines are weak with strength 0.
std::array<LineResult, kLineCount> SquareLines(const SquareResult& square);

// Two squares differing by this many digits or more on a line are read as different there.
inline constexpr int kNotableDifference = 3;

// One line of two squares side by side.
struct LineComparison {
  int First = 0;         // the line's strength in the first square
  int Second = 0;        // and in the second
  int Difference = 0;    // how far apart they are, never negative
  bool Notable = false;  // Difference is kNotableDifference or more, both squares valid
};

// The lines of two squares side by side. Nothing is picked out while either square is invalid
// (no second date compared yet, say): its lines are empty, not weak.
std::array<LineComparison, kLineCount> CompareLines(const SquareResult& first,
                                                    const SquareResult& second);

// What a notable difference on line 0 to 7 is read to mean, naming the date whose line is the
// stronger and the date whose line is the weaker ("15.07.1985"); empty for another line number.
std::string LineDifferenceMeaning(std::size_t line, std::string_view stronger,
                                  std::string_view weaker);

// Said wherever lines are compared: this is a tradition of reading, not a prediction.
std::string_view ComparisonCaveat();

}  // namespace kvadrel
