// Arbitrary bytes through the letter rules and the name check. The first byte sets the length of
// the perception word (0-15); the rest is the name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/letters/letters.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace onomel;
  if (size < 1) return 0;
  const std::size_t perception_word_length = data[0] % 16;
  const std::string_view name(reinterpret_cast<const char*>(data) + 1, size - 1);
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

  const NameCheck check = NameVerification(name, perception_word_length);
  if (check.warning) {
    FUZZ_CHECK(!check.accepted);
    FUZZ_CHECK(check.stress == 0);
  }
  if (check.accepted) FUZZ_CHECK(kept >= 2 && has_vowel);
  if (check.stress != 0) {
    // Settled by the letters: always on a vowel of the name.
    FUZZ_CHECK(check.stress <= kept);
    FUZZ_CHECK(VowelRus(name[check.stress - 1]));
  }
  return 0;
}
