#pragma once

// A record of Onomel's name dictionary: a first name and the five short display lines that give
// its origin and meaning (cp1251). A line the record does not use holds one blank.

#include <array>

#include "letters/shortstring.h"

namespace onomel {

struct NameRecord {
  ShortString<15> Name;                  // as the name list shows it, trailing blank included
  std::array<ShortString<25>, 5> Lines;  // lines 1 to 5 at indexes 0 to 4
};

}  // namespace onomel
