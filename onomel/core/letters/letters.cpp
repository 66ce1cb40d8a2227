#include "core/letters/letters.h"

#include <algorithm>
#include <array>

#include "core/letters/cp1251.h"

namespace onomel {

namespace {

constexpr char kCapitalYo = '\xA8';

constexpr char LowCase(char letter) {
  const auto code = static_cast<unsigned char>(letter);
  if (code >= 0xC0 && code <= 0xDF) return static_cast<char>(code + 0x20);
  if (letter == kCapitalYo) return kSmallYo;
  return letter;
}

constexpr char UpCase(char letter) {
  const auto code = static_cast<unsigned char>(letter);
  if (code >= 0xE0) return static_cast<char>(code - 0x20);
  if (letter == kSmallYo) return kCapitalYo;
  return letter;
}

enum class LetterClass : unsigned char { kNeither, kVowel, kConsonant };

// The class of every byte, capitals and small letters alike.
constexpr std::array<LetterClass, 256> kLetterClasses = [] {
  std::array<LetterClass, 256> classes{};
  for (const char vowel : "аеёийоуыэюя"_cp1251) {
    classes[static_cast<unsigned char>(vowel)] = LetterClass::kVowel;
    classes[static_cast<unsigned char>(UpCase(vowel))] = LetterClass::kVowel;
  }
  for (const char consonant : "бвгджзклмнпрстфхцчшщ"_cp1251) {
    classes[static_cast<unsigned char>(consonant)] = LetterClass::kConsonant;
    classes[static_cast<unsigned char>(UpCase(consonant))] = LetterClass::kConsonant;
  }
  return classes;
}();

}  // namespace

RusText LowCaseRus(std::string_view text) {
  RusText result(text);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = LowCase(result[i]);
  return result;
}

RusText UpCaseRus(std::string_view text) {
  RusText result(text);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = UpCase(result[i]);
  return result;
}

bool CapitalRus(char letter) { return LowCase(letter) != letter; }

RusText CapitalizeRus(std::string_view text) {
  RusText result = LowCaseRus(text);
  if (!result.empty()) result[0] = UpCase(result[0]);
  return result;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsRussianLetter(char c) {
  return static_cast<unsigned char>(c) >= 0xC0 || c == kCapitalYo || c == kSmallYo;
}

bool IsCapitalLetter(char c) { return CapitalRus(c) || (c >= 'A' && c <= 'Z'); }

bool IsWordCharacter(char c) { return IsRussianLetter(c) || IsLatinLetter(c) || IsDigit(c); }

char LowCaseLetter(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return LowCase(c);
}

std::string_view FirstWordOfName(std::string_view name) {
  const std::size_t blank = name.substr(0, kNameLength).find(' ');
  return blank == std::string_view::npos ? name : name.substr(0, blank);
}

bool VowelRus(char letter) {
  return kLetterClasses[static_cast<unsigned char>(letter)] == LetterClass::kVowel;
}

bool ConsonantRus(char letter) {
  return kLetterClasses[static_cast<unsigned char>(letter)] == LetterClass::kConsonant;
}

NameCheck NameVerification(std::string_view name_text, std::size_t perception_word_length) {
  const RusText name(name_text);

  std::size_t vowel_count = 0;
  std::size_t last_vowel = 0;  // 1-based
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsDigit(name[i])) {
      return {false, "Использование в имени цифр не допускается"_cp1251};
    }
    if (IsLatinLetter(name[i])) {
      return {false, "Использование в имени латинских букв не допускается"_cp1251};
    }
    if (VowelRus(name[i])) {
      ++vowel_count;
      last_vowel = i + 1;
    }
  }

  // The stress falls on ё (the small one; the last within the length of the perception word
  // wins), else on the only vowel. Positions fit the byte: a name holds at most 255 bytes.
  NameCheck check;
  if (vowel_count == 1) check.stress = static_cast<std::uint8_t>(last_vowel);
  const std::size_t yo_range = std::min(perception_word_length, name.size());
  for (std::size_t i = 0; i < yo_range; ++i) {
    if (name[i] == kSmallYo) {
      check.stress = static_cast<std::uint8_t>(i + 1);
    }
  }

  check.accepted = !(name.size() < 3 && name != "Ия"_cp1251 && name != "Ян"_cp1251) &&
                   !(name.size() == 3 && name[1] == name[2]) &&
                   !(name[1] == LowCase(name[0]) && name != "Аарон"_cp1251) && vowel_count != 0;
  return check;
}

}  // namespace onomel
