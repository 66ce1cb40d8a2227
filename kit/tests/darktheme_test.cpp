#include "kit/testing/darktheme.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "kit/classicpalette.h"

namespace {

using kit::testing::DarkTheme;
using kit::testing::DifferingPixels;
using kit::testing::ExpectTheSameUnderADarkTheme;
using kit::testing::kThemedClasses;
using kit::testing::Pictures;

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

// The failures a check reports, instead of failing the test.
std::vector<std::string> FailuresOf(const std::function<void()>& check) {
  testing::TestPartResultArray results;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    check();
  }
  std::vector<std::string> failures;
  for (int i = 0; i < results.size(); ++i)
    failures.push_back(results.GetTestPartResult(i).message());
  return failures;
}

// A picture of a panel filled with the window colour, with or without the classic palette; the
// theme comes before the panel is shown, or once it is on screen.
QImage Panel(bool classic, bool switched, const std::function<void()>& darken) {
  if (!switched) darken();
  QWidget panel;
  panel.setAutoFillBackground(true);
  panel.resize(8, 6);
  if (classic) kit::SetClassicPalette(&panel);
  panel.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
  if (switched) darken();
  QApplication::processEvents();
  return panel.grab().toImage();
}

// The look check passes a panel that keeps its classic colours, whichever way the theme comes,
// and returns its pictures; it fails a panel that takes the theme's colours, a picture that goes
// missing under the theme, and pictures taken without the theme at all.
TEST(DarkThemeTest, TheLookCheckFailsWhatTheThemeChanges) {
  for (const bool switched : {false, true}) {
    EXPECT_TRUE(FailuresOf([&] {
                  const QImage classic = ExpectTheSameUnderADarkTheme(
                      [&](const auto& darken) { return Panel(true, switched, darken); });
                  EXPECT_EQ(classic.pixelColor(2, 2), kit::kFace);
                }).empty())
        << "switched " << switched;
    const auto themed = FailuresOf([&] {
      ExpectTheSameUnderADarkTheme(
          [&](const auto& darken) { return Panel(false, switched, darken); }, "the test's case");
    });
    ASSERT_EQ(themed.size(), 1u) << "switched " << switched;
    EXPECT_NE(themed[0].find("the test's case"), std::string::npos) << themed[0];
  }

  bool dark = false;
  const auto missing = FailuresOf([&] {
    ExpectTheSameUnderADarkTheme([&](const auto& darken) {
      darken();
      Pictures pictures = {{"the first panel", Panel(true, false, [] {})}};
      if (!dark) pictures.emplace_back("the second panel", Panel(false, false, [] {}));
      dark = true;
      return pictures;
    });
  });
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("dark.size()"), std::string::npos) << missing[0];

  const auto panels = FailuresOf([&] {
    ExpectTheSameUnderADarkTheme([&](const auto& darken) {
      darken();
      return Pictures{{"the kept panel", Panel(true, false, [] {})},
                      {"the themed panel", Panel(false, false, [] {})}};
    });
  });
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_NE(panels[0].find("the themed panel"), std::string::npos) << panels[0];

  const auto never_dark = FailuresOf([&] {
    ExpectTheSameUnderADarkTheme([](const auto&) { return Panel(false, false, [] {}); });
  });
  ASSERT_EQ(never_dark.size(), 1u);
  EXPECT_NE(never_dark[0].find("without the dark theme"), std::string::npos) << never_dark[0];
}

}  // namespace
