// Arbitrary bytes as a batch of onomel-cli, written as JSON lines or as CSV by the first byte:
// one result for each line in order, nothing crashes (kit/cli/testing/batchcheck.h), whatever
// the lines hold: names in any script, stress marks, digits, whole names with fathers and
// surnames, unknown commands and options.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/namecli.h"
#include "kit/cli/testing/batchcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static onomel::cli::NameBook book;
  if (size == 0) return 0;
  const auto format = data[0] % 2 == 0 ? kit::cli::Format::Json : kit::cli::Format::Csv;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  kit::cli::testing::CheckBatch(
      input, format, onomel::cli::kProgram,
      [](std::span<const std::string> words) { return onomel::cli::CommandOutcome(words, book); });
  return 0;
}
