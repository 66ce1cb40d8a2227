#pragma once

// Readable failure messages: gtest prints Qt texts as text instead of as lists of 16-bit
// numbers. Every window test sees it (through fakedesktop.h), so that all of them print alike.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
