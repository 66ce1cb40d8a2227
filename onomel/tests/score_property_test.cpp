// Every name that the name check accepts scores within the scale for every stress on a vowel and
// every scale: all names of one to three characters drawn from the 66 Russian letters and the
// hyphen, and a fixed random sample of longer names up to 15 characters.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "core/letters/letters.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "text.h"

namespace onomel {
namespace {

const std::string kAlphabet =
    Cp("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя-");

class ScoreRangeChecker {
 public:
  // Checks one name; returns false once enough failures have been reported.
  bool Check(const std::string& name) {
    if (!NameVerification(name, LowCaseRus(name).size()).accepted) return true;
    ++accepted_names_;
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (!VowelRus(name[i])) continue;
      const auto stress = static_cast<std::uint8_t>(i + 1);
      for (int scale = 0; scale < kScaleCount; ++scale) {
        ++scores_;
        const std::optional<int> score = ScoreName(name, stress, scale);
        // The ratings lie within 12..48 tenths, so a weighted mean lies within 1200..4800.
        if (!score || *score < 1200 || *score > 4800) {
          ADD_FAILURE() << Utf8(name) << " stress " << int{stress} << " scale " << scale
                        << " score " << score.value_or(-1);
          if (++failures_ >= 10) return false;
        }
      }
    }
    return true;
  }

  long accepted_names() const { return accepted_names_; }
  long scores() const { return scores_; }

 private:
  long accepted_names_ = 0;
  long scores_ = 0;
  int failures_ = 0;
};

TEST(ScorePropertyTest, EveryNameOfUpToThreeCharacters) {
  ScoreRangeChecker checker;
  std::string name;
  for (const char a : kAlphabet) {
    if (!checker.Check(std::string{a})) return;
    for (const char b : kAlphabet) {
      if (!checker.Check(std::string{a, b})) return;
      for (const char c : kAlphabet) {
        if (!checker.Check(std::string{a, b, c})) return;
      }
    }
  }
  // Guards against a check that lets nothing through, which would prove nothing.
  EXPECT_GT(checker.accepted_names(), 100'000);
  std::printf("accepted %ld names, %ld scores\n", checker.accepted_names(), checker.scores());
}

TEST(ScorePropertyTest, RandomNamesOfFourToFifteenCharacters) {
  std::mt19937 random(20240611);  // fixed seed: the same names on every run
  ScoreRangeChecker checker;
  for (int n = 0; n < 100'000; ++n) {
    std::string name(4 + random() % 12, ' ');
    for (char& c : name) c = kAlphabet[random() % kAlphabet.size()];
    if (!checker.Check(name)) return;
  }
  EXPECT_GT(checker.accepted_names(), 50'000);
  std::printf("accepted %ld names, %ld scores\n", checker.accepted_names(), checker.scores());
}

}  // namespace
}  // namespace onomel
