#include "kit/fonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QStringList>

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
// On Windows the real fonts come first and the twins stand in only for a missing one: the
// window tests there see the twins' files alone.
TEST(FontsTest, TheDesignFamiliesAreDrawnWithTheirMetricTwins) {
  struct Case {
    const char* family;
    const char* twin;
    const char* on_windows;  // the font Windows draws the family with, when not the family itself
  };
  const Case cases[] = {{"Arial", "Liberation Sans", nullptr},
                        {"Arial Cyr", "Liberation Sans", "Arial"},
                        {"MS Sans Serif", "Liberation Sans", "Microsoft Sans Serif"},
                        {"Times New Roman", "Liberation Serif", nullptr},
                        {"Times New Roman Cyr", "Liberation Serif", "Times New Roman"}};
  for (const Case& c : cases) {
    const QString family = QString::fromLatin1(c.family);
    const QString twin = QString::fromLatin1(c.twin);
    QStringList substitutes;
#ifdef Q_OS_WIN
    if (c.on_windows) substitutes << QString::fromLatin1(c.on_windows);
#endif
    substitutes << twin;
    // Qt keeps the substitutes' names in lower case.
    for (QString& name : substitutes) name = name.toLower();
    EXPECT_EQ(QFont::substitutes(family), substitutes) << c.family;
    const QFontInfo drawn(kit::PixelFont(c.family, 13, true));
    EXPECT_EQ(drawn.family(), twin) << c.family;
    EXPECT_EQ(drawn.pixelSize(), 13) << c.family;
    EXPECT_TRUE(drawn.bold()) << c.family;
  }
}

}  // namespace
