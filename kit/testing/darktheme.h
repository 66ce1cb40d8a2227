// For window tests: the colours and font a dark desktop theme gives an application, and the check
// that a window keeps its own look under them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit::testing {

// A dark desktop theme as the application receives it: light text on dark faces and dark bevel
// colours, in every group. `shade` tells the theme's palettes for single classes apart.
inline QPalette DarkPalette(int shade) {
  QPalette dark;
  const QColor face(shade, shade, shade), text(0xe0, 0xe0, 0xe0);
  const std::pair<QPalette::ColorRole, QColor> colours[] = {
      {QPalette::Window, face},
      {QPalette::WindowText, text},
      {QPalette::Base, face.darker(150)},
      {QPalette::AlternateBase, face.lighter(120)},
      {QPalette::ToolTipBase, face},
      {QPalette::ToolTipText, text},
      {QPalette::PlaceholderText, text.darker(150)},
      {QPalette::Text, text},
      {QPalette::Button, face.lighter(110)},
      {QPalette::ButtonText, text},
      {QPalette::BrightText, QColor(0xff, 0x40, 0x40)},
      {QPalette::Light, face.lighter(200)},
      {QPalette::Midlight, face.lighter(150)},
      {QPalette::Mid, face.darker(120)},
      {QPalette::Dark, QColor(0x10, 0x10, 0x10)},
      {QPalette::Shadow, QColor(0x00, 0x00, 0x00)},
      {QPalette::Highlight, QColor(0x35, 0x84, 0xe4)},
      {QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)},
      {QPalette::Link, QColor(0x99, 0xc1, 0xf1)},
      {QPalette::LinkVisited, QColor(0xdc, 0x8a, 0xdd)}};
  for (const auto& [role, colour] : colours) dark.setColor(role, colour);
  return dark;
}

// The classes GTK's and KDE's platform themes give palettes of their own, and classes whose look
// comes from such palettes.
inline constexpr const char* kThemedClasses[] = {
    "QComboBox", "QAbstractItemView", "QLabel",      "QAbstractSpinBox", "QLineEdit",
    "QTextEdit", "QPlainTextEdit",    "QToolButton", "QAbstractButton",  "QPushButton",
    "QMenu",     "QTabBar",           "QGroupBox",   "QFrame",           "QMessageBoxLabel"};

// Puts the application under a dark desktop theme, with the theme's own font, for as long as it
// lives, and back afterwards.
class DarkTheme {
 public:
  DarkTheme() : application_(QApplication::palette()), font_(QApplication::font()) {
    for (const char* name : kThemedClasses) classes_.push_back(QApplication::palette(name));
    QApplication::setPalette(DarkPalette(0x30));
    int shade = 0x20;
    for (const char* name : kThemedClasses) QApplication::setPalette(DarkPalette(shade += 4), name);
    QFont theme_font(QStringLiteral("DejaVu Serif"));
    theme_font.setPixelSize(15);
    QApplication::setFont(theme_font);
  }
  ~DarkTheme() {
    // Setting the application's palette drops the classes' palettes, so it comes first; a class
    // that had none had the application's.
    QApplication::setPalette(application_);
    for (std::size_t i = 0; i < classes_.size(); ++i) {
      if (classes_[i] != application_) QApplication::setPalette(classes_[i], kThemedClasses[i]);
    }
    QApplication::setFont(font_);
  }
  DarkTheme(const DarkTheme&) = delete;
  DarkTheme& operator=(const DarkTheme&) = delete;

 private:
  QPalette application_;
  QFont font_;
  std::vector<QPalette> classes_;
};

// How many pixels two pictures differ in; all of them when their sizes differ.
inline qsizetype DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  qsizetype differing = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) differing += first.pixel(x, y) != second.pixel(x, y);
  }
  return differing;
}

// Pictures of what a user sees, each with what it shows, for a failure message.
using Pictures = std::vector<std::pair<std::string, QImage>>;

// Expects the pictures taken under the dark theme to be the others, pixel for pixel.
inline void ExpectSamePictures(const QImage& classic, const QImage& dark, std::string_view how) {
  EXPECT_EQ(DifferingPixels(dark, classic), 0) << how;
}
inline void ExpectSamePictures(const Pictures& classic, const Pictures& dark,
                               std::string_view how) {
  EXPECT_EQ(dark.size(), classic.size()) << how;
  for (std::size_t i = 0; i < std::min(classic.size(), dark.size()); ++i) {
    EXPECT_EQ(DifferingPixels(dark[i].second, classic[i].second), 0)
        << classic[i].first << ", " << how;
  }
}

// The check that what a user sees keeps its own look under a dark desktop theme. take(darken)
// shows it and returns its picture (a QImage) or Pictures; it calls darken() where the theme is
// to come: before it opens a window, for a window that starts under the theme, or once the
// window is open, for a desktop that switches to it. It runs twice, first with a darken that
// does nothing, then with one that puts the theme on until take returns; the pictures of the
// two runs must be the same. `how` says which way the theme came, for a failure message.
// Returns the pictures of the first run.
template <typename TakePictures>
auto ExpectTheSameUnderADarkTheme(TakePictures take, std::string_view how = "under a dark theme") {
  const auto classic = take([] {});
  std::optional<DarkTheme> theme;
  const auto dark = take([&theme] { theme.emplace(); });
  EXPECT_TRUE(theme.has_value()) << "the pictures were taken without the dark theme";
  theme.reset();
  ExpectSamePictures(classic, dark, how);
  return classic;
}

}  // namespace kit::testing
