// The Pythagorean square of a date of birth: the date texts, six working numbers,
// the digit string and the nine cells. Pure computation, no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fixedtext.h"

namespace kvadrel {

// The texts of a square have small fixed maximum lengths, so a result holds them in place and
// computing a square allocates nothing. Each capacity is rounded up so that a text with its
// length byte fills 16 or 32 bytes, which the processor copies in one or two moves.
using DateText = FixedText<15>;    // any 32-bit number in decimal, "-2147483648" the longest
using DigitsText = FixedText<31>;  // the digit string of a valid date, 20 digits the longest
using CellText = FixedText<15>;    // a digit occurs at most eleven times in a digit string

struct SquareResult {
  bool Valid = false;      // the date exists in the proleptic Gregorian calendar, years 1 to 9999
  DateText DayText;        // day, left-padded with "0" to 2 characters
  DateText MonthText;      // month, left-padded with "0" to 2 characters
  DateText YearText;       // year, left-padded with "0" to 4 characters
  std::int32_t Work1 = 0;  // sum of the eight digits of the date
  std::int32_t Work2 = 0;  // digit sum of Work1
  std::int32_t Work3 = 0;  // Work1 minus twice the tens digit of the day; -1 for eight dates
  std::int32_t Work4 = 0;  // digit sum of Work3, sign ignored
  std::int32_t Work5 = 0;  // Work1 + Work3
  std::int32_t Work6 = 0;  // Work2 + Work4
  DigitsText Digits;       // the date texts and the six working numbers, digits only
  // Cells[d] holds the digit d once per occurrence in Digits (d = 1 to 9); Cells[0] stays empty
  // so that the cells keep their own numbers as indexes.
  std::array<CellText, 10> Cells;
};

// `text` with `fill` put in front of it until it is `width` characters long; never cut.
// The result is a std::string or, for the square's own texts, a FixedText.
template <typename Text = std::string>
Text PadLeft(std::string_view text, std::size_t width, char fill) {
  Text result;
  if (text.size() < width) result.assign(width - text.size(), fill);
  result.append(text);
  return result;
}

// True for a real date of the Gregorian calendar (also before its introduction),
// years 1 to 9999. Independent of any regional setting.
bool IsValidDate(std::int32_t day, std::int32_t month, std::int32_t year);

// The square of a date. Any 32-bit inputs are accepted; an impossible date gives Valid == false
// with only the three date texts filled in.
SquareResult ComputeSquare(std::int32_t day, std::int32_t month, std::int32_t year);

}  // namespace kvadrel
