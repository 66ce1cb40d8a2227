#include "squaretext.h"

#include <algorithm>
#include <array>

#include "readings.h"

namespace kvadrel {
namespace {

constexpr std::string_view kEmptyCell = "—";

// A cell's contents, or the dash for an empty one.
std::string_view CellOrDash(const SquareResult& square, int cell) {
  return square.Cells[cell].empty() ? kEmptyCell : std::string_view(square.Cells[cell]);
}

// Without blanks at its end.
std::string TrimmedEnd(std::string text) {
  text.erase(text.find_last_not_of(" \t\n\r") + 1);
  return text;
}

}  // namespace

std::string SquareDate(const SquareResult& square) {
  std::string date(square.DayText);
  date.append(".").append(square.MonthText).append(".").append(square.YearText);
  return date;
}

std::string BirthDateLine(const SquareResult& square) {
  return "Дата рождения: " + SquareDate(square);
}

std::string LineTitle(const SquareLine& line) {
  std::string title(line.Name);
  title.append(" (").append(line.Kind).append(" ");
  title.append(std::to_string(line.Cells[0])).append("-");
  title.append(std::to_string(line.Cells[1])).append("-");
  title.append(std::to_string(line.Cells[2])).append(")");
  return title;
}

std::string LineCells(const SquareResult& square, const SquareLine& line) {
  std::string cells;
  for (int cell : line.Cells) {
    if (!cells.empty()) cells += ' ';
    cells.append(CellOrDash(square, cell));
  }
  return cells;
}

std::string LineStrengthText(const SquareResult& square, std::size_t line,
                             const LineResult& result) {
  std::string text = LineCells(square, kLines[line]);
  text.append(", сила ").append(std::to_string(result.Strength));
  text.append(" (").append(BandName(result.Band)).append(")");
  return text;
}

std::array<LineRow, kLineCount> LineRows(const SquareResult& square) {
  const auto lines = SquareLines(square);
  std::array<LineRow, kLineCount> rows;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    rows[i] = {LineTitle(kLines[i]), LineCells(square, kLines[i]),
               std::to_string(lines[i].Strength) + ", " + std::string(BandName(lines[i].Band)),
               lines[i].Reading};
  }
  return rows;
}

std::array<ComparisonRow, kLineCount> ComparisonRows(const SquareResult& first,
                                                     const SquareResult& second) {
  const auto compared = CompareLines(first, second);
  std::array<ComparisonRow, kLineCount> rows;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const LineComparison& line = compared[i];
    ComparisonRow& row = rows[i];
    row.Name = kLines[i].Name;
    row.First = std::to_string(line.First) + ": " + LineCells(first, kLines[i]);
    if (second.Valid) {
      row.Second = std::to_string(line.Second) + ": " + LineCells(second, kLines[i]);
      row.Difference = std::to_string(line.Difference) + (line.Notable ? ", заметная" : "");
    }
    row.Notable = line.Notable;
    row.Meaning = line.Meaning;
  }
  return rows;
}

std::string SquareText(const SquareResult& square) {
  std::string text;
  const auto line = [&text](std::string_view part) { text.append(part).append("\n"); };
  line(kSquareTitle);
  line(BirthDateLine(square));
  line("");
  // The grid in three rows, 1 4 7 / 2 5 8 / 3 6 9, each column as wide as its widest cell; the
  // cells hold digits only, so their bytes are their characters.
  std::array<std::size_t, 3> widths = {};
  for (int cell = 1; cell <= 9; ++cell) {
    std::size_t& width = widths[(cell - 1) / 3];
    width = std::max({width, std::size_t{1}, square.Cells[cell].size()});
  }
  for (int row = 0; row < 3; ++row) {
    std::string columns;
    for (int column = 0; column < 3; ++column) {
      const int cell = 1 + row + 3 * column;
      if (column > 0) columns += " | ";
      columns.append(CellOrDash(square, cell));
      columns.append(widths[column] - std::max<std::size_t>(1, square.Cells[cell].size()), ' ');
    }
    line(TrimmedEnd(columns));
  }
  line("");
  line(kReadingsHeading);
  const auto readings = ReadingLines(square);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    line(TrimmedEnd(std::to_string(kReadingCells[i]) + ": " + std::string(readings[i])));
  }
  line("");
  line(kLinesHeading);
  const auto lines = SquareLines(square);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    line(LineTitle(kLines[i]) + ": " + LineStrengthText(square, i, lines[i]) + ". " +
         std::string(lines[i].Reading));
  }
  return text;
}

}  // namespace kvadrel
