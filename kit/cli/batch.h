// One command or a batch of them, and how their results are written: as one JSON object, or as
// one CSV record, a result a line. A batch reads one command a line (its words as CSV fields),
// writes one result for each line, in order, and goes on past a line that cannot be done, which
// gets its line number and a Russian message instead, in the output and on the error stream.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/cli/csv.h"

namespace kit::cli {

// How a program ends: every command done; some could not be (an impossible date, a name the
// dictionary does not hold); the command line itself could not be read.
enum ExitCode : int { kDone = 0, kSomeFailed = 1, kBadUsage = 2 };

enum class Format { Text, Csv, Json };
// "text", "csv" or "json"; nullopt for any other word.
std::optional<Format> FormatNamed(std::string_view name);

using Json = nlohmann::ordered_json;

// What a command gives: its values, the keys in the order they are written. A program that gives
// the same values in many results may keep them written out and pass them as written:
// json_tail, keys of the JSON object that follow those of values ("\"lines\":[…]", without a
// comma before the first), and csv_tail, fields of the CSV record that follow those of values,
// each after a comma.
struct Result {
  Result(Json values = Json::object()) : values(std::move(values)) {}  // NOLINT: implicit
  Json values;
  std::shared_ptr<const std::string> json_tail;
  std::shared_ptr<const std::string> csv_tail;
};

// Why a command could not be done, in Russian.
struct Failure {
  std::string message;
};

using Outcome = std::variant<Result, Failure>;

// A program as its results name it: "kvadrel-cli", and the version of their layout,
// "kvadrel-cli/1", which every JSON result carries as "schema" (plain ASCII, written as it is).
struct Program {
  std::string_view name;
  std::string_view schema;
};

// Writes an outcome at the end of text, with a line break: a JSON object ("schema" first, then
// "line" when it has one, then the result's keys, or "error" and the message), on one line unless
// indented; or a CSV record (the line number when it has one, "ok" and the result's values in
// their order, or "error" and the message).
void AppendOutcome(std::string& text, Format format, const Program& program,
                   std::optional<std::int64_t> line, const Outcome& outcome, bool indented = false);

// Writes a JSON value at the end of text, on one line, with nlohmann's serializer straight into
// text; a string that is not UTF-8 has its bad bytes replaced.
void AppendJson(std::string& text, const Json& value);

// Writes the values of a JSON value as fields of a CSV record, in their order: those of an object
// or an array one by one, a string as it is, a number or a boolean as JSON writes it, null as an
// empty field.
void AppendCsvValues(CsvRecordWriter& record, const Json& value);

// A text a program reads (an argument, a line of a batch) as it must be: UTF-8 without control
// characters (a tab aside). The message says what is wrong; nullopt when nothing is.
std::optional<std::string> TextProblem(std::string_view text);

// The longest line of a batch, in bytes.
inline constexpr std::size_t kLongestBatchLine = 4096;

// Reads the lines of a batch one at a time, each as the words of one command, and says what
// keeps a line from being one: too long, not UTF-8, a control character, no word at all, a quote
// left open. A line ends at LF (a CR before it is dropped); a UTF-8 byte order mark at the start
// of the input is no part of the first line; empty fields at the end of a line (a spreadsheet
// pads its rows) are dropped.
class BatchReader {
 public:
  explicit BatchReader(std::istream& in) : in_(in) {}

  struct Line {
    std::int64_t number = 0;
    std::variant<std::vector<std::string>, Failure> words;
  };
  // The next line; nullopt after the last.
  std::optional<Line> Next();

 private:
  std::istream& in_;
  std::int64_t number_ = 0;
  std::string bytes_;
};

// Runs a batch: each line of in through run, one result a line to out in format (Csv or Json),
// each line that cannot be done also to err ("kvadrel-cli: строка 3: …"). kDone when every line
// was done, kSomeFailed otherwise.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, Format format,
             const Program& program,
             const std::function<Outcome(std::span<const std::string> words)>& run);

// Writes the outcome of one command in format (Csv or Json, the latter indented), and its
// failure, if any, to err as well. kDone or kSomeFailed.
int WriteOneOutcome(std::ostream& out, std::ostream& err, Format format, const Program& program,
                    const Outcome& outcome);

}  // namespace kit::cli
