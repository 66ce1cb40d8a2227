// Kvadrel's command line: the square of a date of birth, and the comparison of its lines with
// another date's, for scripts and other programs: as the text the program copies, as one JSON
// object of the layout kSchema or one CSV record, one command or a batch of them. Computes nothing
// of its own; every value and text is the core's. UTF-8 throughout.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/square.h"
#include "kit/cli/batch.h"

namespace kvadrel::cli {

// The layout of the JSON results; a new version for any change that a reader of the old one
// would misread.
inline constexpr std::string_view kSchema = "kvadrel-cli/1";
inline constexpr kit::cli::Program kProgram = {"kvadrel-cli", kSchema};

struct Date {
  int day = 0;
  int month = 0;
  int year = 0;
};

// A date as typed: "15.07.1985" (the day and the month with one digit or two) or "1985-07-15",
// the year always with four digits, so that "0099" is the year 99 and no reader guesses a
// century. The message says what the text lacks. Whether the date exists is the square's to say.
std::variant<Date, std::string> ReadDate(std::string_view text);

// The squares a command asks for: a date's, and another date's to compare its lines with.
struct Answer {
  SquareResult square;
  std::optional<SquareResult> compared;
};

// Writes answers as results: "date", "working_numbers", "digits", "cells" (by cell number),
// "readings" (by cell number, in the reading pane's order), "lines" (name, strength, band,
// reading, in the order of kLines), and with a date compared "comparison": that date's square,
// the lines side by side (name, first, second, difference, notable, meaning or null) and the
// caveat. The cells, readings and lines of a square depend on its shape alone (how many digits
// each cell holds), and a batch of many dates meets few shapes: each shape's are written once.
class AnswerWriter {
 public:
  kit::cli::Result ResultOf(const Answer& answer);

 private:
  struct Written {
    // "\"cells\":{…},\"readings\":{…},\"lines\":[…]"
    std::shared_ptr<const std::string> json;
    std::shared_ptr<const std::string> csv;  // the same values as CSV fields, each after a comma
  };
  const Written& ShapeOf(const SquareResult& square);

  std::unordered_map<std::uint64_t, Written> shapes_;
};

// An answer as text: the square as the program copies it (SquareText), then, with a date
// compared, the lines of both side by side, what each notable difference is read to mean and
// the caveat.
std::string AnswerText(const Answer& answer);

// The words of one command, as on the command line without the program's options or as on a line
// of a batch: a date and, optionally, "--compare" and another date. The answer, or why there is
// none (words that are no command, a text that is no date, a date that does not exist).
std::variant<Answer, kit::cli::Failure> AnswerCommand(std::span<const std::string> words);

// The same as AnswerCommand, written as a result by writer.
kit::cli::Outcome CommandOutcome(std::span<const std::string> words, AnswerWriter& writer);

// The whole program: its arguments (after its name, in UTF-8), standard input for a batch read
// from "-", and where its results and its messages go. Returns a kit::cli::ExitCode.
int Main(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
         std::ostream& err);

}  // namespace kvadrel::cli
