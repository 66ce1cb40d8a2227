// For window tests: the core's texts, which are UTF-8, as the windows show them.
#pragma once

#include <QString>
#include <string_view>

namespace kvadrel {

inline QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace kvadrel
