#pragma once

// The values that Onomel's pages share for the whole run. The main window owns the one
// OnomelState and hands it to its pages; it and its pages write it, and the core functions they
// call take plain values and return what they found.

#include <cstdint>

#include "core/letters/shortstring.h"

namespace onomel {

struct OnomelState {
  // The name last looked up or numbered (cp1251).
  ShortString<kNameLength> CurrentName;
  // The index of the name record last shown in a name list.
  std::int32_t CurrentRecordIndex = 0;
  // 1-based position of the stressed letter of the perception name; 0 = not known yet.
  std::uint8_t StressPosition = 0;
};

}  // namespace onomel
