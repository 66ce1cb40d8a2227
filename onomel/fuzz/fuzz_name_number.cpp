// Arbitrary bytes as the name typed into the name-number edit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/namenumber/namenumber.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace onomel;
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const NameNumberDisplay display = ComputeNameNumber(name);

  const int number = display.caption ? std::stoi(*display.caption) : 0;
  FUZZ_CHECK((number >= 0 && number <= 9) || number == 11 || number == 22);

  const LetterSum sum = SumLetterValues(name.substr(0, 15));
  FUZZ_CHECK(sum.sum >= 0 && sum.sum <= 15 * 9);
  const std::size_t boxes = display.warnings.size();
  FUZZ_CHECK(boxes == sum.invalid_characters.size() || boxes == sum.invalid_characters.size() + 1);

  const auto reading = ReadingOfNameNumber(number);
  FUZZ_CHECK(reading.has_value());
  FUZZ_CHECK(display.pane_lines[reading->pane_line - 1] == reading->text);
  FUZZ_CHECK(display.pane_lines[2 - reading->pane_line] == " ");
  FUZZ_CHECK(display.number == number);
  return 0;
}
