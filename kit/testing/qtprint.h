// Readable failure messages: gtest prints Qt texts as text instead of as lists of 16-bit numbers.
// (Beside QString, where gtest looks for it.)
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
