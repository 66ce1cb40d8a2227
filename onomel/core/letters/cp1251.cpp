#include "core/letters/cp1251.h"

namespace onomel {

namespace {

constexpr char kUnknown = '?';

char ToCp1251OrUnknown(std::optional<char32_t> code_point) {
  if (!code_point) return kUnknown;
  return UnicodeToCp1251(*code_point).value_or(kUnknown);
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string result;
  result.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character character = DecodeUtf8(utf8, i);
    result += ToCp1251OrUnknown(character.code_point);
    i += character.length;
  }
  return result;
}

std::string Utf16ToCp1251(std::u16string_view utf16) {
  std::string result;
  result.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      ++i;  // a pair is one character beyond U+FFFF, which cp1251 never holds
      result += kUnknown;
    } else {
      result += ToCp1251OrUnknown(unit);  // a lone surrogate has no byte either
    }
  }
  return result;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string result;
  result.reserve(cp1251.size() * 2);
  for (const char byte : cp1251) {
    const char32_t character = Cp1251ToUnicode(byte).value_or(kUnknown);
    if (character < 0x80) {
      result += static_cast<char>(character);
    } else if (character < 0x800) {
      result += static_cast<char>(0xC0 | (character >> 6));
      result += static_cast<char>(0x80 | (character & 0x3F));
    } else {
      result += static_cast<char>(0xE0 | (character >> 12));
      result += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
      result += static_cast<char>(0x80 | (character & 0x3F));
    }
  }
  return result;
}

std::u16string Cp1251ToUtf16(std::string_view cp1251) {
  std::u16string result;
  result.reserve(cp1251.size());
  for (const char byte : cp1251) {
    result += static_cast<char16_t>(Cp1251ToUnicode(byte).value_or(kUnknown));
  }
  return result;
}

}  // namespace onomel
