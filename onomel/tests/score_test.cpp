#include "core/perception/score.h"

#include <gtest/gtest.h>

#include <string>

#include "core/perception/soundtables.h"
#include "text.h"

namespace onomel {
namespace {

char Letter(const char* utf8) { return Cp(utf8)[0]; }

struct WorkedScore {
  const char* name;  // UTF-8
  std::uint8_t stress;
  int scale;
  int score;
  const char* mark_hint;
  const char* verdict;
};

TEST(ScorePerceptionTest, WorkedNames) {
  const WorkedScore cases[] = {
      {"Анна", 1, 0, 1684, "Оценка: 1.684", "Преобладание признака \"Хороший \""},
      {"Мария", 4, 0, 2106, "Оценка: 2.106", "Преобладание признака \"Хороший \""},
      {"Пётр", 2, 0, 2903, "Оценка: 2.903", "Оценка нейтральная"},
      {"Глеб", 3, 0, 2774, "Оценка: 2.774", "Оценка нейтральная"},
      {"Иван", 3, 5, 2626, "Оценка: 2.626", "Преобладание признака \"Активный \""},
      {"анна", 1, 0, 1684, "Оценка: 1.684", "Преобладание признака \"Хороший \""},
  };
  for (const WorkedScore& c : cases) {
    SCOPED_TRACE(c.name);
    const auto display = ScorePerception(Cp(c.name), c.stress, c.scale);
    ASSERT_TRUE(display.has_value());
    EXPECT_EQ(display->score, c.score);
    EXPECT_EQ(Utf8(display->mark_hint), c.mark_hint);
    EXPECT_EQ(Utf8(display->verdict), c.verdict);
  }
}

TEST(DisplayScoreTest, ThresholdsOfTheVerdict) {
  const std::string item = Cp("Хороший - Плохой");
  const struct {
    int score;
    const char* verdict;
  } cases[] = {
      {2649, "Преобладание признака \"Хороший \""},
      {2650, "Оценка нейтральная"},
      {3350, "Оценка нейтральная"},
      {3351, "Преобладание признака \" Плохой\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(DisplayScore(c.score, item).verdict), c.verdict) << c.score;
  }
}

TEST(DisplayScoreTest, HintAtTheEndsAndInBetween) {
  const struct {
    int score;
    const char* hint;
  } cases[] = {
      {1000, "Оценка: 1.000"}, {1005, "Оценка: 1.005"}, {1010, "Оценка: 1.010"},
      {2050, "Оценка: 2.050"}, {4999, "Оценка: 4.999"}, {5000, "Оценка: 5.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    const ScoreDisplay display = DisplayScore(c.score, kScaleItems[0]);
    EXPECT_EQ(Utf8(display.mark_hint), c.hint);
  }
}

TEST(PolesOfScaleTest, CutAtTheFirstHyphenWithBlanksKept) {
  const struct {
    const char* what;
    std::string item;   // cp1251
    std::string left;   // UTF-8
    std::string right;  // UTF-8
  } cases[] = {
      {"blanks around the hyphen", std::string(kScaleItems[0]), "Хороший ", " Плохой"},
      {"no blanks", std::string(kScaleItems[3]), "Женственный", "Мужественный"},
      {"trailing blank", std::string(kScaleItems[8]), "Горячий ", " Холодный "},
      {"trailing blank, long", std::string(kScaleItems[10]), "Красивый ", " Отталкивающий "},
      {"no blanks, last item", std::string(kScaleItems[24]), "Подвижный", "Медлительный"},
      {"second hyphen stays right", Cp("А-Б-В"), "А", "Б-В"},
      {"no hyphen", Cp("Нейтральный"), "", "Нейтральный"},
      {"hyphen past 50 bytes", std::string(50, 'x') + "-y", "", std::string(50, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScalePoles poles = PolesOfScale(c.item);
    EXPECT_EQ(Utf8(poles.left), c.left);
    EXPECT_EQ(Utf8(poles.right), c.right);
  }
}

TEST(ScaleItemsTest, TwentyFiveItemsEachWithAHyphen) {
  ASSERT_EQ(kScaleItems.size(), 25u);
  for (const std::string_view item : kScaleItems) {
    EXPECT_NE(item.find('-'), std::string_view::npos) << Utf8(item);
    EXPECT_LE(item.size(), 50u) << Utf8(item);
  }
  EXPECT_EQ(Utf8(kScaleItems[5]), "Активный - Пассивный");
  EXPECT_EQ(Utf8(kScaleItems[15]), "Величественный-Низменный");
  EXPECT_EQ(Utf8(kScaleItems[22]), "Добрый - Злой");
}

TEST(SoundOfLetterTest, VariantsMissingFromTheTablesTakeTheOtherOne) {
  for (int scale = 0; scale < kScaleCount; ++scale) {
    SCOPED_TRACE(scale);
    for (const char* hard_only : {"ж", "ц", "ч", "ш", "щ"}) {
      const auto soft = SoundOfLetter(Letter(hard_only), true, scale);
      const auto hard = SoundOfLetter(Letter(hard_only), false, scale);
      ASSERT_TRUE(soft && hard) << hard_only;
      EXPECT_EQ(soft->coefficient, hard->coefficient) << hard_only;
      EXPECT_EQ(soft->frequency, hard->frequency) << hard_only;
    }
  }
  const auto stressed_short_i = SoundOfLetter(Letter("й"), true, 0);
  ASSERT_TRUE(stressed_short_i);
  EXPECT_EQ(stressed_short_i->frequency, 13);
  EXPECT_EQ(stressed_short_i->coefficient, 29);

  const auto unstressed_yo = SoundOfLetter(Letter("ё"), false, 0);
  ASSERT_TRUE(unstressed_yo);
  EXPECT_EQ(unstressed_yo->frequency, 10);
  EXPECT_EQ(unstressed_yo->coefficient, 23);
}

TEST(SoundOfLetterTest, SignsAndNonLettersHaveNoSound) {
  for (const char* none : {"ъ", "ь", "-", " ", "Ъ", "А", "a", "№"}) {
    for (const bool variant : {false, true}) {
      EXPECT_FALSE(SoundOfLetter(Letter(none), variant, 0).has_value()) << none;
    }
  }
}

TEST(ScoreNameTest, HyphenAndSoftSignAddNothingButSoftness) {
  for (int scale = 0; scale < kScaleCount; ++scale) {
    SCOPED_TRACE(scale);
    EXPECT_EQ(ScoreName(Cp("Анна-Мария"), 1, scale), ScoreName(Cp("АннаМария"), 1, scale));
    // л is soft before ь and before я alike.
    EXPECT_EQ(ScoreName(Cp("Ильяс"), 1, scale), ScoreName(Cp("Иляс"), 1, scale));
    EXPECT_NE(ScoreName(Cp("Игорь"), 1, scale), ScoreName(Cp("Игор"), 1, scale));
  }
}

TEST(ScoreNameTest, StressOutsideTheWordStressesNothing) {
  // а н н а unstressed: weights 400, 122, 122, 100; W 744; S 13356.
  for (const std::uint8_t stress : {0, 5, 15, 255}) {
    EXPECT_EQ(ScoreName(Cp("Анна"), stress, 0), 1795) << int{stress};
  }
}

TEST(ScoreNameTest, ScoresTheFirstFifteenBytes) {
  const std::string fifteen = Cp("Александровична");
  ASSERT_EQ(fifteen.size(), 15u);
  EXPECT_EQ(ScoreName(fifteen + Cp("ааааа"), 10, 3), ScoreName(fifteen, 10, 3));
  // The last of the fifteen letters has no next letter, so a consonant there stays hard.
  EXPECT_EQ(ScoreName(Cp("Бвгджзклмнпрстл") + Cp("я"), 0, 0),
            ScoreName(Cp("Бвгджзклмнпрстл"), 0, 0));
}

TEST(ScoreNameTest, NothingToScore) {
  EXPECT_FALSE(ScoreName("", 0, 0).has_value());
  EXPECT_FALSE(ScoreName(Cp("-ъь-"), 1, 0).has_value());
  EXPECT_FALSE(ScoreName(Cp("Анна"), 1, -1).has_value());
  EXPECT_FALSE(ScoreName(Cp("Анна"), 1, 25).has_value());
  EXPECT_FALSE(ScorePerception(Cp("Анна"), 1, 25).has_value());
}

}  // namespace
}  // namespace onomel
