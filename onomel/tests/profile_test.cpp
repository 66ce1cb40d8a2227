// The profile of a name: its scores on all 25 scales and the qualities that stand out, in words
// that agree with "звучание" whatever the name.

#include "core/perception/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/letters/letters.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

ScaleScores Neutral() {
  ScaleScores scores{};
  scores.fill(3000);
  return scores;
}

// The score recomputed letter by letter from the sound tables, as the rule of the score reads:
// a consonant is read soft before е и ь ю я, the stressed letter as stressed; a letter whose
// variant the tables do not hold takes the other variant's values, and one they hold in neither
// (ъ, ь, the hyphen) counts for nothing. Each sound weighs F × 100 div its frequency, F the largest
// frequency of the word; the first letter's weight is multiplied by 4 and the stressed letter's
// by 2. The score is S × 100 div W, W the sum of the weights and S that of coefficient × weight.
struct Recomputed {
  std::vector<unsigned> weights;  // of the letters with a sound, in word order
  unsigned weight_sum = 0;        // W
  unsigned weighted_sum = 0;      // S
  int score = 0;
};

std::optional<Recomputed> Recompute(const std::string& word, std::size_t stress, int scale) {
  struct Heard {
    unsigned coefficient;
    unsigned frequency;
    bool first;
    bool stressed;
  };
  const std::string softening = Cp("еиьюя");
  std::vector<Heard> heard;
  for (std::size_t position = 1; position <= word.size(); ++position) {
    const char letter = word[position - 1];
    const bool stressed = position == stress;
    const bool before_softening =
        position < word.size() && softening.find(word[position]) != std::string::npos;
    const bool variant = stressed || (ConsonantRus(letter) && before_softening);
    std::optional<std::uint8_t> frequency = GetFrequency(letter, variant);
    if (!frequency) frequency = GetFrequency(letter, !variant);
    std::optional<std::uint8_t> coefficient = GetCoefficient(letter, variant, scale);
    if (!coefficient) coefficient = GetCoefficient(letter, !variant, scale);
    if (!frequency || !coefficient) continue;
    heard.push_back({*coefficient, *frequency, position == 1, stressed});
  }
  if (heard.empty()) return std::nullopt;

  unsigned largest = 0;
  for (const Heard& sound : heard) largest = std::max(largest, sound.frequency);
  Recomputed result;
  for (const Heard& sound : heard) {
    unsigned weight = largest * 100 / sound.frequency;
    if (sound.first) weight *= 4;
    if (sound.stressed) weight *= 2;
    result.weights.push_back(weight);
    result.weight_sum += weight;
    result.weighted_sum += sound.coefficient * weight;
  }
  result.score = static_cast<int>(result.weighted_sum * 100 / result.weight_sum);
  return result;
}

// The worked scores of the perception tab, each on its scale, with the weights and sums where they
// are worked out too: the profile gives them, and so does the recomputation the next tests check
// the profile against.
TEST(ProfileTest, WorkedScoresOnTheirScales) {
  const struct {
    const char* word;
    std::uint8_t stress;
    int scale;
    int score;
    std::vector<unsigned> weights;  // empty where not worked out
    unsigned weight_sum;
    unsigned weighted_sum;
  } cases[] = {
      {"анна", 1, 0, 1684, {848, 122, 122, 100}, 1192, 20076},
      {"мария", 4, 0, 2106, {784, 100, 350, 752, 376}, 2362, 49752},
      {"пётр", 2, 0, 2903, {}, 0, 0},
      {"глеб", 3, 0, 2774, {}, 0, 0},
      {"иван", 3, 5, 2626, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const std::optional<ScaleScores> profile = ScoreAllScales(Cp(c.word), c.stress);
    ASSERT_TRUE(profile);
    EXPECT_EQ((*profile)[c.scale], c.score);

    const std::optional<Recomputed> recomputed = Recompute(Cp(c.word), c.stress, c.scale);
    ASSERT_TRUE(recomputed);
    EXPECT_EQ(recomputed->score, c.score);
    if (c.weights.empty()) continue;
    EXPECT_EQ(recomputed->weights, c.weights);
    EXPECT_EQ(recomputed->weight_sum, c.weight_sum);
    EXPECT_EQ(recomputed->weighted_sum, c.weighted_sum);
  }
}

// The profile of every record, with its stored stress, is the score the rule gives on every
// scale, and the perception tab shows the same score.
TEST(ProfileTest, EveryRecordScoresAsTheRuleReadsItOnEveryScale) {
  for (const NamedTable& named : BothTables()) {
    for (int number = 1; number <= named.table.Size(); ++number) {
      const NameRecord& record = *named.table.Record(number);
      const std::string word(LowCaseRus(FirstWordOfName(record.Name.view())).view());
      const std::optional<ScaleScores> profile = ScoreAllScales(word, record.Stress);
      ASSERT_TRUE(profile) << named.what << ' ' << Utf8(word);
      for (int scale = 0; scale < kScaleCount; ++scale) {
        const std::optional<Recomputed> recomputed = Recompute(word, record.Stress, scale);
        ASSERT_TRUE(recomputed);
        EXPECT_EQ((*profile)[scale], recomputed->score) << Utf8(word) << " scale " << scale;
        const std::optional<ScoreDisplay> tab = ScorePerception(word, record.Stress, scale);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->score, recomputed->score) << Utf8(word) << " scale " << scale;
      }
    }
  }
}

// Words with the letters the tables hold in one variant only or in none, with the stress on every
// letter, on none and past the word: a soft ж ц ч ш щ, a stressed й, an unstressed ё, ъ, ь and
// the hyphen.
TEST(ProfileTest, LettersMissingFromTheTablesScoreAsTheRuleReadsThem) {
  for (const char* utf8 : {"жизель", "цецилия", "чюрлёнис", "щедрина", "шишкин", "майя", "йорген",
                           "объект", "дарья", "анна-мария", "ёлка", "льюис"}) {
    const std::string word = Cp(utf8);
    for (std::size_t stress = 0; stress <= word.size() + 1; ++stress) {
      const auto stress_byte = static_cast<std::uint8_t>(stress);
      const std::optional<ScaleScores> profile = ScoreAllScales(word, stress_byte);
      ASSERT_TRUE(profile) << utf8;
      for (int scale = 0; scale < kScaleCount; ++scale) {
        const std::optional<Recomputed> recomputed = Recompute(word, stress, scale);
        ASSERT_TRUE(recomputed);
        EXPECT_EQ((*profile)[scale], recomputed->score)
            << utf8 << " stress " << stress << " scale " << scale;
      }
    }
  }
}

TEST(ProfileTest, AWordWithoutSoundHasNoProfile) {
  EXPECT_FALSE(ScoreAllScales("", 0));
  EXPECT_FALSE(ScoreAllScales(Cp("ъь-"), 1));
}

// The side of the band agrees with the verdict the perception tab shows, at the band's edges.
TEST(ProfileTest, TheSideOfAScoreIsTheSideTheVerdictNames) {
  const struct {
    int score;
    Side side;
  } cases[] = {{1000, Side::Left},    {2649, Side::Left},    {2650, Side::Neutral},
               {3000, Side::Neutral}, {3350, Side::Neutral}, {3351, Side::Right},
               {5000, Side::Right}};
  for (const auto& c : cases) {
    EXPECT_EQ(SideOfScore(c.score), c.side) << c.score;
    const std::string verdict = DisplayScore(c.score, kScaleItems[0]).verdict;
    const std::string pole = PrevailingPole(0, c.score);
    if (c.side == Side::Neutral) {
      EXPECT_EQ(Utf8(verdict), "Оценка нейтральная");
      EXPECT_EQ(pole, "");
    } else {
      EXPECT_NE(verdict.find(pole + (c.side == Side::Left ? " \"" : "\"")), std::string::npos)
          << Utf8(verdict);
    }
  }
}

// Pole words lose the blanks around the hyphen, also where the item has none or ends in one.
TEST(ProfileTest, PoleWordsAreTrimmed) {
  const struct {
    int scale;
    const char* left;
    const char* right;
  } cases[] = {{0, "Хороший", "Плохой"},
               {3, "Женственный", "Мужественный"},
               {8, "Горячий", "Холодный"},
               {10, "Красивый", "Отталкивающий"}};
  for (const auto& c : cases) {
    const PoleWords poles = PoleWordsOfScale(c.scale);
    EXPECT_EQ(Utf8(poles.left), c.left);
    EXPECT_EQ(Utf8(poles.right), c.right);
  }
}

TEST(ProfileTest, ScaleNamesHaveOneBlankEachSideOfTheHyphen) {
  EXPECT_EQ(Utf8(ScaleName(0)), "Хороший - Плохой");
  EXPECT_EQ(Utf8(ScaleName(3)), "Женственный - Мужественный");
  EXPECT_EQ(Utf8(ScaleName(8)), "Горячий - Холодный");
}

TEST(ProfileTest, StrengthOrderIsDistanceFromTheMiddleWithTiesInScaleOrder) {
  ScaleScores scores = Neutral();
  scores[7] = 3200;
  scores[2] = 1500;
  scores[4] = 4500;
  scores[9] = 2800;
  const std::array<int, kScaleCount> order = ScalesByStrength(scores);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{2, 4, 7, 9, 0}));
  // every scale once
  std::array<int, kScaleCount> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int scale = 0; scale < kScaleCount; ++scale) EXPECT_EQ(sorted[scale], scale);
}

TEST(ProfileTest, TheSummaryNamesOnlyQualitiesOutsideTheBandStrongestFirst) {
  ScaleScores scores = Neutral();
  scores[0] = 1500;  // хороший, 1.5 from the middle
  scores[4] = 4600;  // тёмный, 1.6
  scores[2] = 2600;  // нежный, just outside
  scores[5] = 2650;  // inside the band: not named
  scores[9] = 3350;  // inside the band: not named
  EXPECT_EQ(Utf8(SummaryLine(Cp("Мария"), scores)),
            "В звучании имени Мария слышится что-то тёмное, хорошее и нежное.");
  EXPECT_EQ(Utf8(SummaryLine(Cp("Денис"), Neutral())),
            "В звучании имени Денис ни одно качество не выделяется.");
}

TEST(ProfileTest, ScoresAndShortVerdictsAsTheTableShowsThem) {
  EXPECT_EQ(ScoreText(1684), "1.684");
  EXPECT_EQ(ScoreText(3050), "3.050");
  EXPECT_EQ(ScoreText(5000), "5.000");
  EXPECT_EQ(Utf8(ShortVerdict(4, 3000)), "нейтральное");
  // Every ending of the pole words: -ый, -ой, -ий after г к х, after ж ч ш щ, and soft.
  const struct {
    int scale;
    int score;
    const char* verdict;
  } cases[] = {{4, 2000, "светлое"},        {4, 4000, "тёмное"},    {0, 4000, "плохое"},
               {1, 2000, "большое"},        {1, 4000, "маленькое"}, {19, 4000, "тихое"},
               {0, 2000, "хорошее"},        {8, 2000, "горячее"},   {23, 2000, "могучее"},
               {10, 4000, "отталкивающее"}, {22, 4000, "злое"},     {3, 4000, "мужественное"}};
  for (const auto& c : cases) EXPECT_EQ(Utf8(ShortVerdict(c.scale, c.score)), c.verdict);
}

// Opposite means one name on each side of the band; a neutral score opposes nothing.
TEST(ProfileTest, OppositeScalesAreThoseWithOneNameOnEachSideOfTheBand) {
  ScaleScores first = Neutral();
  ScaleScores second = Neutral();
  first[1] = 2000, second[1] = 4000;  // opposite
  first[2] = 4000, second[2] = 2600;  // opposite
  first[3] = 2000, second[3] = 2600;  // same side
  first[5] = 2000, second[5] = 3350;  // one neutral
  first[24] = 3351, second[24] = 2649;
  EXPECT_EQ(OppositeScales(first, second), (std::vector<int>{1, 2, 24}));
  EXPECT_EQ(OppositeScales(second, first), (std::vector<int>{1, 2, 24}));
  EXPECT_EQ(Utf8(OppositeScalesLine(first, second)),
            "Имена звучат противоположно на шкалах «Большой - Маленький», «Нежный - Грубый» и "
            "«Подвижный - Медлительный».");
  EXPECT_EQ(Utf8(OppositeScalesLine(first, first)),
            "Ни на одной шкале имена не звучат противоположно.");
}

}  // namespace
}  // namespace onomel
