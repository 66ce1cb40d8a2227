// For window tests: the colours a dark desktop theme gives an application, so that a test can
// show that a window keeps its own look under them.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace kit::testing {

// Light text on dark faces in every role and group, with the different shades a dark theme gives
// single widget classes on top (as the GTK and KDE platform themes do).
inline QPalette DarkPalette(int shade = 0x35) {
  QPalette palette;
  const QColor face(shade, shade, shade);
  const QColor text(0xee, 0xee, 0xee);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      if (role == QPalette::NoRole) continue;
      palette.setColor(group, static_cast<QPalette::ColorRole>(role), face);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::HighlightedText, QPalette::BrightText, QPalette::PlaceholderText}) {
      palette.setColor(group, role, text);
    }
    palette.setColor(group, QPalette::Base, face.darker(130));
    palette.setColor(group, QPalette::Light, face.lighter(140));
    palette.setColor(group, QPalette::Dark, face.darker(200));
    palette.setColor(group, QPalette::Shadow, Qt::black);
    palette.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
  }
  return palette;
}

// Puts the application under a dark theme for as long as it lives, and back afterwards.
class DarkTheme {
 public:
  DarkTheme() : saved_(QApplication::palette()) {
    QApplication::setPalette(DarkPalette());
    for (const char* widget_class : kClasses) {
      QApplication::setPalette(DarkPalette(0x20), widget_class);
    }
  }
  ~DarkTheme() {
    QApplication::setPalette(saved_);
    for (const char* widget_class : kClasses) QApplication::setPalette(saved_, widget_class);
  }
  DarkTheme(const DarkTheme&) = delete;
  DarkTheme& operator=(const DarkTheme&) = delete;

 private:
  static constexpr const char* kClasses[] = {"QAbstractItemView", "QLineEdit",   "QTextEdit",
                                             "QPlainTextEdit",    "QPushButton", "QComboBox",
                                             "QTabBar",           "QLabel",      "QToolButton",
                                             "QAbstractSpinBox",  "QGroupBox",   "QMenu"};
  QPalette saved_;
};

// The share of pixels in which two pictures of the same size differ, 0 to 1.
inline double DifferingShare(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  qint64 differing = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) differing += first.pixel(x, y) != second.pixel(x, y);
  }
  return static_cast<double>(differing) / (static_cast<double>(first.width()) * first.height());
}

}  // namespace kit::testing
