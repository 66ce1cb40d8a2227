// For the fuzz targets of the command lines: runs arbitrary bytes as a batch and checks what
// every batch must keep to, whatever its lines hold: one result a line, in order, each a JSON
// object with its line number (or a CSV record beginning with it), "ok" or an error message, and
// the exit code kSomeFailed exactly when a line failed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "kit/cli/batch.h"
#include "kit/cli/csv.h"

namespace kit::cli::testing {

inline void BatchCheckFailed(const char* what) {
  std::fprintf(stderr, "batch check failed: %s\n", what);
  std::abort();
}

inline void CheckBatch(std::string_view input, Format format, const Program& program,
                       const std::function<Outcome(std::span<const std::string>)>& run) {
  std::istringstream in{std::string(input)};
  std::ostringstream out, err;
  const int code = RunBatch(in, out, err, format, program, run);
  // The lines of the input: every LF ends one, and bytes after the last LF make one more.
  std::size_t lines = 0;
  for (const char c : input) lines += c == '\n' ? 1 : 0;
  if (!input.empty() && input.back() != '\n') ++lines;

  std::istringstream results(out.str());
  std::size_t number = 0;
  bool failed = false;
  for (std::string result; std::getline(results, result);) {
    ++number;
    if (format == Format::Json) {
      const Json json = Json::parse(result, nullptr, false);
      if (json.is_discarded() || !json.is_object()) BatchCheckFailed("a result is no JSON object");
      if (json.value("schema", "") != program.schema) BatchCheckFailed("a result lacks its schema");
      if (json.value("line", std::size_t{0}) != number) BatchCheckFailed("a result is misnumbered");
      failed = failed || json.contains("error");
    } else {
      const auto split = SplitCsvLine(result);
      const auto* fields = std::get_if<std::vector<std::string>>(&split);
      if (!fields || fields->size() < 2) BatchCheckFailed("a result is no CSV record");
      if ((*fields)[0] != std::to_string(number)) BatchCheckFailed("a record is misnumbered");
      if ((*fields)[1] != "ok" && (*fields)[1] != "error")
        BatchCheckFailed("a record says neither");
      if ((*fields)[1] == "error" && fields->size() != 3) BatchCheckFailed("an error record");
      failed = failed || (*fields)[1] == "error";
    }
  }
  if (number != lines) BatchCheckFailed("not one result a line");
  if (code != (failed ? kSomeFailed : kDone)) BatchCheckFailed("the exit code");
  if (failed == err.str().empty())
    BatchCheckFailed("a failed line is not said on the error stream");
}

}  // namespace kit::cli::testing
