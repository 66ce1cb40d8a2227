/*
 * Turns lines of input into commands and their outcomes into CSV records or JSON objects.
 * BatchReader::Next gives either the words of a line or a Failure; RunBatch hands the words to the
 * callback, passes a Failure on as the outcome, and lets AppendOutcome add the result to one
 * buffer, written out in pieces. WriteOneOutcome takes the same path for a single command, without
 * a line number. Both end with an exit code that tells whether anything failed.
 */
#include "kit/cli/batch.h"

#include <istream>
#include <ostream>
#include <streambuf>

#include "kit/cli/csv.h"
#include "kit/cli/utf8.h"

namespace kit::cli {
namespace {

// The output is written in pieces of about this size.
constexpr std::size_t kOutputPiece = 1 << 16;

// An indent of -1 puts everything on one line. The replace handler matters because the default one
// throws on a string that is not UTF-8.
std::string Dumped(const Json& json, bool indented) {
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void AppendJson(std::string& text, const Json& value) {
  // The serializer lives in the library's internal detail namespace, so check this call when
  // nlohmann/json is upgraded.
  nlohmann::detail::serializer<Json> serializer(
      nlohmann::detail::output_adapter<char, std::string>(text), ' ',
      Json::error_handler_t::replace);
  // The two false arguments turn off indentation and the escaping of non-ASCII letters, so
  // Cyrillic stays readable UTF-8.
  serializer.dump(value, false, false, 0);
}

void AppendCsvValues(CsvRecordWriter& record, const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
    case Json::value_t::array:
      // The recursion flattens nesting and drops the keys: {"a":[1,[2,3]]} gives the fields 1,2,3.
      // An empty array or object adds no field at all, unlike null, which keeps its place as an
      // empty one.
      for (const Json& element : value) AppendCsvValues(record, element);
      break;
    case Json::value_t::string:
      record.Field(value.get_ref<const std::string&>());
      break;
    case Json::value_t::null:
      record.Field("");
      break;
    default:  // numbers and booleans as JSON writes them
      record.Field(value.dump());
      break;
  }
}

std::optional<Format> FormatNamed(std::string_view name) {
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  return std::nullopt;
}

void AppendOutcome(std::string& text, Format format, const Program& program,
                   std::optional<std::int64_t> line, const Outcome& outcome, bool indented) {
  const Failure* failure = std::get_if<Failure>(&outcome);
  const Result* result = std::get_if<Result>(&outcome);
  // Csv is the one format tested for: any other value, Text included, is written as JSON.
  if (format == Format::Csv) {
    CsvRecordWriter record(text);
    if (line) record.Field(std::to_string(*line));
    if (failure) {
      record.Field("error");
      record.Field(failure->message);
    } else {
      record.Field("ok");
      AppendCsvValues(record, result->values);
      // The tail goes around the record writer, so it must bring its own leading comma and have
      // its fields quoted already.
      if (result->csv_tail) text += *result->csv_tail;
    }
    text += '\n';
    return;
  }
  if (indented) {
    Json object = Json::object();
    object["schema"] = program.schema;
    if (line) object["line"] = *line;
    if (failure) {
      object["error"] = failure->message;
    } else {
      for (const auto& [key, value] : result->values.items()) object[key] = value;
      if (result->json_tail) {
        // The tail is a bare list of members, so braces are put around it to make it parse; parse
        // throws if it is malformed. The ordered JSON type then keeps new keys behind those of
        // values.
        const Json tail = Json::parse("{" + *result->json_tail + "}");
        for (const auto& [key, value] : tail.items()) object[key] = value;
      }
    }
    text += Dumped(object, true);
    text += '\n';
    return;
  }
  // One line, the result's keys written after those of the program without copying them.
  text.append("{\"schema\":\"").append(program.schema).append("\"");
  if (line) text.append(",\"line\":").append(std::to_string(*line));
  if (failure) {
    text += ",\"error\":";
    AppendJson(text, Json(failure->message));
  } else {
    // "{…}" written in place, its brace turned into the comma after the keys before it.
    const std::size_t values = text.size();
    AppendJson(text, result->values);
    // More than two bytes means more than "{}". With values {"a":1} the text {"schema":"s"{"a":1}
    // becomes {"schema":"s","a":1 and the last line of the function closes it. This relies on
    // values being an object.
    if (text.size() - values > 2) {
      text[values] = ',';
      text.pop_back();
    } else {
      // An empty object is cut off whole, or a stray comma would be left before the closing brace.
      text.resize(values);
    }
    if (result->json_tail) text.append(",").append(*result->json_tail);
  }
  text += "}\n";
}

std::optional<std::string> TextProblem(std::string_view text) {
  if (!IsUtf8(text)) return std::string("текст не в кодировке UTF-8");
  for (const char c : text) {
    // Without the cast, the bytes of Cyrillic letters would be negative where char is signed, and
    // would pass for control characters.
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F') {
      return std::string("в тексте есть управляющий символ");
    }
  }
  return std::nullopt;
}

std::optional<BatchReader::Line> BatchReader::Next() {
  std::streambuf* input = in_.rdbuf();
  bytes_.clear();
  std::size_t length = 0;
  bool any = false;
  for (int c = input->sbumpc(); c != std::char_traits<char>::eof(); c = input->sbumpc()) {
    // Set before the line break is looked at, so an empty line still counts as a line and only the
    // end of the input gives nullopt.
    any = true;
    if (c == '\n') break;
    // Past the longest line only the length is counted.
    if (++length <= kLongestBatchLine + 1) bytes_ += static_cast<char>(c);
  }
  if (!any) return std::nullopt;

  Line line;
  line.number = ++number_;
  std::string_view text = bytes_;
  // The buffer has room for one byte over the limit, for a CR: 4096 bytes and a CR make 4097, and
  // 4096 remain. In a line cut short the last byte kept is not its real end, so it is left alone.
  if (length == bytes_.size() && !text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (length > bytes_.size() || text.size() > kLongestBatchLine) {
    line.words = Failure{"строка длиннее " + std::to_string(kLongestBatchLine) + " байт"};
    return line;
  }
  // This comes after the length check, so the three bytes of the mark count towards the limit.
  if (line.number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (std::optional<std::string> problem = TextProblem(text)) {
    line.words = Failure{std::move(*problem)};
    return line;
  }
  auto split = SplitCsvLine(text);
  if (std::string* problem = std::get_if<std::string>(&split)) {
    line.words = Failure{std::move(*problem)};
    return line;
  }
  std::vector<std::string>& words = std::get<std::vector<std::string>>(split);
  while (!words.empty() && words.back().empty()) words.pop_back();
  if (words.empty()) {
    line.words = Failure{"пустая строка"};
  } else {
    line.words = std::move(words);
  }
  return line;
}

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, Format format,
             const Program& program,
             const std::function<Outcome(std::span<const std::string> words)>& run) {
  BatchReader reader(in);
  std::string text;
  int code = kDone;
  while (const std::optional<BatchReader::Line> line = reader.Next()) {
    const Failure* unread = std::get_if<Failure>(&line->words);
    const Outcome outcome =
        unread ? Outcome(*unread) : run(std::get<std::vector<std::string>>(line->words));
    // Messages go to err at once while results wait in the buffer, so a message may appear before
    // the results of earlier lines.
    if (const Failure* failure = std::get_if<Failure>(&outcome)) {
      code = kSomeFailed;
      err << program.name << ": строка " << line->number << ": " << failure->message << '\n';
    }
    AppendOutcome(text, format, program, line->number, outcome);
    // Checked between outcomes, so a piece always ends with a whole line and may be longer than
    // the limit.
    if (text.size() >= kOutputPiece) {
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      text.clear();
    }
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  return code;
}

int WriteOneOutcome(std::ostream& out, std::ostream& err, Format format, const Program& program,
                    const Outcome& outcome) {
  std::string text;
  AppendOutcome(text, format, program, std::nullopt, outcome, format == Format::Json);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (const Failure* failure = std::get_if<Failure>(&outcome)) {
    err << program.name << ": " << failure->message << '\n';
    return kSomeFailed;
  }
  return kDone;
}

}  // namespace kit::cli
