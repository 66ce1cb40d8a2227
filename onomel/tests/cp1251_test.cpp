#include "core/letters/cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace onomel {
namespace {

using namespace std::string_literals;

static_assert("Ёё"_cp1251 == "\xA8\xB8");
static_assert("Анна"_cp1251 == "\xC0\xED\xED\xE0");
static_assert(""_cp1251.empty());

struct Utf8Case {
  const char* what;
  std::string utf8;
  std::string cp1251;
};

TEST(Cp1251Test, Utf8In) {
  const Utf8Case cases[] = {
      {"ascii stays", "Anna-1 .", "Anna-1 ."},
      {"nul byte stays", "a\0b"s, "a\0b"s},
      {"first and last letters", "АЯая", "\xC0\xDF\xE0\xFF"},
      {"yo outside the block", "Ёё", "\xA8\xB8"},
      {"symbols of 0x80-0xBF", "€№«»—\u00A0", "\x88\xB9\xAB\xBB\x97\xA0"},
      {"emoji between letters", "А😀Б", "\xC0?\xC1"},
      {"latin extended", "Łódź", "??d?"},
      {"cjk", "名前", "??"},
      {"encoded surrogate", "\xED\xA0\x80", "?"},
      {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", "??"},
      {"overlong slash is not a slash", "\xC0\xAF", "?"},
      {"overlong nul", "\xE0\x80\x80", "?"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "?"},
      {"cut short before ascii",
       "\xE2\x82"
       "A",
       "?A"},
      {"cut short at the end", "\xD0\xAF\xD0", "\xDF?"},
      {"stray continuation bytes", "\x80\xBF", "??"},
      {"bytes that start nothing",
       "\xF8\xFF"
       "a",
       "??a"},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
  }
}

struct Utf16Case {
  const char* what;
  std::u16string utf16;
  std::string cp1251;
};

TEST(Cp1251Test, Utf16In) {
  const Utf16Case cases[] = {
      {"letters and symbols", u"Анна №1",
       "\xC0\xED\xED\xE0 \xB9"
       "1"},
      {"surrogate pair is one character", u"А😀", "\xC0?"},
      {"lone high surrogate at the end", u"А\xD800", "\xC0?"},
      {"lone high surrogate before a letter", u"\xD800Я", "?\xDF"},
      {"lone low surrogate", u"\xDC00\xDC00", "??"},
      {"reversed pair", u"\xDC00\xD800", "??"},
      {"character without a byte", u"Ā\xFFFF", "??"},
  };
  for (const Utf16Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf16ToCp1251(c.utf16), c.cp1251);
  }
}

TEST(Cp1251Test, EveryByteButUnassignedOneRoundTrips) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const std::string byte(1, static_cast<char>(code));
    if (code == 0x98) {
      EXPECT_EQ(Cp1251ToUtf8(byte), "?");
      EXPECT_EQ(Cp1251ToUtf16(byte), u"?");
      continue;
    }
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte);
    EXPECT_EQ(Utf16ToCp1251(Cp1251ToUtf16(byte)), byte);
  }
}

TEST(Cp1251Test, OutGivesTheUnicodeCharacters) {
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\x88\xB9\x97\xAD"), "АяЁё€№—\u00AD");
  EXPECT_EQ(Cp1251ToUtf16("\xC0\xFF\x80\xBF"), u"АяЂї");
  EXPECT_EQ(Cp1251ToUtf8(""), "");
}

}  // namespace
}  // namespace onomel
