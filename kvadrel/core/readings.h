// What Kvadrel says about the cells of the square: one reading per cell and count of its digit,
// and the description of what each cell stands for.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "square.h"

namespace kvadrel {

// The value of a cell text: 0 for an empty text, otherwise the number it spells. A text of ten or
// more characters, or one that is not all digits, gives -1, which matches no reading.
std::int32_t CellValue(std::string_view text);

// The reading of a cell (1 to 9) holding `value` (0, d, dd, ddd, ... of its own digit d), or an
// empty text when the pair has none: cell 1 empty, cell 3, counts of ten or more, foreign values.
std::string_view CellReading(int cell, std::int32_t value);

// The cells the reading pane reads, in its order. Cell 3 has no line.
inline constexpr std::array<int, 8> kReadingCells = {1, 2, 4, 5, 6, 7, 8, 9};

// The lines of the reading pane for a computed square: the readings of kReadingCells in their
// order, empty ones included.
std::array<std::string_view, kReadingCells.size()> ReadingLines(const SquareResult& square);

// What cell 1 to 9 stands for, as shown when its panel is clicked; empty outside 1 to 9.
std::string_view CellDescription(int cell);

// The hint of a cell panel: the description, except for cell 3 whose hint leaves out the last two
// sentences.
std::string_view CellHint(int cell);

}  // namespace kvadrel
