#pragma once

// The Windows-1251 code page (cp1251) in which Onomel keeps every name and text, and its
// conversion from and to the UTF-8 and UTF-16 of the rest of the world. A character that cp1251
// cannot hold (an emoji, a Latin-extended or CJK letter, a lone surrogate, a broken UTF-8
// sequence) becomes one '?', as a single-byte Windows program would receive it.
//
// Constant texts of the program are written in UTF-8 and turned into cp1251 bytes at compile
// time by the literal suffix _cp1251: "Анна"_cp1251 is a std::string_view of four bytes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace onomel {

// The Unicode characters of the cp1251 bytes 0x80 to 0xBF; 0 marks 0x98, which has none.
// Bytes below 0x80 are ASCII, and 0xC0-0xFF are А-я, U+0410-U+044F, in order.
inline constexpr std::array<char16_t, 64> kCp1251From0x80 = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',  // 80
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',  // 88
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',  // 90
    0,         u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',  // 98
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',  // A0
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',  // A8
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',  // B0
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',  // B8
};

// The Unicode character of a cp1251 byte; nullopt for 0x98, the one byte without a character.
constexpr std::optional<char32_t> Cp1251ToUnicode(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < 0x80) return code;
  if (code >= 0xC0) return 0x0410 + (code - 0xC0);
  const char16_t character = kCp1251From0x80[code - 0x80];
  if (character == 0) return std::nullopt;
  return character;
}

// The cp1251 byte of a Unicode character; nullopt when cp1251 has none.
constexpr std::optional<char> UnicodeToCp1251(char32_t character) {
  if (character < 0x80) return static_cast<char>(character);
  if (character >= 0x0410 && character <= 0x044F)
    return static_cast<char>(0xC0 + (character - 0x0410));
  if (character > 0xFFFF) return std::nullopt;
  const auto* found = std::find(kCp1251From0x80.begin(), kCp1251From0x80.end(), character);
  if (found == kCp1251From0x80.end()) return std::nullopt;
  return static_cast<char>(0x80 + (found - kCp1251From0x80.begin()));
}

// One character read from UTF-8 text: its code point (nullopt when the bytes encode none) and
// the number of bytes it takes (at least 1).
struct Utf8Character {
  std::optional<char32_t> code_point;
  std::size_t length = 1;
};

// Reads the character that starts at text[position] (position < text.size()). A lead byte
// and the continuation bytes that follow it, up to the length the lead byte announces, count as
// one character; it has no code point when it is cut short or encodes an overlong form, a
// surrogate or a value above U+10FFFF. A continuation byte without a lead byte, and the bytes
// 0xF8-0xFF, are one character each without a code point.
constexpr Utf8Character DecodeUtf8(std::string_view text, std::size_t position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;  // the smallest value that needs this many bytes
  if (lead >= 0xC0 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1Fu;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0Fu;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF7) {
    length = 4;
    value = lead & 0x07u;
    smallest = 0x10000;
  } else {
    return {std::nullopt, 1};
  }
  std::size_t read = 1;
  for (; read < length && position + read < text.size(); ++read) {
    const auto next = static_cast<unsigned char>(text[position + read]);
    if ((next & 0xC0u) != 0x80) break;
    value = (value << 6) | (next & 0x3Fu);
  }
  const bool encodes_character = read == length && value >= smallest && value <= 0x10FFFF &&
                                 !(value >= 0xD800 && value <= 0xDFFF);
  if (!encodes_character) return {std::nullopt, read};
  return {value, read};
}

std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);
std::string Utf16ToCp1251(std::u16string_view utf16);
std::u16string Cp1251ToUtf16(std::string_view cp1251);

// The literal suffix _cp1251: the UTF-8 text of a string literal as cp1251 bytes, converted
// while compiling; a character that cp1251 cannot hold stops the compilation.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) { std::copy_n(text, N, bytes); }
  consteval std::string_view view() const { return {bytes, N - 1}; }
};

template <Utf8Literal Text>
consteval std::size_t Cp1251LiteralLength() {
  std::size_t length = 0;
  for (std::size_t i = 0; i < Text.view().size(); i += DecodeUtf8(Text.view(), i).length) ++length;
  return length;
}

template <Utf8Literal Text>
inline constexpr auto kCp1251Literal = [] {
  std::array<char, Cp1251LiteralLength<Text>()> bytes{};
  std::size_t length = 0;
  for (std::size_t i = 0; i < Text.view().size();) {
    const Utf8Character character = DecodeUtf8(Text.view(), i);
    const std::optional<char> byte =
        character.code_point ? UnicodeToCp1251(*character.code_point) : std::nullopt;
    if (!byte) throw "this character has no cp1251 byte";
    bytes[length++] = *byte;
    i += character.length;
  }
  return bytes;
}();

template <Utf8Literal Text>
consteval std::string_view operator""_cp1251() {
  return {kCp1251Literal<Text>.data(), kCp1251Literal<Text>.size()};
}

}  // namespace onomel
