#include "core/square.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>
#include <tuple>

#include "everydate.h"

namespace kvadrel {
namespace {

struct WorkedExample {
  const char* what;
  int day, month, year;
  const char* digits;
  std::array<int, 6> work;
  std::array<const char*, 10> cells;  // index = cell number; [0] unused
};

class WorkedExamples : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, GiveDigitsWorkingNumbersAndCells) {
  const WorkedExample& e = GetParam();
  const SquareResult r = ComputeSquare(e.day, e.month, e.year);
  ASSERT_TRUE(r.Valid);
  EXPECT_EQ(r.Digits, e.digits);
  EXPECT_EQ((std::array<int, 6>{r.Work1, r.Work2, r.Work3, r.Work4, r.Work5, r.Work6}), e.work);
  for (int cell = 1; cell <= 9; ++cell) EXPECT_EQ(r.Cells[cell], e.cells[cell]) << "cell " << cell;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Square, WorkedExamples,
    testing::Values(
        WorkedExample{"TensOfDaySubtracted", 15, 7, 1985, "150719853693477016",
                      {36, 9, 34, 7, 70, 16},
                      {"", "111", "", "33", "4", "55", "66", "777", "8", "99"}},
        WorkedExample{"ZerosCountNowhere", 1, 1, 2000, "01012000444488", {4, 4, 4, 4, 8, 8},
                      {"", "11", "2", "", "4444", "", "", "", "88", ""}},
        WorkedExample{"LeapDayOfCenturyLeapYear", 29, 2, 2000, "29022000156112268",
                      {15, 6, 11, 2, 26, 8},
                      {"", "111", "22222", "", "", "5", "66", "", "8", "9"}},
        WorkedExample{"TwoDigitYearPaddedNotShifted", 5, 3, 99, "050300992682685216",
                      {26, 8, 26, 8, 52, 16},
                      {"", "1", "222", "3", "", "55", "666", "", "88", "99"}},
        WorkedExample{"SingleDigitDaySubtractsNothing", 9, 9, 999, "090909994594599018",
                      {45, 9, 45, 9, 90, 18},
                      {"", "1", "", "", "44", "55", "", "", "8", "99999999"}},
        WorkedExample{"EmptyCellOne", 20, 2, 2000, "20022000662288", {6, 6, 2, 2, 8, 8},
                      {"", "", "22222", "", "", "", "66", "", "88", ""}},
        WorkedExample{"TenOnes", 11, 11, 1111, "1111111188661414", {8, 8, 6, 6, 14, 14},
                      {"", "1111111111", "", "", "44", "", "66", "", "88", ""}},
        WorkedExample{"NegativeWork3FiledWithoutSign", 30, 1, 1, "30010001551146",
                      {5, 5, -1, 1, 4, 6},
                      {"", "1111", "", "3", "4", "55", "6", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

TEST(PadLeft, FillsInFrontAndNeverCuts) {
  EXPECT_EQ(PadLeft("5", 2, '0'), "05");
  EXPECT_EQ(PadLeft("", 2, '0'), "00");
  EXPECT_EQ(PadLeft("12", 2, '0'), "12");
  EXPECT_EQ(PadLeft("12345", 4, '0'), "12345");
  EXPECT_EQ(PadLeft("-5", 4, '0'), "00-5");
}

// The calendar rule, checked against the standard library's proleptic Gregorian calendar for
// every day and month around the real ranges of every year 1 to 9999 and of years outside it.
TEST(IsValidDate, AgreesWithTheGregorianCalendar) {
  std::vector<int> years;
  for (int y = 1; y <= 9999; ++y) years.push_back(y);
  for (int y : {INT_MIN, -1, 0, 10000, 32767, INT_MAX}) years.push_back(y);
  for (int year : years) {
    for (int month = -1; month <= 14; ++month) {
      for (int day = -1; day <= 33; ++day) {
        const bool in_range = year >= 1 && year <= 9999;
        const bool expected =
            in_range && month >= 1 && day >= 1 &&
            std::chrono::year_month_day(std::chrono::year(year),
                                        std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day)))
                .ok();
        ASSERT_EQ(IsValidDate(day, month, year), expected) << day << '.' << month << '.' << year;
      }
    }
  }
}

TEST(ComputeSquare, ImpossibleDatesGiveOnlyTheDateTexts) {
  const std::tuple<int, int, int, const char*, const char*, const char*> cases[] = {
      {29, 2, 1900, "29", "02", "1900"},
      {31, 4, 2000, "31", "04", "2000"},
      {1, 1, 0, "01", "01", "0000"},
      {1, 1, -5, "01", "01", "00-5"},
      {1, 1, 10000, "01", "01", "10000"},
      {INT_MIN, INT_MAX, INT_MIN, "-2147483648", "2147483647", "-2147483648"},
  };
  for (const auto& [day, month, year, day_text, month_text, year_text] : cases) {
    const SquareResult r = ComputeSquare(day, month, year);
    EXPECT_FALSE(r.Valid);
    EXPECT_EQ(r.DayText, day_text);
    EXPECT_EQ(r.MonthText, month_text);
    EXPECT_EQ(r.YearText, year_text);
    EXPECT_EQ(std::tie(r.Work1, r.Work2, r.Work3, r.Work4, r.Work5, r.Work6),
              std::make_tuple(0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(r.Digits.empty());
    EXPECT_TRUE(std::all_of(r.Cells.begin(), r.Cells.end(), [](auto& c) { return c.empty(); }));
  }
}

// Every valid date of the years 1 to 9999 keeps the invariants of a square.
TEST(ComputeSquare, InvariantsHoldForEveryValidDate) {
  std::set<std::tuple<int, int, int>> negative_work3;
  std::array<std::size_t, 10> most = {};
  ForEachValidDate(1, 9999, [&](int day, int month, int year) {
    if (HasFatalFailure()) return;  // the first date that fails is enough
    const SquareResult r = ComputeSquare(day, month, year);
    ASSERT_TRUE(r.Valid);
    ASSERT_EQ(r.DayText.size(), 2u);
    ASSERT_EQ(r.MonthText.size(), 2u);
    ASSERT_EQ(r.YearText.size(), 4u);
    ASSERT_TRUE(std::string_view(r.Digits).starts_with(
        std::string(r.DayText) + std::string(r.MonthText) + std::string(r.YearText)));
    ASSERT_GE(r.Digits.size(), 14u);
    ASSERT_LE(r.Digits.size(), 20u);
    ASSERT_TRUE(std::all_of(r.Digits.begin(), r.Digits.end(), [](char c) {
      return c >= '0' && c <= '9';
    })) << r.Digits;
    ASSERT_EQ(r.Work5, r.Work1 + r.Work3);
    ASSERT_EQ(r.Work6, r.Work2 + r.Work4);
    if (r.Work3 < 0) {
      ASSERT_EQ(r.Work3, -1);
      negative_work3.insert({day, month, year});
    }
    ASSERT_TRUE(r.Cells[0].empty());
    for (int d = 1; d <= 9; ++d) {
      const char digit = static_cast<char>('0' + d);
      ASSERT_EQ(r.Cells[d],
                std::string(std::count(r.Digits.begin(), r.Digits.end(), digit), digit));
      most[d] = std::max(most[d], r.Cells[d].size());
    }
  });
  const std::set<std::tuple<int, int, int>> expected = {{30, 1, 1},    {30, 10, 1},   {30, 1, 10},
                                                        {30, 10, 10},  {30, 1, 100},  {30, 10, 100},
                                                        {30, 1, 1000}, {30, 10, 1000}};
  EXPECT_EQ(negative_work3, expected);
  EXPECT_EQ(most, (std::array<std::size_t, 10>{0, 11, 9, 8, 9, 8, 9, 8, 9, 8}));
}

TEST(ComputeSquare, ElevenOnesAtMost) {
  for (auto [day, month, year] :
       {std::tuple{14, 11, 1111}, {11, 11, 1114}, {11, 11, 1141}, {11, 11, 1411}, {11, 11, 4111}}) {
    EXPECT_EQ(ComputeSquare(day, month, year).Cells[1], std::string(11, '1'));
  }
}

}  // namespace
}  // namespace kvadrel
