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

// A digit named as a noun, in the three forms a count takes: "одна единица", "две единицы",
// "пять единиц".
struct DigitNoun {
  std::string_view One, Few, Many;
};

constexpr std::array<DigitNoun, 10> kDigitNouns = {{
    {"", "", ""},
    {"единица", "единицы", "единиц"},
    {"двойка", "двойки", "двоек"},
    {"тройка", "тройки", "троек"},
    {"четвёрка", "четвёрки", "четвёрок"},
    {"пятёрка", "пятёрки", "пятёрок"},
    {"шестёрка", "шестёрки", "шестёрок"},
    {"семёрка", "семёрки", "семёрок"},
    {"восьмёрка", "восьмёрки", "восьмёрок"},
    {"девятка", "девятки", "девяток"},
}};

// The numbers below twenty as they count feminine nouns.
constexpr std::array<std::string_view, 20> kFeminineCounts = {
    "ноль",       "одна",        "две",        "три",          "четыре",
    "пять",       "шесть",       "семь",       "восемь",       "девять",
    "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
    "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};

}  // namespace

std::string SquareDate(const SquareResult& square) {
  std::string date(square.DayText);
  date.append(".").append(square.MonthText).append(".").append(square.YearText);
  return date;
}

std::string BirthDateLine(const SquareResult& square) {
  return "Дата рождения: " + SquareDate(square);
}

std::string WorkingNumbers(const SquareResult& square) {
  std::string numbers;
  for (std::int32_t work :
       {square.Work1, square.Work2, square.Work3, square.Work4, square.Work5, square.Work6}) {
    if (!numbers.empty()) numbers += ", ";
    // The one negative working number (Work3 of eight dates) takes a minus sign, not a hyphen.
    numbers += work < 0 ? "−" + std::to_string(-work) : std::to_string(work);
  }
  return numbers;
}

std::string CountingLine(const SquareResult& square) {
  return "Рабочие числа: " + WorkingNumbers(square) +
         "; цифры квадрата: " + std::string(square.Digits) + ".";
}

std::string_view ThirdNumberNote() {
  return "Третье рабочее число здесь — первое минус удвоенная первая цифра дня, записанного "
         "двумя цифрами: у дней с 1-го по 9-е это 0, и ничего не вычитается.";
}

std::string CellInWords(int cell, std::size_t count) {
  if (count == 0 || cell < 1 || cell > 9) return "пусто";
  const DigitNoun& noun = kDigitNouns[static_cast<std::size_t>(cell)];
  const std::size_t tens = count % 100, units = count % 10;
  const std::string_view form = tens >= 11 && tens <= 14   ? noun.Many
                                : units == 1               ? noun.One
                                : units >= 2 && units <= 4 ? noun.Few
                                                           : noun.Many;
  const std::string number =
      count < kFeminineCounts.size() ? std::string(kFeminineCounts[count]) : std::to_string(count);
  return number + " " + std::string(form);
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

std::string LineCellsInWords(const SquareResult& square, const SquareLine& line) {
  std::string words;
  for (int cell : line.Cells) {
    if (!words.empty()) words += ", ";
    words += CellInWords(cell, square.Cells[cell].size());
  }
  return words;
}

std::string LineStrength(const LineResult& result) {
  return "сила " + std::to_string(result.Strength) + " — " + std::string(BandName(result.Band)) +
         " линия";
}

std::string LineStrengthText(const SquareResult& square, std::size_t line,
                             const LineResult& result) {
  return LineCells(square, kLines[line]) + ", " + LineStrength(result);
}

std::array<LineRow, kLineCount> LineRows(const SquareResult& square) {
  const auto lines = SquareLines(square);
  std::array<LineRow, kLineCount> rows;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    rows[i] = {LineTitle(kLines[i]), LineCells(square, kLines[i]),
               LineCellsInWords(square, kLines[i]),
               std::to_string(lines[i].Strength) + ", " + std::string(BandName(lines[i].Band)),
               lines[i].Reading};
  }
  return rows;
}

namespace {

ComparedSide SideOf(const SquareResult& square, std::size_t line, int strength) {
  return {"сила " + std::to_string(strength) + ", " + std::string(BandName(BandOf(line, strength))),
          LineCells(square, kLines[line]), LineCellsInWords(square, kLines[line])};
}

}  // namespace

std::array<ComparisonRow, kLineCount> ComparisonRows(const SquareResult& first,
                                                     const SquareResult& second) {
  const auto compared = CompareLines(first, second);
  const std::string first_date = SquareDate(first), second_date = SquareDate(second);
  std::array<ComparisonRow, kLineCount> rows;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const LineComparison& line = compared[i];
    ComparisonRow& row = rows[i];
    row.Name = kLines[i].Name;
    row.First = SideOf(first, i, line.First);
    if (second.Valid) {
      row.Second = SideOf(second, i, line.Second);
      row.Difference = std::to_string(line.Difference) + (line.Notable ? ", заметная" : "");
    }
    row.Notable = line.Notable;
    if (line.Notable) {
      const bool first_stronger = line.First > line.Second;
      row.Meaning = LineDifferenceMeaning(i, first_stronger ? first_date : second_date,
                                          first_stronger ? second_date : first_date);
    }
  }
  return rows;
}

std::string SquareText(const SquareResult& square) {
  std::string text;
  const auto line = [&text](std::string_view part) { text.append(part).append("\n"); };
  line(kSquareTitle);
  line(BirthDateLine(square));
  line(CountingLine(square));
  line(ThirdNumberNote());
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
