#include "core/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "everydate.h"

namespace kvadrel {
namespace {

// The number of digits the three cells of a line hold, counted character by character from the
// cell texts; -1 when a cell holds a character other than its own digit. (Plain code rather than
// assertions: it runs for every line of every date.)
int CountedStrength(const SquareResult& square, const SquareLine& line) {
  int count = 0;
  for (int cell : line.Cells) {
    for (char c : std::string_view(square.Cells[cell])) {
      if (c != '0' + cell) return -1;
      ++count;
    }
  }
  return count;
}

// The first strength of the middle and of the strong band of each line, written out apart from
// the program's table.
constexpr std::array<std::pair<int, int>, kLineCount> kMiddleAndStrongFrom = {
    {{6, 7}, {5, 7}, {4, 6}, {8, 9}, {4, 5}, {3, 5}, {6, 8}, {3, 5}}};

LineBand BandByHand(std::size_t line, int strength) {
  const auto [middle, strong] = kMiddleAndStrongFrom[line];
  return strength < middle   ? LineBand::Weak
         : strength < strong ? LineBand::Middle
                             : LineBand::Strong;
}

TEST(Lines, AreTheRowsColumnsAndDiagonalsOfTheGridInTheirUsualOrder) {
  const std::vector<std::pair<std::string_view, std::array<int, 3>>> expected = {
      {"Цель", {1, 4, 7}},       {"Семья", {2, 5, 8}},      {"Стабильность", {3, 6, 9}},
      {"Самооценка", {1, 2, 3}}, {"Работа", {4, 5, 6}},     {"Талант", {7, 8, 9}},
      {"Духовность", {1, 5, 9}}, {"Темперамент", {3, 5, 7}}};
  ASSERT_EQ(kLines.size(), expected.size());
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    EXPECT_EQ(kLines[i].Name, expected[i].first) << i;
    EXPECT_EQ(kLines[i].Cells, expected[i].second) << i;
  }
}

TEST(Lines, WorkedExamples) {
  struct Example {
    int day, month, year;
    std::array<int, kLineCount> strengths;
  };
  const Example examples[] = {
      // 1: 111, 3: 33, 4: 4, 5: 55, 6: 66, 7: 777, 8: 8, 9: 99
      {15, 7, 1985, {7, 3, 6, 5, 5, 6, 7, 7}},
      // 1: 11, 2: 2, 4: 4444, 8: 88
      {1, 1, 2000, {6, 3, 0, 3, 4, 2, 2, 0}},
      // 2: 22222, 6: 66, 8: 88: cell 1 empty
      {20, 2, 2000, {0, 7, 2, 5, 2, 2, 0, 0}},
      // eleven ones
      // 1: 11111111111, 2: 22, 4: 4, 9: 99
      {14, 11, 1111, {12, 2, 2, 13, 1, 2, 13, 0}},
  };
  for (const Example& e : examples) {
    const auto lines = SquareLines(ComputeSquare(e.day, e.month, e.year));
    for (std::size_t i = 0; i < kLineCount; ++i) {
      EXPECT_EQ(lines[i].Strength, e.strengths[i])
          << e.day << "." << e.month << "." << e.year << ", " << kLines[i].Name;
    }
  }
}

TEST(Lines, EachLineHasItsOwnBands) {
  struct Case {
    std::size_t line;
    int strength;
    LineBand band;
  };
  const Case cases[] = {
      {0, 5, LineBand::Weak},          {0, 6, LineBand::Middle}, {0, 7, LineBand::Strong},
      {1, 4, LineBand::Weak},          {1, 5, LineBand::Middle}, {1, 6, LineBand::Middle},
      {1, 7, LineBand::Strong},        {2, 3, LineBand::Weak},   {2, 4, LineBand::Middle},
      {2, 6, LineBand::Strong},        {3, 7, LineBand::Weak},   {3, 8, LineBand::Middle},
      {3, 9, LineBand::Strong},        {4, 3, LineBand::Weak},   {4, 4, LineBand::Middle},
      {4, 5, LineBand::Strong},        {5, 2, LineBand::Weak},   {5, 3, LineBand::Middle},
      {5, 5, LineBand::Strong},        {6, 5, LineBand::Weak},   {6, 7, LineBand::Middle},
      {6, 8, LineBand::Strong},        {7, 2, LineBand::Weak},   {7, 4, LineBand::Middle},
      {7, 5, LineBand::Strong},        {0, 0, LineBand::Weak},   {3, 27, LineBand::Strong},
      {kLineCount, 27, LineBand::Weak}};
  for (const Case& c : cases) {
    EXPECT_EQ(BandOf(c.line, c.strength), c.band) << c.line << ", " << c.strength;
  }
  EXPECT_EQ(BandName(LineBand::Weak), "слабая");
  EXPECT_EQ(BandName(LineBand::Middle), "средняя");
  EXPECT_EQ(BandName(LineBand::Strong), "сильная");
}

// Every line of every valid date of the years 1 to 9999 against a count of the digits in its
// cell texts; each band and each reading is met somewhere.
TEST(Lines, EveryLineOfEveryDateMatchesACountOfItsCells) {
  std::array<std::array<bool, 3>, kLineCount> met = {};
  int wrong = 0;
  ForEachValidDate(1, 9999, [&](int day, int month, int year) {
    const SquareResult square = ComputeSquare(day, month, year);
    const auto lines = SquareLines(square);
    for (std::size_t i = 0; i < kLineCount; ++i) {
      const int counted = CountedStrength(square, kLines[i]);
      const LineResult& line = lines[i];
      if (line.Strength != counted || line.Band != BandByHand(i, counted) ||
          line.Reading != LineReading(i, BandByHand(i, counted))) {
        if (++wrong <= 10) {
          ADD_FAILURE() << day << "." << month << "." << year << ", " << kLines[i].Name << ": "
                        << line.Strength << " against " << counted << " counted";
        }
      }
      met[i][static_cast<std::size_t>(line.Band)] = true;
    }
  });
  EXPECT_EQ(wrong, 0);
  for (std::size_t i = 0; i < kLineCount; ++i) {
    EXPECT_EQ(met[i], (std::array<bool, 3>{true, true, true})) << kLines[i].Name;
  }
}

// Each date against its neighbour a few years on and against a date of very different digits:
// a line is picked out exactly when the two strengths lie 3 or more apart.
TEST(CompareLines, PicksOutLinesThatDifferByThreeOrMore) {
  const SquareResult far = ComputeSquare(20, 2, 2000);  // 2: 22222, 6: 66, 8: 88
  std::array<int, kLineCount> picked = {};
  int dates = 0, wrong = 0;
  ForEachValidDate(1, 9999, [&](int day, int month, int year) {
    if (++dates % 7 != 0) return;  // a seventh of the dates is plenty, every weekday in turn
    const SquareResult first = ComputeSquare(day, month, year);
    const SquareResult second =
        year + 3 <= 9999 ? ComputeSquare(day == 29 && month == 2 ? 28 : day, month, year + 3) : far;
    for (const SquareResult* other : {&second, &far}) {
      const auto compared = CompareLines(first, *other);
      for (std::size_t i = 0; i < kLineCount; ++i) {
        const LineComparison& line = compared[i];
        const int mine = CountedStrength(first, kLines[i]);
        const int theirs = CountedStrength(*other, kLines[i]);
        const bool notable = std::abs(mine - theirs) >= 3;
        if (line.First != mine || line.Second != theirs ||
            line.Difference != std::abs(mine - theirs) || line.Notable != notable) {
          if (++wrong <= 10) {
            ADD_FAILURE() << day << "." << month << "." << year << ", " << kLines[i].Name;
          }
        }
        picked[i] += notable;
      }
    }
  });
  EXPECT_EQ(wrong, 0);
  for (std::size_t i = 0; i < kLineCount; ++i) EXPECT_GT(picked[i], 0) << kLines[i].Name;
}

TEST(CompareLines, ASquareMatchesItselfAndTheOrderOfTheTwoOnlySwapsTheSides) {
  const SquareResult a = ComputeSquare(15, 7, 1985), b = ComputeSquare(20, 2, 2000);
  for (const LineComparison& line : CompareLines(a, a)) {
    EXPECT_EQ(line.Difference, 0);
    EXPECT_FALSE(line.Notable);
  }
  const auto ab = CompareLines(a, b), ba = CompareLines(b, a);
  for (std::size_t i = 0; i < kLineCount; ++i) {
    EXPECT_EQ(ab[i].First, ba[i].Second);
    EXPECT_EQ(ab[i].Difference, ba[i].Difference);
    EXPECT_EQ(ab[i].Notable, ba[i].Notable);
  }
  // 7 3 6 5 5 6 7 7 against 0 7 2 5 2 2 0 0: only самооценка is alike; работа differs by
  // exactly 3.
  const std::array<int, kLineCount> differences = {7, 4, 4, 0, 3, 4, 7, 7};
  for (std::size_t i = 0; i < kLineCount; ++i) {
    EXPECT_EQ(ab[i].Difference, differences[i]) << kLines[i].Name;
    EXPECT_EQ(ab[i].Notable, i != 3) << kLines[i].Name;
  }
}

TEST(LineTexts, AreGivenDistinctAndSentences) {
  std::set<std::string> texts;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    for (LineBand band : {LineBand::Weak, LineBand::Middle, LineBand::Strong}) {
      const std::string_view reading = LineReading(i, band);
      EXPECT_GT(reading.size(), 40u) << kLines[i].Name;
      EXPECT_TRUE(reading.ends_with('.')) << reading;
      texts.emplace(reading);
    }
    const std::string meaning = LineDifferenceMeaning(i, "01.01.2001", "02.02.2002");
    EXPECT_GT(meaning.size(), 40u) << kLines[i].Name;
    EXPECT_TRUE(meaning.ends_with('.')) << meaning;
    texts.insert(meaning);
  }
  texts.emplace(ComparisonCaveat());
  EXPECT_EQ(texts.size(), 3 * kLineCount + kLineCount + 1);
  EXPECT_NE(ComparisonCaveat().find("не предсказание"), std::string_view::npos);
  EXPECT_TRUE(LineReading(kLineCount, LineBand::Weak).empty());
  EXPECT_TRUE(LineDifferenceMeaning(kLineCount, "01.01.2001", "02.02.2002").empty());
}

// A difference's meaning says whose line is the stronger: it names the date of the stronger line
// and then the date of the weaker, once each, and never leaves the reader guessing with «один из
// двоих».
TEST(LineTexts, EachDifferenceNamesTheStrongerDateAndThenTheWeaker) {
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const std::string meaning = LineDifferenceMeaning(i, "15.07.1985", "20.02.2000");
    const std::size_t stronger = meaning.find("15.07.1985"), weaker = meaning.find("20.02.2000");
    ASSERT_NE(stronger, std::string::npos) << meaning;
    ASSERT_NE(weaker, std::string::npos) << meaning;
    EXPECT_LT(stronger, weaker) << meaning;
    EXPECT_EQ(meaning.find("15.07.1985", stronger + 1), std::string::npos) << meaning;
    EXPECT_EQ(meaning.find("20.02.2000", weaker + 1), std::string::npos) << meaning;
    EXPECT_EQ(meaning.find("Один из двоих"), std::string::npos) << meaning;
  }
  EXPECT_EQ(LineDifferenceMeaning(0, "15.07.1985", "20.02.2000"),
            "Тот, кто родился 15.07.1985, идёт к цели заметно упорнее, чем тот, кто родился "
            "20.02.2000; решать, что и когда делать, им лучше сообща, договариваясь, а не уступая "
            "более сильному.");
  EXPECT_EQ(LineDifferenceMeaning(1, "20.02.2000", "15.07.1985"),
            "Родившемуся 20.02.2000 нужны дом и близость, родившемуся 15.07.1985 — больше "
            "свободы, и о том, чем для двоих станет семья, лучше говорить заранее.");
}

// The readings, meanings and caveat as a native reader mended them: each phrase on the left is
// gone from every text, each on the right is found in one. The words with ё are written with it.
TEST(LineTexts, ReadAsANativeReaderMendedThem) {
  std::string all(ComparisonCaveat());
  for (std::size_t i = 0; i < kLineCount; ++i) {
    for (LineBand band : {LineBand::Weak, LineBand::Middle, LineBand::Strong}) {
      all.append(LineReading(i, band)).append("\n");
    }
    all.append(LineDifferenceMeaning(i, "01.01.2001", "02.02.2002")).append("\n");
  }
  const std::pair<std::string_view, std::string_view> mended[] = {
      {"задуманное нередко бросается", "задуманное нередко бросают на полпути"},
      {"Страсти этих людей мало волнуют", "Этих людей мало волнуют страсти:"},
      {"стоят на земле", "крепко стоят на ногах"},
      {"раскрываются только упорным трудом", "раскрываются только благодаря упорному труду"},
      {"друзьям и месту", "привязанные к своему месту"},
      {"сильнейшему", "а не уступая более сильному"},
      {"близкие для них на первом месте, ради", "на первом месте, и ради семьи"},
      {"значит мало, собственных", "значит мало, а собственных"},
      {"часто, задуманное", "Цели меняются часто, и задуманное"},
      {"другому больше свободы", " — больше свободы"},
      {"другому упорным трудом", " — упорным трудом"},
      {"другому покой", " — покой"},
      {"меньше, чаще говорить", " — чаще говорить о своём"},
      {"ее больше", "её больше"},
      {"заботы о хозяйстве лучше делить заранее",
       "как делить заботы о хозяйстве, лучше договориться заранее"},
      {"Линии квадрата читаются по традиции толкования",
       "Это толкование по традиции, а не предсказание"},
      {"идет", "идёт"},
      {"целеустремленные", "целеустремлённые"},
      {"надежные", "надёжные"},
      {"одаренные", "одарённые"},
      {"дается", "даётся"},
      {"отвлеченным", "отвлечённым"},
      {"во всем", "во всём"},
      {"о своем", "о своём"},
  };
  for (const auto& [gone, found] : mended) {
    EXPECT_EQ(all.find(gone), std::string::npos) << gone;
    EXPECT_NE(all.find(found), std::string::npos) << found;
  }
}

// The bands tell people apart: over the birth dates of 1920 to 2030 no band of any line holds
// more than 45 % of the dates, and each holds at least a fifth of them.
TEST(Lines, NoBandHoldsMostOfTheRealBirthDates) {
  std::array<std::array<int, 3>, kLineCount> counts = {};
  int dates = 0;
  ForEachValidDate(1920, 2030, [&](int day, int month, int year) {
    ++dates;
    const auto lines = SquareLines(ComputeSquare(day, month, year));
    for (std::size_t i = 0; i < kLineCount; ++i) ++counts[i][static_cast<int>(lines[i].Band)];
  });
  ASSERT_EQ(dates, 40543);
  for (std::size_t i = 0; i < kLineCount; ++i) {
    for (int band = 0; band < 3; ++band) {
      const double share = 100.0 * counts[i][band] / dates;
      EXPECT_LE(share, 45.0) << kLines[i].Name << ", band " << band;
      EXPECT_GE(share, 20.0) << kLines[i].Name << ", band " << band;
    }
  }
}

TEST(Lines, AnImpossibleDateHasOnlyWeakEmptyLines) {
  for (const LineResult& line : SquareLines(ComputeSquare(31, 4, 2000))) {
    EXPECT_EQ(line.Strength, 0);
    EXPECT_EQ(line.Band, LineBand::Weak);
  }
}

}  // namespace
}  // namespace kvadrel
