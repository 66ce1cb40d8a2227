#include "kit/testing/darktheme.h"

#include <gtest/gtest.h>

namespace {

using kit::testing::DarkTheme;
using kit::testing::DifferingPixels;
using kit::testing::kThemedClasses;

// While it lives, the application has the theme's dark colours and font, its classes their own
// palettes; afterwards everything is as it was, a class's own palette included, so that the next
// test starts as the one before.
TEST(DarkThemeTest, ThemesTheApplicationAndPutsEverythingBack) {
  const QPalette application = QApplication::palette();
  const QFont font = QApplication::font();
  QPalette labels = application;
  labels.setColor(QPalette::Window, Qt::magenta);
  QApplication::setPalette(labels, "QLabel");
  std::vector<QPalette> classes;
  for (const char* name : kThemedClasses) classes.push_back(QApplication::palette(name));
  {
    const DarkTheme theme;
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x30, 0x30, 0x30));
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(0xe0, 0xe0, 0xe0));
    EXPECT_EQ(QApplication::font().family(), "DejaVu Serif");
    for (const char* name : kThemedClasses) {
      EXPECT_NE(QApplication::palette(name).color(QPalette::Window),
                application.color(QPalette::Window))
          << name;
    }
  }
  EXPECT_EQ(QApplication::palette(), application);
  EXPECT_EQ(QApplication::font(), font);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(QApplication::palette(kThemedClasses[i]), classes[i]) << kThemedClasses[i];
  }
  EXPECT_EQ(QApplication::palette("QLabel").color(QPalette::Window), QColor(Qt::magenta));
  EXPECT_EQ(QApplication::palette("QLineEdit"), application);
  // A change of the application's palette drops the classes' palettes: the labels' goes again.
  QApplication::setPalette(labels);
  QApplication::setPalette(application);
  EXPECT_EQ(QApplication::palette("QLabel"), application);
}

TEST(DarkThemeTest, DifferingPixelsCountsWhatDiffers) {
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QImage changed = picture.convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(DifferingPixels(picture, changed), 0) << "the format does not count";
  changed.setPixelColor(2, 1, Qt::black);
  changed.setPixelColor(0, 0, QColor(0xfe, 0xff, 0xff));
  EXPECT_EQ(DifferingPixels(picture, changed), 2);
  EXPECT_EQ(DifferingPixels(picture, QImage(5, 3, QImage::Format_RGB32)), 15) << "other size";
}

}  // namespace
