// Arbitrary bytes through the perception score. The first byte picks the scale index (-1 to 25,
// so that both ends outside the list are tried), the second the stress position; the rest is the
// name as typed.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/letters/letters.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace onomel;
  if (size < 2) return 0;
  const int scale = data[0] % 27 - 1;
  const std::uint8_t stress = data[1];
  const std::string_view typed(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string_view name = FirstWordOfName(typed);
  FUZZ_CHECK(typed.substr(0, name.size()) == name);

  const auto display = ScorePerception(name, stress, scale);
  const bool scale_in_list = scale >= 0 && scale < kScaleCount;
  if (!scale_in_list) FUZZ_CHECK(!display.has_value());

  const bool accepted = NameVerification(name, LowCaseRus(name).size()).accepted;
  // Every name the window can hold (kNameLength bytes at most) that the check accepts has a score.
  if (scale_in_list && accepted && name.size() <= kNameLength) FUZZ_CHECK(display.has_value());

  if (display) {
    FUZZ_CHECK(display->score >= 1200 && display->score <= 4800);
    FUZZ_CHECK(display->mark_hint.size() == 13);  // "Оценка: N.NNN"
    FUZZ_CHECK(!display->verdict.empty());
  }
  return 0;
}
