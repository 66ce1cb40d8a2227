#include "square.h"

namespace kvadrel {
namespace {

// Sum of the decimal digits of a text; anything that is not a digit (a minus sign) counts 0.
std::int32_t DigitSum(std::string_view text) {
  std::int32_t sum = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') sum += c - '0';
  }
  return sum;
}

// The decimal digits of a working number. Work3 is -1 for eight valid dates (the 30th of January
// and of October in the years 1, 10, 100 and 1000); the square is built from digits only, so the
// sign is left out here and in the digit sums.
std::string DigitsOf(std::int32_t value) {
  const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  return std::to_string(magnitude);
}

}  // namespace

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
  std::string result;
  if (text.size() < width) result.assign(width - text.size(), fill);
  result += text;
  return result;
}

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
  r.DayText = PadLeft(std::to_string(day), 2, '0');
  r.MonthText = PadLeft(std::to_string(month), 2, '0');
  r.YearText = PadLeft(std::to_string(year), 4, '0');
  if (!IsValidDate(day, month, year)) return r;
  r.Valid = true;

  // A valid date has exactly 2 + 2 + 4 digits, so every number below is small.
  const std::string date = r.DayText + r.MonthText + r.YearText;
  r.Work1 = DigitSum(date);
  r.Work2 = DigitSum(std::to_string(r.Work1));
  r.Work3 = r.Work1 - 2 * (r.DayText[0] - '0');
  r.Work4 = DigitSum(DigitsOf(r.Work3));
  r.Work5 = r.Work1 + r.Work3;
  r.Work6 = r.Work2 + r.Work4;

  r.Digits = date;
  for (std::int32_t work : {r.Work1, r.Work2, r.Work3, r.Work4, r.Work5, r.Work6}) {
    r.Digits += DigitsOf(work);
  }
  for (char c : r.Digits) {
    if (c >= '1' && c <= '9') r.Cells[c - '0'] += c;
  }
  return r;
}

}  // namespace kvadrel
