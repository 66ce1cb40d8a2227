#include "core/letters/letters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text.h"

namespace onomel {
namespace {

const std::string kCapitals = Cp("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const std::string kSmall = Cp("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");

TEST(CaseMappingTest, MapsEveryLetterBothWays) {
  EXPECT_EQ(Utf8(LowCaseRus(kCapitals).view()), Utf8(kSmall));
  EXPECT_EQ(Utf8(UpCaseRus(kSmall).view()), Utf8(kCapitals));
  EXPECT_EQ(Utf8(LowCaseRus(Cp("ЁЛКА")).view()), "ёлка");
  EXPECT_EQ(Utf8(UpCaseRus(Cp("ёж")).view()), "ЁЖ");
}

TEST(CaseMappingTest, TheCapitalsAreTheLettersLowCaseChanges) {
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    EXPECT_EQ(CapitalRus(byte), kCapitals.find(byte) != std::string::npos) << code;
  }
}

TEST(CaseMappingTest, LeavesEveryOtherByteAlone) {
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    if (kCapitals.find(byte) != std::string::npos || kSmall.find(byte) != std::string::npos) {
      continue;
    }
    SCOPED_TRACE(code);
    const std::string text(1, byte);
    EXPECT_EQ(LowCaseRus(text).view(), text);
    EXPECT_EQ(UpCaseRus(text).view(), text);
  }
  EXPECT_EQ(LowCaseRus("Anna").view(), "Anna");
  EXPECT_EQ(UpCaseRus("anna 12-!").view(), "anna 12-!");
  EXPECT_EQ(Utf8(UpCaseRus(Cp("Я")).view()), "Я");
  EXPECT_TRUE(LowCaseRus("").empty());
}

TEST(CaseMappingTest, KeepsTheLengthUpTo255Bytes) {
  const std::string long_text = Cp("Я") + std::string(299, 'a');
  const RusText lowered = LowCaseRus(long_text);
  ASSERT_EQ(lowered.size(), 255u);
  EXPECT_EQ(lowered[0], Cp("я")[0]);
  EXPECT_EQ(UpCaseRus(long_text).size(), 255u);
}

TEST(CaseMappingTest, CapitalizesTypedNames) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"иВАН", "Иван"}, {"а", "А"},       {"", ""},         {"аННА мАРИЯ", "Анна мария"},
      {"ёЖИК", "Ёжик"}, {"anna", "anna"}, {"2аНЯ", "2аня"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Utf8(CapitalizeRus(Cp(c.typed)).view()), c.shown);
  }
}

TEST(LetterClassTest, ElevenVowelsAndTwentyConsonantsInEitherCase) {
  int vowels = 0;
  int consonants = 0;
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    EXPECT_FALSE(VowelRus(byte) && ConsonantRus(byte)) << code;
    vowels += VowelRus(byte);
    consonants += ConsonantRus(byte);
  }
  EXPECT_EQ(vowels, 22);
  EXPECT_EQ(consonants, 40);

  for (const char* vowel : {"Й", "й", "Ё", "ё", "Ы", "я"})
    EXPECT_TRUE(VowelRus(Cp(vowel)[0])) << vowel;
  for (const char* other : {"Ъ", "ь", "A", " ", "-", "Щ"})
    EXPECT_FALSE(VowelRus(Cp(other)[0])) << other;
  for (const char* consonant : {"Щ", "щ", "б", "Ж"}) {
    EXPECT_TRUE(ConsonantRus(Cp(consonant)[0])) << consonant;
  }
  for (const char* other : {"й", "ъ", "Ь", "а", "Ё", "b"}) {
    EXPECT_FALSE(ConsonantRus(Cp(other)[0])) << other;
  }
}

// The classes a search reads words by, over every byte: the letters of both alphabets, their
// capitals, and the digits that words may hold too.
TEST(LetterClassTest, LettersCapitalsAndWordCharactersOfBothAlphabets) {
  const std::string latin_capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string latin_small = "abcdefghijklmnopqrstuvwxyz";
  const std::string digits = "0123456789";
  const auto holds = [](const std::string& letters, char byte) {
    return letters.find(byte) != std::string::npos;
  };
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    SCOPED_TRACE(code);
    const bool russian = holds(kCapitals, byte) || holds(kSmall, byte);
    const bool latin = holds(latin_capitals, byte) || holds(latin_small, byte);
    EXPECT_EQ(IsRussianLetter(byte), russian);
    EXPECT_EQ(IsCapitalLetter(byte), holds(kCapitals, byte) || holds(latin_capitals, byte));
    EXPECT_EQ(IsWordCharacter(byte), russian || latin || holds(digits, byte));
    char small = byte;
    if (holds(kCapitals, byte)) small = kSmall[kCapitals.find(byte)];
    if (holds(latin_capitals, byte)) small = latin_small[latin_capitals.find(byte)];
    EXPECT_EQ(LowCaseLetter(byte), small);
  }
  EXPECT_EQ(Utf8(std::string(1, kSmallYo)), "ё");
  EXPECT_EQ(Utf8(std::string(1, kSmallYe)), "е");
}

enum class Warning { kNone, kDigit, kLatin };

struct NameCheckCase {
  const char* what;
  std::string name;  // UTF-8
  std::size_t perception_word_length;
  std::uint8_t stress_before;
  bool accepted;
  Warning warning;
  std::uint8_t stress_after;
};

TEST(NameVerificationTest, VerdictWarningAndStress) {
  const NameCheckCase cases[] = {
      {"ordinary name", "Анна", 0, 0, true, Warning::kNone, 0},
      {"two-letter exception Ия", "Ия", 0, 0, true, Warning::kNone, 0},
      {"two-letter exception Ян", "Ян", 0, 0, true, Warning::kNone, 1},
      {"exception is case-sensitive", "ия", 0, 0, false, Warning::kNone, 0},
      {"other two-letter name", "Ли", 0, 0, false, Warning::kNone, 2},
      {"one letter", "Я", 0, 0, false, Warning::kNone, 1},
      {"empty name", "", 0, 0, false, Warning::kNone, 0},
      {"three letters ending doubled", "Анн", 0, 0, false, Warning::kNone, 1},
      {"doubled first letter", "Аарн", 0, 0, false, Warning::kNone, 0},
      {"doubled first letter, consonants after", "Аагр", 0, 0, false, Warning::kNone, 0},
      {"doubled first letter, both small", "аарон", 0, 0, false, Warning::kNone, 0},
      {"the one doubled name allowed", "Аарон", 0, 0, true, Warning::kNone, 0},
      {"no vowel", "Мкрт", 0, 0, false, Warning::kNone, 0},
      {"digit", "Ан2а", 0, 0, false, Warning::kDigit, 0},
      {"latin letter first", "Annaф", 0, 0, false, Warning::kLatin, 0},
      {"digit before latin", "2a", 0, 0, false, Warning::kDigit, 0},
      {"latin before digit", "ЯA2", 0, 0, false, Warning::kLatin, 0},
      {"warning leaves the stress alone", "Глеб2", 5, 0, false, Warning::kDigit, 0},
      {"single vowel fixes the stress", "Глеб", 0, 0, true, Warning::kNone, 3},
      {"two vowels keep the stress", "Анна", 0, 4, true, Warning::kNone, 4},
      {"stress is never set back to 0", "Мкрт", 0, 7, false, Warning::kNone, 7},
      {"small ё within the perception word", "Алёна", 5, 0, true, Warning::kNone, 3},
      {"ё beyond the perception word", "Алёна", 2, 0, true, Warning::kNone, 0},
      {"no perception word, no ё scan", "Алёна", 0, 0, true, Warning::kNone, 0},
      {"capital Ё marks nothing", "Ёлена", 5, 0, true, Warning::kNone, 0},
      {"last ё wins", "Сёмён", 5, 0, true, Warning::kNone, 4},
      {"ё scan stops at the name's end", "Пётр", 15, 0, true, Warning::kNone, 2},
      {"hyphen is accepted", "Анна-Мария", 0, 0, true, Warning::kNone, 0},
      {"blank is accepted", "Анна Мария", 0, 0, true, Warning::kNone, 0},
  };
  for (const NameCheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    const NameCheck check = NameVerification(Cp(c.name), c.perception_word_length);
    EXPECT_EQ(check.accepted, c.accepted);
    switch (c.warning) {
      case Warning::kNone:
        EXPECT_FALSE(check.warning.has_value());
        break;
      case Warning::kDigit:
        EXPECT_EQ(Utf8(check.warning.value_or("")), "Использование в имени цифр не допускается");
        break;
      case Warning::kLatin:
        EXPECT_EQ(Utf8(check.warning.value_or("")),
                  "Использование в имени латинских букв не допускается");
        break;
    }
    // The caller keeps the stress it knew when the letters settle none.
    const std::uint8_t stress = check.stress != 0 ? check.stress : c.stress_before;
    EXPECT_EQ(stress, c.stress_after);
  }
}

TEST(NameVerificationTest, LooksAtTheFirst255BytesOnly) {
  const std::string name = Cp("Ан") + std::string(253, Cp("н")[0]) + "2";
  const NameCheck check = NameVerification(name, 0);
  EXPECT_TRUE(check.accepted);
  EXPECT_FALSE(check.warning);
  EXPECT_EQ(check.stress, 1);
}

TEST(FirstWordOfNameTest, CutsAtTheFirstBlankAmongFifteenBytes) {
  const struct {
    const char* what;
    std::string typed;
    std::string kept;
  } cases[] = {
      {"two words", "Anna Maria", "Anna"},
      {"leading blank", " Anna", ""},
      {"one word", "Anna", "Anna"},
      {"empty", "", ""},
      {"fifteen bytes, no blank", "Aleksandrovicha", "Aleksandrovicha"},
      {"blank at the 15th byte", "Aleksandrovich X", "Aleksandrovich"},
      {"blank past the 15th byte", "Aleksandrovicha X", "Aleksandrovicha X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FirstWordOfName(c.typed), c.kept);
  }
}

}  // namespace
}  // namespace onomel
