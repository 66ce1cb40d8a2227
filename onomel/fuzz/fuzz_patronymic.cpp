// Arbitrary bytes as a father's name, and as what a user types for a patronymic (the patronymic
// or the father's name). The first two bytes are the stresses the caller gives; the rest is the
// name.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/dictionary/nametables.h"
#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/wholename/patronymic.h"
#include "core/wholename/typedpatronymic.h"
#include "fuzz_check.h"

namespace {

void CheckPatronymic(const onomel::Patronymic& patronymic) {
  using namespace onomel;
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

}  // namespace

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
    for (const Patronymic& patronymic : *forms) CheckPatronymic(patronymic);
  }

  // Typed for a patronymic: a pair of forms, a male one in -ич and a female one in -на, or a
  // problem and no pair.
  static const NameTables tables = FillNameTables();
  static const PatronymicReader reader(tables.MaleNames);
  const PatronymicReading reading = reader.Read(name, data[0]);
  FUZZ_CHECK((reading.problem == PatronymicProblem::kNone) == !reading.pair.male.word.empty());
  FUZZ_CHECK(reading.pair.male.word.empty() == reading.pair.female.word.empty());
  FUZZ_CHECK((reading.source == PatronymicSource::None) == reading.word.empty());
  if (reading.problem == PatronymicProblem::kNone) {
    CheckPatronymic(reading.pair.male);
    CheckPatronymic(reading.pair.female);
    FUZZ_CHECK(std::string_view(reading.pair.male.word).ends_with("ич"_cp1251));
    FUZZ_CHECK(std::string_view(reading.pair.female.word).ends_with("на"_cp1251));
  }
  return 0;
}
