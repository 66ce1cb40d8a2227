#pragma once

// A dark desktop theme for window tests, and the comparison of two pictures of a window: the
// windows keep their classic colours, so under a dark theme they must look as under the default
// palette.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <utility>
#include <vector>

// A dark theme's palette: light text on dark faces and dark bevels, the same in every colour
// group. shade tells the palettes of single classes apart.
inline QPalette DarkPalette(int shade) {
  const QColor face(shade, shade, shade);
  const QColor text(0xe0, 0xe0, 0xe0);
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
  QPalette dark;
  for (const auto& [role, colour] : colours) dark.setColor(role, colour);
  return dark;
}

// Puts the application under a dark theme for as long as it lives: a dark application palette
// and, as the GTK and KDE platform themes give them, dark palettes of their own for the classes
// the dialogs are made of (the letter buttons are push buttons, the static text and the links
// are labels).
class DarkTheme {
 public:
  DarkTheme() : application_(QApplication::palette()) {
    for (const char* name : kClasses) classes_.push_back(QApplication::palette(name));
    QApplication::setPalette(DarkPalette(0x30));
    int shade = 0x20;
    for (const char* name : kClasses) QApplication::setPalette(DarkPalette(shade += 4), name);
  }
  ~DarkTheme() {
    for (std::size_t i = 0; i < classes_.size(); ++i) {
      QApplication::setPalette(classes_[i], kClasses[i]);
    }
    QApplication::setPalette(application_);
  }
  DarkTheme(const DarkTheme&) = delete;
  DarkTheme& operator=(const DarkTheme&) = delete;

 private:
  static constexpr const char* kClasses[] = {"QPushButton", "QAbstractButton", "QLabel",
                                             "QMessageBoxLabel", "QLineEdit", "QFrame"};
  QPalette application_;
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
