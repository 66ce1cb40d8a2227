// For tests: every valid date of a span of years, and one square of every shape a date of the
// years 1 to 9999 can give, a shape being how many digits each of the nine cells holds. Every
// text the windows show of a square (its cells, its lines and their strengths) depends on its
// shape alone, so a text that is whole for each of these squares is whole for every date.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/square.h"

namespace kvadrel {

// Calls visit(day, month, year) for every valid date of the years first_year to last_year, in
// the calendar's order.
template <typename Visit>
void ForEachValidDate(int first_year, int last_year, Visit visit) {
  for (int year = first_year; year <= last_year; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; IsValidDate(day, month, year); ++day) visit(day, month, year);
    }
  }
}

inline const std::vector<SquareResult>& SquaresOfEveryShape() {
  static const std::vector<SquareResult> squares = [] {
    std::map<std::array<std::size_t, 10>, SquareResult> shapes;
    ForEachValidDate(1, 9999, [&shapes](int day, int month, int year) {
      const SquareResult square = ComputeSquare(day, month, year);
      std::array<std::size_t, 10> shape = {};
      for (int cell = 1; cell <= 9; ++cell) shape[cell] = square.Cells[cell].size();
      shapes.try_emplace(shape, square);
    });
    std::vector<SquareResult> found;
    for (const auto& [shape, square] : shapes) found.push_back(square);
    return found;
  }();
  return squares;
}

}  // namespace kvadrel
