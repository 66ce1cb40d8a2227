#pragma once

// A record of Onomel's name dictionary: a first name, the five short display lines that give
// its origin and meaning (cp1251), and where the name is stressed as a Russian speaker says it.
// A line the record does not use holds one blank.

#include <array>
#include <cstdint>

#include "core/letters/shortstring.h"

namespace onomel {

struct NameRecord {
  ShortString<kNameLength> Name;         // as the name list shows it, trailing blank included
  std::array<ShortString<25>, 5> Lines;  // lines 1 to 5 at indexes 0 to 4
  // 1-based position in Name of the stressed vowel, and of the other stress some speakers use
  // (0 when the name has one stress only).
  std::uint8_t Stress = 0;
  std::uint8_t SecondStress = 0;
};

}  // namespace onomel
