// Arbitrary bytes through the letter rules and the name check. The first byte sets the length of
// the perception word (0-15), the second the stress known before the check; the rest is the name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "letters/letters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace onomel;
  if (size < 2) return 0;
  OnomelState state;
  state.PerceptionWord = std::string(data[0] % 16, 'x');
  state.StressPosition = data[1];
  const std::string_view name(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t kept = name.size() < 255 ? name.size() : 255;

  const RusText low = LowCaseRus(name);
  const RusText up = UpCaseRus(name);
  FUZZ_CHECK(low.size() == kept && up.size() == kept);
  FUZZ_CHECK(LowCaseRus(up.view()) == low);
  FUZZ_CHECK(UpCaseRus(low.view()) == up);
  FUZZ_CHECK(CapitalizeRus(name).size() == kept);
  bool has_vowel = false;
  for (std::size_t i = 0; i < kept; ++i) {
    FUZZ_CHECK(!(VowelRus(name[i]) && ConsonantRus(name[i])));
    FUZZ_CHECK(VowelRus(name[i]) == VowelRus(low[i]) && VowelRus(name[i]) == VowelRus(up[i]));
    FUZZ_CHECK(ConsonantRus(name[i]) == ConsonantRus(up[i]));
    has_vowel = has_vowel || VowelRus(name[i]);
  }

  const std::uint8_t stress_before = state.StressPosition;
  const NameCheck check = NameVerification(name, state);
  if (check.warning) {
    FUZZ_CHECK(!check.accepted);
    FUZZ_CHECK(state.StressPosition == stress_before);
  }
  if (check.accepted) FUZZ_CHECK(kept >= 2 && has_vowel);
  FUZZ_CHECK(stress_before == 0 || state.StressPosition != 0);
  if (state.StressPosition != stress_before) {
    // Set by the check: always on a vowel of the name.
    FUZZ_CHECK(state.StressPosition <= kept);
    FUZZ_CHECK(VowelRus(name[state.StressPosition - 1]));
  }
  return 0;
}
