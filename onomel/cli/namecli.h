// Onomel's command line: a name's record as its tab shows it, its number, its score on a scale,
// its profile on all scales (beside another name's), the names a search finds, and a whole name
// (a first name, a patronymic, a surname: each word and the whole heard and counted), for scripts
// and other programs: as text, as one JSON object of the layout kSchema or one CSV record, one
// command or a batch of them. Computes nothing of its own: every value and text is the core's.
// Reads and writes UTF-8; the core's cp1251 is converted here, at the edge.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/dictionary/nametables.h"
#include "core/perception/subject.h"
#include "core/search/namesearch.h"
#include "kit/cli/batch.h"

namespace onomel::cli {

// The layout of the JSON results; a new version for any change that a reader of the old one
// would misread.
inline constexpr std::string_view kSchema = "onomel-cli/1";
inline constexpr kit::cli::Program kProgram = {"onomel-cli", kSchema};

// A name as typed, in cp1251, and the letter a stress mark stands after: a combining acute accent
// (Мари́я), the spacing one that manual pages show (Мари´я) or an apostrophe (Мари'я, also the
// typographic one); 0 without a mark.
struct TypedName {
  std::string text;
  std::uint8_t stress = 0;
};

// Reads a typed name (UTF-8): its stress mark, if any, taken out. The message says what keeps it
// from being a name: nothing typed, a mark with no letter before it or a second mark, a character
// that cp1251 lacks, more than kNameLength characters.
std::variant<TypedName, std::string> ReadName(std::string_view utf8);

// The dictionary and what the commands read of it, made once for all the commands of a run; the
// index of the search only when a search asks for it.
class NameBook {
 public:
  NameBook();
  const NameTables& Tables() const { return tables_; }
  const NameIndex& Index();
  const std::vector<std::string>& ListNames();
  // The stress of a patronymic (cp1251, in small letters) that a male name of the dictionary
  // gives, as PatronymicsOf forms it; 0 for any other word.
  std::uint8_t PatronymicStress(std::string_view word);
  // The names of the scales (ScaleName) in UTF-8, in scale order.
  const std::vector<std::string>& ScaleNames() const { return scale_names_; }
  // What every profile writes alike for a scale, written once: the row's JSON up to its score,
  // "{\"scale\":1,\"name\":\"Хороший - Плохой\",\"score\":", and its first CSV fields, each after
  // a comma, ",1,Хороший - Плохой".
  const std::string& ScaleJsonHead(int scale) const { return scale_heads_[scale].json; }
  const std::string& ScaleCsvHead(int scale) const { return scale_heads_[scale].csv; }
  // A text of the core that many results repeat (a verdict), converted once: as a JSON string
  // and in UTF-8.
  struct Repeated {
    std::string json, utf8;
  };
  const Repeated& RepeatedText(const std::string& cp1251);

 private:
  NameTables tables_;
  std::vector<std::string> scale_names_;
  std::unique_ptr<NameIndex> index_;
  std::vector<std::string> list_names_;
  std::map<std::string, std::uint8_t, std::less<>> patronymic_stresses_;
  struct ScaleHead {
    std::string json, csv;
  };
  std::vector<ScaleHead> scale_heads_;
  std::map<std::string, Repeated, std::less<>> repeated_;
};

// The score subject of a typed name: its first word, the stress its letters settle, else the one
// typed (a mark in the name, or given: the position of the letter, from 1), else the dictionary's.
// The message says why there is none: the name is refused (with the warning of a digit or a Latin
// letter), a stress is typed on no vowel or against the one the letters settle, or none is known.
std::variant<ScoreSubject, std::string> SubjectOfName(const TypedName& typed,
                                                      std::uint8_t given_stress,
                                                      const NameTables& tables);

// The result of one command and the text that says it to a person. A result's keys are values
// and then, when a command writes some of them straight as text, json_tail (JSON keys, as
// kit::cli::Result has them) and csv_tail (the same values as CSV fields, each after a comma).
struct Answer {
  kit::cli::Json values;
  std::string json_tail, csv_tail;
  std::string text;
};

// Runs the words of one command, as on the command line after the program's options or on a line
// of a batch: "meaning ИМЯ", "number ИМЯ", "score ИМЯ [--scale ШКАЛА] [--stress N]",
// "profile ИМЯ [--stress N] [--compare ИМЯ]", "search [СЛОВА...] [--origin ПРОИСХОЖДЕНИЕ]...
// [--scale ПОЛЮС]... [--list female|male|both]", "whole ИМЯ [ОТЧЕСТВО] [ФАМИЛИЯ] [--father ИМЯ]
// [--surname ФАМИЛИЯ] [--stress N] [--father-stress N] [--patronymic-stress N]
// [--surname-stress N] [--list female|male] [--scale ШКАЛА]". The answer, or why there is none,
// in Russian.
// The values are those the man page lists for each command; the text is left empty unless asked,
// and a profile writes its scales, summary and comparison only when the text is not asked for.
std::variant<Answer, kit::cli::Failure> AnswerCommand(std::span<const std::string> words,
                                                      NameBook& book, bool with_text = true);

// The same as AnswerCommand, as a result.
kit::cli::Outcome CommandOutcome(std::span<const std::string> words, NameBook& book);

// The whole program: its arguments (after its name, in UTF-8), standard input for a batch read
// from "-", and where its results and its messages go. Returns a kit::cli::ExitCode.
int Main(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
         std::ostream& err);

}  // namespace onomel::cli
