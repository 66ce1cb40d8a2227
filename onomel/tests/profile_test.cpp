// The profile of a name: its scores on all 25 scales and the qualities that stand out, in words
// that agree with "звучание" whatever the name.

#include "core/perception/profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/letters/letters.h"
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

// The profile of every record, with its stored stress, is the perception tab's score scale by
// scale: the same first word, lower-cased, and the same stress.
TEST(ProfileTest, EveryRecordScoresAsThePerceptionTabOnEveryScale) {
  for (const NamedTable& named : BothTables()) {
    for (int number = 1; number <= named.table.Size(); ++number) {
      const NameRecord& record = *named.table.Record(number);
      const std::string word(LowCaseRus(FirstWordOfName(record.Name.view())).view());
      const std::optional<ScaleScores> profile = ScoreAllScales(word, record.Stress);
      ASSERT_TRUE(profile) << named.what << ' ' << Utf8(word);
      for (int scale = 0; scale < kScaleCount; ++scale) {
        const std::optional<ScoreDisplay> tab = ScorePerception(word, record.Stress, scale);
        ASSERT_TRUE(tab);
        EXPECT_EQ((*profile)[scale], tab->score) << Utf8(word) << " scale " << scale;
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
