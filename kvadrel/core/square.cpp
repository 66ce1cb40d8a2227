#include "square.h"

#include <algorithm>
#include <charconv>

namespace kvadrel {

namespace {

// Sum of the decimal digits of a non-negative number.
std::int32_t DigitSum(std::int32_t value) {
  std::int32_t sum = 0;
  for (; value > 0; value /= 10) sum += value % 10;
  return sum;
}

// The decimal text of any number, left-padded with "0" to `width` characters.
DateText PaddedDecimal(std::int32_t value, std::size_t width) {
  char buffer[11];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return PadLeft<DateText>(std::string_view(buffer, end), width, '0');
}

// The number of decimal digits of a number.
std::size_t DecimalWidth(std::uint32_t value) {
  std::size_t width = 1;
  for (; value >= 10; value /= 10) ++width;
  return width;
}

// The digit string of a square, written number by number into a buffer of its largest size,
// with a count of each digit and the sum of all digits kept as they are written.
class DigitString {
 public:
  // A number of at most `width` digits as exactly `width` digits, zeros in front.
  void AppendPadded(std::uint32_t value, std::size_t width) {
    for (std::size_t i = width; i-- > 0; value /= 10) {
      const std::uint32_t digit = value % 10;
      chars_[size_ + i] = static_cast<unsigned char>('0' + digit);
      ++counts_[digit];
      sum_ += digit;
    }
    size_ += width;
  }

  // The digits of a working number. Work3 is -1 for eight valid dates (the 30th of January and
  // of October in the years 1, 10, 100 and 1000); the square is built from digits only, so the
  // sign is left out here, as from the digit sum.
  void Append(std::int32_t number) {
    const std::uint32_t value = number < 0 ? 0u - static_cast<std::uint32_t>(number) : number;
    AppendPadded(value, DecimalWidth(value));
  }

  std::string_view Text() const { return {reinterpret_cast<const char*>(chars_.data()), size_}; }
  void CopyTo(DigitsText& text) const { text.assign(chars_, size_); }
  // How often `digit` (0 to 9) has been written.
  std::size_t Count(int digit) const { return counts_[digit]; }
  // The sum of the digits written so far.
  std::int32_t Sum() const { return static_cast<std::int32_t>(sum_); }

 private:
  DigitsText::Room chars_;
  std::size_t size_ = 0;
  std::array<std::size_t, 10> counts_ = {};
  std::uint32_t sum_ = 0;
};

// A cell's digit repeated as often as a cell can hold it: a cell is a prefix of its row.
constexpr std::array<CellText::Room, 10> kRepeatedDigits = [] {
  std::array<CellText::Room, 10> rows = {};
  for (std::size_t d = 0; d < rows.size(); ++d) rows[d].fill(static_cast<unsigned char>('0' + d));
  return rows;
}();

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
  if (!IsValidDate(day, month, year)) {
    r.DayText = PaddedDecimal(day, 2);
    r.MonthText = PaddedDecimal(month, 2);
    r.YearText = PaddedDecimal(year, 4);
    return r;
  }
  r.Valid = true;

  // A real date is written with exactly 2 + 2 + 4 digits, so every number below is small.
  DigitString digits;
  digits.AppendPadded(day, 2);
  digits.AppendPadded(month, 2);
  digits.AppendPadded(year, 4);
  const std::string_view date = digits.Text();
  r.DayText.assign(date.substr(0, 2));
  r.MonthText.assign(date.substr(2, 2));
  r.YearText.assign(date.substr(4, 4));

  r.Work1 = digits.Sum();
  r.Work2 = DigitSum(r.Work1);
  r.Work3 = r.Work1 - 2 * (date[0] - '0');
  r.Work4 = DigitSum(r.Work3 < 0 ? -r.Work3 : r.Work3);
  r.Work5 = r.Work1 + r.Work3;
  r.Work6 = r.Work2 + r.Work4;
  for (std::int32_t work : {r.Work1, r.Work2, r.Work3, r.Work4, r.Work5, r.Work6}) {
    digits.Append(work);
  }
  digits.CopyTo(r.Digits);
  for (int d = 1; d <= 9; ++d) r.Cells[d].assign(kRepeatedDigits[d], digits.Count(d));
  return r;
}

}  // namespace kvadrel
