#include "core/perception/soundtables.h"

#include <gtest/gtest.h>

#include <string>

#include "text.h"

namespace onomel {
namespace {

char Letter(const char* utf8) { return Cp(utf8)[0]; }

const std::string kSmallLetters = Cp("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");

// The small letters for which a lookup finds nothing.
template <typename Lookup>
std::string LettersWithoutEntry(Lookup lookup) {
  std::string missing;
  for (const char letter : kSmallLetters) {
    if (!lookup(letter)) missing += letter;
  }
  return Utf8(missing);
}

TEST(SoundTablesTest, LettersWithoutEntry) {
  EXPECT_EQ(LettersWithoutEntry([](char c) { return GetFrequency(c, false); }), "ёъь");
  EXPECT_EQ(LettersWithoutEntry([](char c) { return GetFrequency(c, true); }), "жйцчшщъь");
  for (int scale = 0; scale < kScaleCount; ++scale) {
    SCOPED_TRACE(scale);
    EXPECT_EQ(LettersWithoutEntry([=](char c) { return GetCoefficient(c, false, scale); }), "ъь");
    EXPECT_EQ(LettersWithoutEntry([=](char c) { return GetCoefficient(c, true, scale); }),
              "жцчшщъь");
  }
}

TEST(SoundTablesTest, OnlySmallLettersHaveEntries) {
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    if (kSmallLetters.find(byte) != std::string::npos) continue;
    SCOPED_TRACE(code);
    for (const bool variant : {false, true}) {
      EXPECT_FALSE(GetFrequency(byte, variant).has_value());
      EXPECT_FALSE(GetCoefficient(byte, variant, 0).has_value());
    }
  }
  EXPECT_FALSE(GetCoefficient(Letter("А"), true, 0).has_value());
  EXPECT_FALSE(GetCoefficient(Letter("Ф"), false, 0).has_value());
}

TEST(SoundTablesTest, ValuesStayInTheirRanges) {
  for (const char letter : kSmallLetters) {
    for (const bool variant : {false, true}) {
      if (const auto frequency = GetFrequency(letter, variant)) {
        EXPECT_GE(*frequency, 1);
        EXPECT_LE(*frequency, 67);
      }
      for (int scale = 0; scale < kScaleCount; ++scale) {
        if (const auto coefficient = GetCoefficient(letter, variant, scale)) {
          EXPECT_GE(*coefficient, 12) << Utf8(std::string(1, letter)) << " " << scale;
          EXPECT_LE(*coefficient, 48) << Utf8(std::string(1, letter)) << " " << scale;
        }
      }
    }
  }
}

TEST(SoundTablesTest, NotableFrequencies) {
  const struct {
    const char* letter;
    bool soft_or_stressed;
    int frequency;
  } cases[] = {
      {"о", false, 67}, {"ф", true, 1},  {"х", true, 1},  {"э", true, 1},   {"ф", false, 2},
      {"а", false, 49}, {"а", true, 46}, {"ё", true, 10}, {"т", false, 55}, {"я", true, 11},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetFrequency(Letter(c.letter), c.soft_or_stressed), c.frequency)
        << c.letter << " " << c.soft_or_stressed;
  }
}

TEST(SoundTablesTest, NotableCoefficients) {
  const struct {
    const char* what;
    const char* letter;
    bool soft_or_stressed;
    int scale;
    int coefficient;
  } cases[] = {
      {"vowel, unstressed", "а", false, 0, 15},
      {"vowel, stressed", "а", true, 0, 15},
      {"ы", "ы", false, 0, 36},
      {"hard л", "л", false, 0, 21},
      {"soft л", "л", true, 0, 18},
      {"hard с", "с", false, 0, 36},
      {"soft с", "с", true, 0, 38},
      {"hard с on scale 7", "с", false, 7, 31},
      {"hard с on scale 8", "с", false, 8, 33},
      {"hard с on the last scale", "с", false, 24, 35},
      {"й as a vowel", "й", false, 0, 29},
      {"й stressed", "й", true, 0, 29},
      {"first hard column", "п", false, 0, 35},
      {"last hard column", "ж", false, 24, 32},
      {"first soft column", "д", true, 0, 28},
      {"last soft column", "э", true, 24, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GetCoefficient(Letter(c.letter), c.soft_or_stressed, c.scale), c.coefficient);
  }
}

TEST(SoundTablesTest, ScaleOutsideTheListFindsNothing) {
  for (const int scale : {-1, 25, 255}) {
    EXPECT_FALSE(GetCoefficient(Letter("а"), false, scale).has_value()) << scale;
    EXPECT_FALSE(GetCoefficient(Letter("б"), false, scale).has_value()) << scale;
  }
}

}  // namespace
}  // namespace onomel
