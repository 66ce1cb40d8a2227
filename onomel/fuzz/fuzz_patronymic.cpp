// Arbitrary bytes as a father's name. The first two bytes are the stresses the caller gives; the
// rest is the name.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/letters/letters.h"
#include "core/wholename/patronymic.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace onomel;
  if (size < 2) return 0;
  const std::string_view name(reinterpret_cast<const char*>(data) + 2, size - 2);
  const Patronymics patronymics = PatronymicsOf(name, data[0], data[1]);

  FUZZ_CHECK(patronymics.male.size() == patronymics.female.size());
  FUZZ_CHECK(patronymics.male.size() <= 2);
  FUZZ_CHECK(patronymics.male.empty() == (patronymics.problem != PatronymicProblem::kNone));
  FUZZ_CHECK(PatronymicProblemText(patronymics.problem).empty() ==
             (patronymics.problem == PatronymicProblem::kNone));
  for (const auto* forms : {&patronymics.male, &patronymics.female}) {
    for (const Patronymic& patronymic : *forms) {
      const std::string_view word = patronymic.word;
      // A name of at most kNameLength letters and a suffix of at most six.
      FUZZ_CHECK(word.size() >= 3 && word.size() <= kNameLength + 6);
      FUZZ_CHECK(CapitalizeRus(word).view() == word);
      for (const char letter : word) FUZZ_CHECK(IsRussianLetter(letter));
      for (const std::uint8_t position : {patronymic.stress, patronymic.second_stress}) {
        if (position == 0) continue;
        FUZZ_CHECK(position <= word.size());
        FUZZ_CHECK(VowelRus(word[position - 1]));
      }
      FUZZ_CHECK(patronymic.second_stress == 0 || patronymic.second_stress != patronymic.stress);
    }
  }
  return 0;
}
