// Arbitrary bytes as a batch of kvadrel-cli, written as JSON lines or as CSV by the first byte:
// one result for each line in order, nothing crashes (kit/cli/testing/batchcheck.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/squarecli.h"
#include "kit/cli/testing/batchcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto format = data[0] % 2 == 0 ? kit::cli::Format::Json : kit::cli::Format::Csv;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  kvadrel::cli::AnswerWriter writer;
  kit::cli::testing::CheckBatch(input, format, kvadrel::cli::kProgram,
                                [&writer](std::span<const std::string> words) {
                                  return kvadrel::cli::CommandOutcome(words, writer);
                                });
  return 0;
}
