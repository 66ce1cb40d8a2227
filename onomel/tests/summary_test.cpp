// The summary under the profile: the strongest few qualities of a name in one Russian sentence,
// the scales on which two names sound opposite, and the sentence of every name of the dictionary,
// kept in data/summaries.txt to be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/letters/letters.h"
#include "core/perception/profile.h"
#include "core/perception/score.h"
#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

ScaleScores Neutral() {
  ScaleScores scores{};
  scores.fill(3000);
  return scores;
}

// A profile neutral but for the scales given, each with its score.
ScaleScores With(std::initializer_list<std::pair<int, int>> scores_of_scales) {
  ScaleScores scores = Neutral();
  for (const auto& [scale, score] : scores_of_scales) scores[scale] = score;
  return scores;
}

// Each quality is its pole word in the neuter, in small letters, with ё where the word has it.
TEST(QualitiesTest, AreThePoleWordsInTheNeuterWithTheirYo) {
  const struct {
    int scale;
    const char* left;
    const char* right;
  } written[] = {{0, "хорошее", "плохое"},    {4, "светлое", "тёмное"},
                 {8, "горячее", "холодное"},  {10, "красивое", "отталкивающее"},
                 {12, "лёгкое", "тяжёлое"},   {13, "весёлое", "грустное"},
                 {14, "надёжное", "опасное"}, {19, "громкое", "тихое"},
                 {23, "могучее", "хилое"},    {24, "подвижное", "медлительное"}};
  for (const auto& c : written) {
    EXPECT_EQ(Utf8(ShortVerdict(c.scale, 1000)), c.left);
    EXPECT_EQ(Utf8(ShortVerdict(c.scale, 5000)), c.right);
  }
  // Every scale's, in its place: the pole word's stem, ё read as е, and a neuter ending.
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const PoleWords poles = PoleWordsOfScale(scale);
    for (const auto& [pole, score] : {std::pair{poles.left, 1000}, std::pair{poles.right, 5000}}) {
      const auto without_yo = [](std::string text) {
        for (std::size_t yo; (yo = text.find("ё")) != std::string::npos;) {
          text.replace(yo, std::string("ё").size(), "е");
        }
        return text;
      };
      const std::string quality = without_yo(Utf8(ShortVerdict(scale, score)));
      const std::string word = without_yo(Utf8(LowCaseRus(pole).view()));
      const std::string stem = word.substr(0, word.size() - std::string("ий").size());
      EXPECT_EQ(quality.substr(0, stem.size()), stem) << word;
      const std::string ending = quality.substr(stem.size());
      EXPECT_TRUE(ending == "ое" || ending == "ее") << word << " -> " << quality;
    }
  }
}

// The sentence names the strongest qualities outside the band, four at most, the stronger of two
// alike scales only, joined as Russian joins a list, and ends in a full stop.
TEST(SummaryLineTest, NamesTheStrongestFewQualitiesInOneSentence) {
  const struct {
    const char* what;
    ScaleScores scores;
    const char* line;
  } cases[] = {
      {"one", With({{4, 4600}}), "В звучании имени Мария слышится что-то тёмное."},
      {"two, strongest first", With({{0, 2000}, {4, 4600}}),
       "В звучании имени Мария слышится что-то тёмное и хорошее."},
      {"three, the band's edges left out",
       With({{0, 1500}, {4, 4600}, {2, 2600}, {5, 2650}, {9, 3350}}),
       "В звучании имени Мария слышится что-то тёмное, хорошее и нежное."},
      {"four of six", With({{0, 1500}, {1, 1600}, {2, 1700}, {3, 1800}, {5, 1900}, {6, 2000}}),
       "В звучании имени Мария слышится что-то хорошее, большое, нежное и женственное."},
      {"медленное and медлительное: the stronger", With({{9, 4200}, {24, 4500}, {12, 4000}}),
       "В звучании имени Мария слышится что-то медлительное и тяжёлое."},
      {"весёлое and радостное, печальное and грустное", With({{13, 1500}, {18, 1900}}),
       "В звучании имени Мария слышится что-то весёлое."},
      {"сильное and могучее", With({{7, 2000}, {23, 1800}, {1, 1900}}),
       "В звучании имени Мария слышится что-то могучее и большое."},
      {"alike scales on opposite sides are both named", With({{9, 2000}, {24, 4200}}),
       "В звучании имени Мария слышится что-то медлительное и быстрое."},
      {"a fifth quality in place of an alike one",
       With({{13, 1000}, {18, 1100}, {0, 1200}, {1, 1300}, {2, 1400}, {3, 1500}}),
       "В звучании имени Мария слышится что-то весёлое, хорошее, большое и нежное."},
      {"none", Neutral(), "В звучании имени Мария ни одно качество не выделяется."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(SummaryLine(Cp("Мария"), c.scores)), c.line) << c.what;
  }
}

TEST(OppositeScalesLineTest, SaysScaleForOneAndScalesForMore) {
  const ScaleScores first = With({{4, 2000}, {0, 2000}, {11, 2000}, {2, 2000}});
  EXPECT_EQ(Utf8(OppositeScalesLine(first, With({{4, 4000}}))),
            "Имена звучат противоположно на шкале «Светлый - Тёмный».");
  EXPECT_EQ(Utf8(OppositeScalesLine(first, With({{4, 4000}, {0, 4000}}))),
            "Имена звучат противоположно на шкалах «Хороший - Плохой» и «Светлый - Тёмный».");
  EXPECT_EQ(Utf8(OppositeScalesLine(first, With({{4, 4000}, {0, 4000}, {11, 4000}}))),
            "Имена звучат противоположно на шкалах «Хороший - Плохой», «Светлый - Тёмный» и "
            "«Гладкий - Шероховатый».");
  EXPECT_EQ(Utf8(OppositeScalesLine(first, first)),
            "Ни на одной шкале имена не звучат противоположно.");
}

// The summary of every record of the dictionary, one line each, female names first, as the
// profile shows it for the record's stored stress.
std::string SummariesOfTheDictionary() {
  std::string text;
  for (const NamedTable& named : BothTables()) {
    for (int number = 1; number <= named.table.Size(); ++number) {
      const NameRecord& record = *named.table.Record(number);
      const std::string_view name = FirstWordOfName(record.Name.view());
      const std::string word(LowCaseRus(name).view());
      const std::optional<ScaleScores> scores = ScoreAllScales(word, record.Stress);
      if (!scores) {
        ADD_FAILURE() << named.what << ' ' << Utf8(name) << " has no profile";
        continue;
      }
      text += Utf8(SummaryLine(name, *scores)) + '\n';
    }
  }
  return text;
}

// Every record's sentence is one sentence of at most four qualities, never two alike ones.
TEST(SummaryLineTest, EveryRecordsSummaryIsOneSentenceOfFewQualities) {
  std::istringstream lines(SummariesOfTheDictionary());
  int count = 0;
  int with_qualities = 0;
  for (std::string line; std::getline(lines, line);) {
    ++count;
    SCOPED_TRACE(line);
    EXPECT_EQ(line.rfind("В звучании имени ", 0), 0u);
    EXPECT_EQ(line.back(), '.');
    EXPECT_EQ(std::count(line.begin(), line.end(), '.'), 1);
    const std::size_t what = line.find(" слышится что-то ");
    if (what == std::string::npos) {
      EXPECT_NE(line.find(" ни одно качество не выделяется."), std::string::npos);
      continue;
    }
    ++with_qualities;
    const std::string list = line.substr(what + std::string(" слышится что-то ").size());
    // "a", "a и b", "a, b и c", "a, b, c и d"
    const auto commas = std::count(list.begin(), list.end(), ',');
    const std::size_t joined = list.find(" и ");
    EXPECT_LE(commas, 2);
    EXPECT_EQ(joined == std::string::npos, commas == 0 && list.find(' ') == std::string::npos);
    if (commas > 0) {
      EXPECT_LT(list.find_last_of(','), joined);
    }
    const std::pair<const char*, const char*> alike[] = {
        {"медленное", "медлительное"}, {"быстрое", "подвижное"}, {"весёлое", "радостное"},
        {"грустное", "печальное"},     {"сильное", "могучее"},   {"слабое", "хилое"}};
    for (const auto& [one, other] : alike) {
      EXPECT_FALSE(list.find(one) != std::string::npos && list.find(other) != std::string::npos)
          << one << " with " << other;
    }
    for (const char* without_yo : {"легкое", "тяжелое", "веселое", "надежное", "темное"}) {
      EXPECT_EQ(list.find(without_yo), std::string::npos) << without_yo;
    }
  }
  EXPECT_EQ(count, 884);
  EXPECT_GT(with_qualities, 800);
}

// data/summaries.txt holds the sentences of every record as the profile writes them today, to be
// read as a reader meets them. When they change, the file is written anew and the test fails once,
// so that the change is seen and committed with the code.
TEST(SummaryLineTest, TheFileOfEveryRecordsSummaryIsCurrent) {
#ifndef ONOMEL_SUMMARIES_FILE
  GTEST_SKIP() << "the file is checked where the sources are at hand";
#else
  const std::string current = SummariesOfTheDictionary();
  std::string kept;
  {
    std::ifstream file(ONOMEL_SUMMARIES_FILE, std::ios::binary);
    kept.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  if (kept == current) return;
  std::ofstream(ONOMEL_SUMMARIES_FILE, std::ios::binary | std::ios::trunc) << current;
  ADD_FAILURE() << ONOMEL_SUMMARIES_FILE << " was stale and has been written anew: read it and "
                << "commit it with the change";
#endif
}

}  // namespace
}  // namespace onomel
