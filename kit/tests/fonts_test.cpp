#include "kit/fonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include "kit/testing/qtprint.h"

namespace {

// A design's font is the family at a height in pixels (not points), bold and italic as asked.
TEST(FontsTest, PixelFontIsTheFamilyAtAHeightInPixels) {
  struct Case {
    const char* family;
    int pixels;
    bool bold, italic;
  };
  const Case cases[] = {{"MS Sans Serif", 11, false, false},
                        {"Times New Roman", 21, true, false},
                        {"Times New Roman Cyr", 27, true, true},
                        {"Arial", 18, false, true}};
  for (const Case& c : cases) {
    const QFont font = kit::PixelFont(c.family, c.pixels, c.bold, c.italic);
    EXPECT_EQ(font.family(), c.family);
    EXPECT_EQ(font.pixelSize(), c.pixels) << c.family;
    EXPECT_EQ(font.pointSize(), -1) << c.family << ": a height in pixels";
    EXPECT_EQ(font.bold(), c.bold) << c.family;
    EXPECT_EQ(font.italic(), c.italic) << c.family;
  }
  const QFont plain = kit::PixelFont("Arial", 15);
  EXPECT_FALSE(plain.bold());
  EXPECT_FALSE(plain.italic());
}

// The designs' families, the Cyrillic variants included, are drawn with the metric twins that
// keep the designed text widths (the test main registers the substitutes as the programs do).
TEST(FontsTest, TheDesignFamiliesAreDrawnWithTheirMetricTwins) {
  const std::pair<const char*, const char*> twins[] = {{"Arial", "Liberation Sans"},
                                                       {"Arial Cyr", "Liberation Sans"},
                                                       {"MS Sans Serif", "Liberation Sans"},
                                                       {"Times New Roman", "Liberation Serif"},
                                                       {"Times New Roman Cyr", "Liberation Serif"}};
  for (const auto& [family, twin] : twins) {
    // Qt keeps the substitutes' names in lower case.
    EXPECT_EQ(QFont::substitute(QString::fromLatin1(family)), QString::fromLatin1(twin).toLower())
        << family;
    const QFontInfo drawn(kit::PixelFont(family, 13, true));
    EXPECT_EQ(drawn.family(), QString::fromLatin1(twin)) << family;
    EXPECT_EQ(drawn.pixelSize(), 13) << family;
    EXPECT_TRUE(drawn.bold()) << family;
  }
}

}  // namespace
