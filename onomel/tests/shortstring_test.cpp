#include "core/letters/shortstring.h"

#include <gtest/gtest.h>

#include <string>

namespace onomel {
namespace {

TEST(ShortStringTest, StartsEmpty) {
  const ShortString<15> text;
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text.size(), 0u);
  EXPECT_EQ(text.view(), "");
}

TEST(ShortStringTest, LongerTextKeepsItsFirstBytes) {
  const ShortString<3> text("abcdef");
  EXPECT_EQ(text.size(), 3u);
  EXPECT_EQ(text.view(), "abc");
  EXPECT_EQ(ShortString<3>("abc").view(), "abc");

  const ShortString<255> long_text(std::string(300, 'x'));
  EXPECT_EQ(long_text.size(), 255u);
}

TEST(ShortStringTest, ShorterAssignmentLeavesNothingBehind) {
  ShortString<15> text("Konstantin");
  text = std::string_view("Jan");
  EXPECT_EQ(text.str(), "Jan");
  EXPECT_EQ(text, ShortString<15>("Jan"));
  EXPECT_FALSE(text == std::string_view("Janx"));
}

TEST(ShortStringTest, ComparesWithLongerTextByContent) {
  const ShortString<3> text("abc");
  EXPECT_TRUE(text == std::string_view("abc"));
  EXPECT_FALSE(text == std::string_view("abcd"));  // not cut to the capacity before comparing
}

TEST(ShortStringTest, KeepsHighBytesAndAllowsEditing) {
  ShortString<15> text(std::string_view("\xE0\xB8\x98\0z", 5));
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[1], '\xB8');
  EXPECT_EQ(text[3], '\0');
  text[0] = '\xC0';
  EXPECT_EQ(text.view(), std::string_view("\xC0\xB8\x98\0z", 5));
}

TEST(ShortStringTest, SelfAssignmentKeepsTheText) {
  ShortString<15> text("Anna");
  text = text.view();
  EXPECT_EQ(text.view(), "Anna");
}

}  // namespace
}  // namespace onomel
