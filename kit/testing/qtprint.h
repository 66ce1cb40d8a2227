// Readable failure messages: gtest prints Qt texts as text instead of as lists of 16-bit numbers.
// (Beside QString, where gtest looks for it.)
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

#include <QRect>
#include <QSize>

inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << " x " << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.x() << ", " << rect.y() << ", ";
  PrintTo(rect.size(), out);
}
