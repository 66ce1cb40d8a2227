#pragma once

// Tests write names in UTF-8 and compare cp1251 results after turning them back into UTF-8, so
// that a failure prints readable text.

#include <string>
#include <string_view>

#include "core/letters/cp1251.h"

namespace onomel {

inline std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }
inline std::string Utf8(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

}  // namespace onomel
