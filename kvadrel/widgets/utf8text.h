// The edge between Kvadrel's UTF-8 core texts and Qt's UTF-16 ones.
#pragma once

#include <QString>
#include <string_view>

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
