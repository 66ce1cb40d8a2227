#include "square.h"

#include <algorithm>
#include <charconv>

namespace kvadrel {

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
  std::string result;
  if (text.size() < width) result.assign(width - text.size(), fill);
  result += text;
  return result;
}

namespace {

// Sum of the decimal digits of a non-negative number.
std::int32_t DigitSum(std::int32_t value) {
  std::int32_t sum = 0;
  for (; value > 0; value /= 10) sum += value % 10;
  return sum;
}

// Writes the decimal digits of a small working number at `out` and returns the end. Work3 is -1
// for eight valid dates (the 30th of January and of October in the years 1, 10, 100 and 1000);
// the square is built from digits only, so the sign is left out here, as from the digit sum.
char* WriteDigits(char* out, std::int32_t value) {
  return std::to_chars(out, out + 11, value < 0 ? -value : value).ptr;
}

// The decimal text of a number, left-padded with "0" to `width` characters.
std::string PaddedDecimal(std::int32_t value, std::size_t width) {
  char buffer[12];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return PadLeft(std::string_view(buffer, result.ptr), width, '0');
}

}  // namespace

bool IsValidDate(std::int32_t day, std::int32_t month, std::int32_t year) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr std::array<std::int32_t, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30,
                                                                31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const std::int32_t length = kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= length;
}

SquareResult ComputeSquare(std::int32_t day, std::int32_t month, std::int32_t year) {
  SquareResult r;
  r.DayText = PaddedDecimal(day, 2);
  r.MonthText = PaddedDecimal(month, 2);
  r.YearText = PaddedDecimal(year, 4);
  if (!IsValidDate(day, month, year)) return r;
  r.Valid = true;

  // A valid date has exactly 2 + 2 + 4 digits, so every number below is small.
  char digits[8 + 6 * 11];
  char* end = std::copy(r.YearText.begin(), r.YearText.end(),
                        std::copy(r.MonthText.begin(), r.MonthText.end(),
                                  std::copy(r.DayText.begin(), r.DayText.end(), digits)));
  for (const char* c = digits; c != end; ++c) r.Work1 += *c - '0';
  r.Work2 = DigitSum(r.Work1);
  r.Work3 = r.Work1 - 2 * (r.DayText[0] - '0');
  r.Work4 = DigitSum(r.Work3 < 0 ? -r.Work3 : r.Work3);
  r.Work5 = r.Work1 + r.Work3;
  r.Work6 = r.Work2 + r.Work4;
  for (std::int32_t work : {r.Work1, r.Work2, r.Work3, r.Work4, r.Work5, r.Work6}) {
    end = WriteDigits(end, work);
  }
  r.Digits.assign(digits, end);

  std::array<std::size_t, 10> counts = {};
  for (char c : r.Digits) ++counts[c - '0'];
  for (int d = 1; d <= 9; ++d) r.Cells[d].assign(counts[d], static_cast<char>('0' + d));
  return r;
}

}  // namespace kvadrel
