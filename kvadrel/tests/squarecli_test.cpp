/*
 * Tests the command-line answers inside the test process, from single date texts up to whole runs
 * of Main on string streams. Many expected values are taken from the cores, through calls such as
 * SquareLines, CellReading and CompareLines, so those checks follow a change of wording there.
 * JSON is checked by two routes: SaysWhatTheCoresSay looks keys up in a parsed tree, while
 * ExpectedEvents and EventChecker follow the raw text in order and carry the sweep over the whole
 * calendar. Failures, usage errors and batches are pinned by their exact messages and exit codes.
 */
#include "cli/squarecli.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <iostream>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/lines.h"
#include "core/readings.h"
#include "core/squaretext.h"
#include "everydate.h"
#include "kit/cli/csv.h"

namespace kvadrel::cli {
namespace {

using kit::cli::Json;

// The JSON line a command's words give, as a batch writes it.
std::string JsonLineOf(const std::vector<std::string>& words, AnswerWriter& writer) {
  std::string text;
  // With std::nullopt here the result has no "line" key. ExpectedEvents counts on the same, as it
  // expects the date straight after the schema.
  kit::cli::AppendOutcome(text, kit::cli::Format::Json, kProgram, std::nullopt,
                          CommandOutcome(words, writer));
  return text;
}

// Takes a fresh writer for each call, so nothing carries over between commands. Json::parse throws
// on text that is not JSON, which fails the test at this point and not in a later comparison.
Json JsonOf(const std::vector<std::string>& words) {
  AnswerWriter writer;
  return Json::parse(JsonLineOf(words, writer));
}

// The whole program run on arguments and an input, as its tests meet it.
struct MainRun {
  int code;
  std::string out, err;
};
MainRun RunMain(const std::vector<std::string>& arguments, const std::string& input = {}) {
  // Main gets its streams as parameters, so no process is started. The input is what a batch named
  // "-" reads; commands without a batch leave it empty.
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = Main(arguments, in, out, err);
  return {code, out.str(), err.str()};
}

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // std::getline drops the \n, and a final \n adds no empty line, so "a\n" and "a" both give one
  // line, and an empty text gives none. A \r would stay on its line.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Whether json is what the cores say of square, key by key; the first difference is reported.
testing::AssertionResult SaysWhatTheCoresSay(const Json& json, const SquareResult& square) {
  const auto differs = [&json](std::string_view what) {
    return testing::AssertionFailure() << what << " differs in " << json.dump();
  };
  // The count of keys comes first, because the lookups below would not notice an extra key. The
  // seven are schema, date, working_numbers, digits, cells, readings and lines; the value of
  // schema is not compared here.
  if (json.size() != 7 || json["date"] != SquareDate(square)) return differs("date");
  // A braced list of numbers makes a JSON array, and arrays are equal only with the same length
  // and order, so a number too many fails as well.
  if (json["working_numbers"] !=
      Json{square.Work1, square.Work2, square.Work3, square.Work4, square.Work5, square.Work6}) {
    return differs("working_numbers");
  }
  if (json["digits"] != std::string_view(square.Digits)) return differs("digits");
  const Json& cells = json["cells"];
  if (cells.size() != 9) return differs("cells");
  for (int cell = 1; cell <= 9; ++cell) {
    if (cells[std::to_string(cell)] != std::string_view(square.Cells[cell])) {
      return differs("cells");
    }
  }
  const Json& readings = json["readings"];
  // Equal size plus a match for each expected cell means that no reading outside kReadingCells can
  // slip in. CellReading is asked with the value of the cell, not with its text.
  if (readings.size() != kReadingCells.size()) return differs("readings");
  for (const int cell : kReadingCells) {
    if (readings[std::to_string(cell)] != CellReading(cell, CellValue(square.Cells[cell]))) {
      return differs("readings");
    }
  }
  const Json& lines = json["lines"];
  const auto expected = SquareLines(square);
  if (lines.size() != kLineCount) return differs("lines");
  // The lines are an array, so position counts: entry i must carry the name of kLines[i], and four
  // keys are the whole entry.
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const Json& line = lines[i];
    if (line.size() != 4 || line["name"] != kLines[i].Name ||
        line["strength"] != expected[i].Strength || line["band"] != BandName(expected[i].Band) ||
        line["reading"] != expected[i].Reading) {
      return differs("lines");
    }
  }
  return testing::AssertionSuccess();
}

// What a JSON reader meets in a result, in order: keys, strings, whole numbers and the brackets
// of objects and arrays.
struct JsonEvent {
  // Which of the other members matters depends on the kind. The defaulted comparison below looks
  // at every member, so the unused ones must keep their default values on both sides, or two equal
  // events would differ. The text is a view and owns nothing.
  enum Kind { Key, String, Number, Open, Close } kind;
  std::string_view text = {};  // of a key or a string
  std::int64_t number = 0;
  char bracket = 0;  // '{', '}', '[' or ']'

  friend bool operator==(const JsonEvent&, const JsonEvent&) = default;
  friend std::ostream& operator<<(std::ostream& out, const JsonEvent& event) {
    switch (event.kind) {
      case Key:
        return out << "key \"" << event.text << '"';
      case String:
        return out << '"' << event.text << '"';
      case Number:
        return out << event.number;
      // Open and Close leave the switch for the shared return below, which prints the bracket.
      // gtest and EventChecker::Met both write events through this operator.
      case Open:
      case Close:
        break;
    }
    return out << event.bracket;
  }
};

// The events the result of a square must give, taken from the cores: its date, working numbers
// and digits, its cells, the readings of kReadingCells and its lines, each with its name,
// strength, band and reading. The texts point into square and the cores' constant tables.
class ExpectedEvents {
 public:
  // Builds the events in the order the writer must put them out. The returned vector belongs to
  // this object and is refilled by the next call, so a caller must finish with one square before
  // asking for another, and the square must outlive the events.
  const std::vector<JsonEvent>& Of(const SquareResult& square) {
    events_.clear();
    // Kept in a member because the date event is a view of it; a local string would be gone once
    // Of returns.
    date_ = SquareDate(square);
    Open('{');
    Pair("schema", "kvadrel-cli/1");
    Pair("date", date_);
    Key("working_numbers");
    Open('[');
    for (const int number :
         {square.Work1, square.Work2, square.Work3, square.Work4, square.Work5, square.Work6}) {
      Number(number);
    }
    Close(']');
    Pair("digits", square.Digits);
    Key("cells");
    Open('{');
    for (int cell = 1; cell <= 9; ++cell) Pair(kCellKeys[cell], square.Cells[cell]);
    Close('}');
    Key("readings");
    Open('{');
    for (const int cell : kReadingCells) {
      Pair(kCellKeys[cell], CellReading(cell, CellValue(square.Cells[cell])));
    }
    Close('}');
    Key("lines");
    Open('[');
    // Fetched once for the square and walked in step with kLines, which supplies the names while
    // this supplies strength, band and reading.
    lines_ = SquareLines(square);
    for (std::size_t i = 0; i < kLineCount; ++i) {
      Open('{');
      Pair("name", kLines[i].Name);
      Key("strength");
      Number(lines_[i].Strength);
      Pair("band", BandName(lines_[i].Band));
      Pair("reading", lines_[i].Reading);
      Close('}');
    }
    Close(']');
    Close('}');
    return events_;
  }

 private:
  // Indexed by cell number, with an unused empty entry at 0. The events keep views, so the keys
  // need storage that lasts; a view of a temporary from std::to_string would dangle.
  static constexpr std::array<std::string_view, 10> kCellKeys = {"",  "1", "2", "3", "4",
                                                                 "5", "6", "7", "8", "9"};
  void Key(std::string_view key) { events_.push_back({JsonEvent::Key, key}); }
  // One JSON member is two events, the key and then its string value. Members holding numbers,
  // objects or arrays call Key alone and add the value themselves.
  void Pair(std::string_view key, std::string_view value) {
    Key(key);
    events_.push_back({JsonEvent::String, value});
  }
  void Number(std::int64_t number) { events_.push_back({JsonEvent::Number, {}, number}); }
  void Open(char bracket) { events_.push_back({JsonEvent::Open, {}, 0, bracket}); }
  void Close(char bracket) { events_.push_back({JsonEvent::Close, {}, 0, bracket}); }

  std::vector<JsonEvent> events_;
  std::string date_;
  // Takes whatever type SquareLines returns, without naming it; std::declval stands for a square
  // inside decltype and is not evaluated.
  decltype(SquareLines(std::declval<const SquareResult&>())) lines_;
};

// Reads a whole JSON result with nlohmann's SAX parser, each event checked against the next of
// the expected ones as it comes; stops at the first that differs, or at a value of a kind no
// result holds.
class EventChecker : public nlohmann::json_sax<Json> {
 public:
  // Keeps a reference, so the events must outlive the checker. Read does not reset the position or
  // the problem text, which is why the tests make a new checker for each text.
  explicit EventChecker(const std::vector<JsonEvent>& expected) : expected_(expected) {}

  // Whether the text read gave exactly the expected events; the first difference is reported.
  testing::AssertionResult Read(const std::string& text) {
    // The outcomes are tried from the most telling down. A recorded problem names the event that
    // differed or the parser's complaint. A stop without one comes from a number too large for
    // std::int64_t. A text that parsed completely may still have ended before the expected events
    // did, which the position shows.
    const bool read = Json::sax_parse(text, this);
    if (!problem_.empty()) return testing::AssertionFailure() << problem_ << " in " << text;
    if (!read) return testing::AssertionFailure() << "not read: " << text;
    if (next_ != expected_.size()) {
      return testing::AssertionFailure() << "ends before " << expected_[next_] << ": " << text;
    }
    return testing::AssertionSuccess();
  }

  bool key(string_t& key) override { return Met({JsonEvent::Key, key}); }
  bool string(string_t& value) override { return Met({JsonEvent::String, value}); }
  // nlohmann's parser sends negative whole numbers here and the others to number_unsigned, so of
  // the working numbers a Work3 of -1 arrives here and 36 does not. Both end up as the same kind
  // of event.
  bool number_integer(number_integer_t value) override {
    return Met({JsonEvent::Number, {}, value});
  }
  bool number_unsigned(number_unsigned_t value) override {
    // A value above the largest std::int64_t would change in the cast and might then match by
    // accident, so it is turned down first.
    return value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()) &&
           Met({JsonEvent::Number, {}, static_cast<std::int64_t>(value)});
  }
  bool start_object(std::size_t) override { return Met({JsonEvent::Open, {}, 0, '{'}); }
  bool end_object() override { return Met({JsonEvent::Close, {}, 0, '}'}); }
  bool start_array(std::size_t) override { return Met({JsonEvent::Open, {}, 0, '['}); }
  bool end_array() override { return Met({JsonEvent::Close, {}, 0, ']'}); }
  // From here to binary are the kinds that the result of a single square does not hold. Returning
  // false makes the parser stop at once.
  bool null() override { return Unexpected("null"); }
  bool boolean(bool) override { return Unexpected("a boolean"); }
  bool number_float(number_float_t, const string_t&) override { return Unexpected("a fraction"); }
  bool binary(binary_t&) override { return Unexpected("binary"); }
  // Text left over after the closing brace lands here too, since sax_parse expects the input to
  // end with the value.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    problem_ = e.what();
    return false;
  }

 private:
  // Moves on by one event if it matches. Otherwise the difference is written out at once, while
  // the text behind the event still exists, and false ends the parse. Events past the end of the
  // expected ones count as a difference as well.
  bool Met(const JsonEvent& event) {
    if (next_ < expected_.size() && event == expected_[next_]) {
      ++next_;
      return true;
    }
    std::ostringstream what;
    what << "read " << event << " where the cores give ";
    if (next_ < expected_.size()) {
      what << expected_[next_];
    } else {
      what << "nothing more";
    }
    problem_ = what.str();
    return false;
  }
  bool Unexpected(std::string_view what) {
    problem_ = "read " + std::string(what);
    return false;
  }

  const std::vector<JsonEvent>& expected_;
  std::size_t next_ = 0;
  std::string problem_;
};

// Every date as a batch meets it, one writer for all, without reading the date from a text (the
// dates as typed are tested below): each result is read whole with JSON's reader, and every key
// and value is what the cores say of that date's square.
class EveryDate : public testing::TestWithParam<int> {};

TEST_P(EveryDate, JsonOfEachDateOfTheseYearsIsWhatTheCoresSay) {
  // The writer, the expected events and the line are reused for the whole run of years, so
  // something left over from an earlier date would show up as a difference at a later one.
  AnswerWriter writer;
  ExpectedEvents expected;
  std::string line;
  const int first_year = GetParam();
  // The parameter is the first of 500 years: 1 covers 1 to 500, 501 covers 501 to 1000. The last
  // run starts at 9501 and would end at 10000, hence the cap at 9999.
  ForEachValidDate(first_year, std::min(first_year + 499, 9999), [&](int day, int month, int year) {
    const SquareResult square = ComputeSquare(day, month, year);
    // AppendOutcome adds to the text it is given, so the previous date's result has to go first.
    line.clear();
    kit::cli::AppendOutcome(line, kit::cli::Format::Json, kProgram, std::nullopt,
                            writer.ResultOf({square, std::nullopt}));
    EventChecker checker(expected.Of(square));
    ASSERT_TRUE(checker.Read(line));
  });
}

// A result that differs from the cores in any value, key or bracket is caught.
TEST(SquareCli, TheEveryDateCheckCatchesAnyDifference) {
  const SquareResult square = ComputeSquare(15, 7, 1985);
  AnswerWriter writer;
  std::string line;
  kit::cli::AppendOutcome(line, kit::cli::Format::Json, kProgram, std::nullopt,
                          writer.ResultOf({square, std::nullopt}));
  ExpectedEvents expected;
  const std::vector<JsonEvent>& events = expected.Of(square);
  EXPECT_TRUE(EventChecker(events).Read(line));
  // Changes the first occurrence alone. If the text is not found, the check reports it and
  // std::string::replace then throws, so a change that altered nothing cannot pass for one that
  // was caught.
  const auto replaced = [&line](std::string_view from, std::string_view to) {
    std::string changed = line;
    const std::size_t at = changed.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return changed.replace(at, from.size(), to);
  };
  // One change for each sort of difference: another date, an extra number, a longer cell, a
  // strength of 7 turned into 17, an extra reading, a renamed key, an extra member and a text cut
  // short. The unchanged line was accepted above, so each refusal is due to its change.
  for (const std::string& wrong : {
           replaced("15.07.1985", "16.07.1985"),
           replaced("\"working_numbers\":[", "\"working_numbers\":[0,"),
           replaced("\"1\":\"", "\"1\":\"1"),
           replaced("\"strength\":", "\"strength\":1"),
           replaced("\"readings\":{", "\"readings\":{\"3\":\"\","),
           replaced("\"band\"", "\"bands\""),
           replaced("]}", "],\"more\":null}"),
           line.substr(0, line.size() - 2),
       }) {
    EXPECT_FALSE(EventChecker(events).Read(wrong)) << wrong;
  }
}

// Twenty runs of 500 years, to share out between test jobs.
INSTANTIATE_TEST_SUITE_P(SquareCli, EveryDate, testing::Range(1, 10000, 500),
                         [](const auto& info) { return "From" + std::to_string(info.param); });

struct TypedDate {
  const char* what;
  const char* text;
  Date date;
};

class TypedDates : public testing::TestWithParam<TypedDate> {};

TEST_P(TypedDates, AreRead) {
  const auto read = ReadDate(GetParam().text);
  // The message after << is evaluated only when the assertion fails, and then read holds the
  // string. On success std::get<std::string> would throw, but it is not reached.
  ASSERT_TRUE(std::holds_alternative<Date>(read)) << std::get<std::string>(read);
  const Date& date = std::get<Date>(read);
  EXPECT_EQ((std::array<int, 3>{date.day, date.month, date.year}),
            (std::array<int, 3>{GetParam().date.day, GetParam().date.month, GetParam().date.year}));
}

// Reading is separate from judging: 31.04.2000 and the year 0 are read here as dates, and
// AnswerCommand refuses them later with another message. A year written 0099 is the year 99, not
// 1999.
INSTANTIATE_TEST_SUITE_P(SquareCli, TypedDates,
                         testing::Values(TypedDate{"Russian", "15.07.1985", {15, 7, 1985}},
                                         TypedDate{"OneDigitDayAndMonth", "5.3.1999", {5, 3, 1999}},
                                         TypedDate{"Iso", "1985-07-15", {15, 7, 1985}},
                                         TypedDate{"YearNinetyNine", "05.03.0099", {5, 3, 99}},
                                         TypedDate{
                                             "ImpossibleButADate", "31.04.2000", {31, 4, 2000}},
                                         TypedDate{"YearZero", "0000-01-01", {1, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SquareCli, SaysWhyATextIsNoDateOrNoRealDate) {
  const std::string no_date = " — не дата: пишите её как 15.07.1985 или как 1985-07-15";
  // The form with dots takes one-digit days and months, but 1985-7-15 shows that the form with
  // hyphens does not. Signs, full-width digits and anything after the date are refused too.
  for (const char* text : {"15/07/1985", "15.07", "15.07.1985.", "1985-7-15", "115.07.1985",
                           "15.007.1985", "", "15.07.+985", "1985-07-15T00", "１５.07.1985"}) {
    const auto answer = AnswerCommand(std::vector<std::string>{text});
    ASSERT_TRUE(std::holds_alternative<kit::cli::Failure>(answer)) << text;
    EXPECT_EQ(std::get<kit::cli::Failure>(answer).message, "«" + std::string(text) + "»" + no_date);
  }
  // The messages quote the date as it was typed, so 1.1.0000 is not padded. --format is unknown
  // here because AnswerCommand gets the words of a single command; Main accepts it.
  const std::vector<std::pair<std::vector<std::string>, std::string>> failures = {
      {{"15.07.85"}, "«15.07.85» — год пишется четырьмя цифрами: 1985, а 99-й год — 0099"},
      {{"31.04.2000"}, "Такой даты не бывает: 31.04.2000"},
      {{"29.02.1900"}, "Такой даты не бывает: 29.02.1900"},
      {{"1.1.0000"}, "Такой даты не бывает: 1.1.0000"},
      {{"15.07.1985", "--compare", "30.02.2000"}, "Такой даты не бывает: 30.02.2000"},
      {{"15.07.1985", "20.02.2000"},
       "лишнее слово «20.02.2000»: дату для сравнения указывают после --compare"},
      {{"--compare", "20.02.2000"}, "не указана дата"},
      {{"15.07.1985", "--format", "json"}, "неизвестный параметр --format"},
  };
  for (const auto& [words, message] : failures) {
    const auto answer = AnswerCommand(words);
    ASSERT_TRUE(std::holds_alternative<kit::cli::Failure>(answer)) << words[0];
    EXPECT_EQ(std::get<kit::cli::Failure>(answer).message, message);
  }
  // The leap days that exist.
  for (const char* text : {"29.02.2000", "29.02.1600", "2024-02-29"}) {
    EXPECT_TRUE(std::holds_alternative<Answer>(AnswerCommand(std::vector<std::string>{text})));
  }
}

// The eight dates whose third working number is -1 keep their sign in JSON.
TEST(SquareCli, JsonKeepsTheNegativeWorkingNumber) {
  // By hand: 3+0+0+1+0+0+0+1 = 5, and 5 − 2·3 = -1. The number keeps its sign in the list, but the
  // digit string takes just the 1: 30010001 5 5 1 1 4 6, which makes four ones for cell 1.
  Json json = JsonOf({"30.01.0001"});
  EXPECT_EQ(json["working_numbers"], Json({5, 5, -1, 1, 4, 6}));
  EXPECT_EQ(json["digits"], "30010001551146");
  EXPECT_EQ(json["cells"]["1"], "1111");
  EXPECT_EQ(json["readings"]["1"],
            "Люди сильного характера, волевые. Мужчины с таким характером подходят на роль "
            "военных-профессионалов, а женщины держат свою семью в кулаке.");
}

TEST(SquareCli, JsonOfAComparisonHoldsTheSecondSquareAndTheLinesSideBySide) {
  Json json = JsonOf({"1985-07-15", "--compare", "20.02.2000"});
  const SquareResult first = ComputeSquare(15, 7, 1985), second = ComputeSquare(20, 2, 2000);
  EXPECT_TRUE(SaysWhatTheCoresSay(json, first) == false);  // one key more: the comparison
  Json without = json;
  without.erase("comparison");
  EXPECT_TRUE(SaysWhatTheCoresSay(without, first));
  const Json& comparison = json["comparison"];
  ASSERT_EQ(comparison.size(), 3u);
  // The second square is nested without a schema of its own. Adding one to this copy brings it to
  // the seven keys that SaysWhatTheCoresSay counts.
  Json square = comparison["square"];
  square["schema"] = "kvadrel-cli/1";
  EXPECT_TRUE(SaysWhatTheCoresSay(square, second));
  const auto lines = CompareLines(first, second);
  ASSERT_EQ(comparison["lines"].size(), kLineCount);
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const Json& line = comparison["lines"][i];
    EXPECT_EQ(line["name"], kLines[i].Name);
    EXPECT_EQ(line["first"], lines[i].First);
    EXPECT_EQ(line["second"], lines[i].Second);
    EXPECT_EQ(line["difference"], lines[i].Difference);
    EXPECT_EQ(line["notable"], lines[i].Notable);
    // The key is there for each compared line; its value is null unless the difference is notable.
    EXPECT_EQ(line["meaning"].is_null(), !lines[i].Notable);
  }
  // Самооценка is 5 and 5; Цель 7 and 0, read as the first date's being the stronger.
  EXPECT_EQ(comparison["lines"][3]["meaning"], nullptr);
  EXPECT_EQ(comparison["lines"][0]["meaning"],
            "Тот, кто родился 15.07.1985, идёт к цели заметно упорнее, чем тот, кто родился "
            "20.02.2000; решать, что и когда делать, им лучше сообща, договариваясь, а не уступая "
            "более сильному.");
  EXPECT_EQ(comparison["caveat"], ComparisonCaveat());
}

TEST(SquareCli, TextIsTheCopiedSquareAndTheComparisonLineByLine) {
  const auto answer =
      AnswerCommand(std::vector<std::string>{"15.07.1985", "--compare", "20.02.2000"});
  ASSERT_TRUE(std::holds_alternative<Answer>(answer));
  const std::string text = AnswerText(std::get<Answer>(answer));
  const std::string square = SquareText(ComputeSquare(15, 7, 1985));
  // The answer must begin with exactly the text of the first square; what follows it is taken
  // apart below.
  ASSERT_EQ(text.substr(0, square.size()), square);
  const std::vector<std::string> comparison = Lines(text.substr(square.size()));
  ASSERT_EQ(comparison.size(), 11u);
  EXPECT_EQ(comparison[0], "");
  EXPECT_EQ(comparison[1], "Сравнение линий: 15.07.1985 и 20.02.2000");
  EXPECT_EQ(comparison[5],
            "Самооценка: 15.07.1985 — сила 5, слабая (111 — 33), 20.02.2000 — сила 5, слабая "
            "(— 22222 —); разница 0.");
  EXPECT_TRUE(comparison[6].starts_with(
      "Работа: 15.07.1985 — сила 5, сильная (4 55 66), 20.02.2000 — сила 2, слабая (— — 66); "
      "разница 3, заметная. К работе"));
  EXPECT_EQ(comparison[10], ComparisonCaveat());
}

TEST(SquareCli, CsvRecordIsTheJsonValuesInTheirOrder) {
  const MainRun run = RunMain({"--format", "csv", "15.07.1985", "--compare", "20.02.2000"});
  ASSERT_EQ(run.code, kit::cli::kDone) << run.err;
  const auto split = kit::cli::SplitCsvLine(Lines(run.out).at(0));
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(split));
  const std::vector<std::string>& fields = std::get<std::vector<std::string>>(split);
  // ok, date, six numbers, digits, nine cells, eight readings, eight lines of four; the second
  // square likewise; eight compared lines of six; the caveat.
  ASSERT_EQ(fields.size(), 1u + 2 * (1 + 6 + 1 + 9 + 8 + 8 * 4) + 8 * 6 + 1);
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 19),
            (std::vector<std::string>{"ok", "15.07.1985", "36", "9", "34", "7", "70", "16",
                                      "150719853693477016", "111", "", "33", "4", "55", "66", "777",
                                      "8", "99",
                                      "Золотая середина\". Характер спокойный, покладистый, "
                                      "коммуникабельный."}));
  // The offset counts the fields in front: ok 1, date 1, numbers 6, digits 1, cells 9 and readings
  // 8 make 26. Each line then takes four fields.
  EXPECT_EQ(std::vector<std::string>(fields.begin() + 26, fields.begin() + 30),
            (std::vector<std::string>{"Цель", "7", "сильная",
                                      std::string(LineReading(0, LineBand::Strong))}));
  // One square takes 57 fields, so the compared lines start at 1 + 2 × 57 = 115. The sixth field
  // of this line, its meaning, is left out of the comparison.
  EXPECT_EQ(std::vector<std::string>(fields.begin() + 115, fields.begin() + 120),
            (std::vector<std::string>{"Цель", "7", "0", "7", "true"}));
  EXPECT_EQ(fields.back(), ComparisonCaveat());
}

TEST(SquareCli, OneCommandEndsWithItsCode) {
  const MainRun text = RunMain({"15.07.1985"});
  EXPECT_EQ(text.code, kit::cli::kDone);
  EXPECT_EQ(text.out, SquareText(ComputeSquare(15, 7, 1985)));
  EXPECT_EQ(text.err, "");

  const MainRun impossible = RunMain({"31.04.2000"});
  EXPECT_EQ(impossible.code, kit::cli::kSomeFailed);
  EXPECT_EQ(impossible.out, "");
  EXPECT_EQ(impossible.err, "kvadrel-cli: Такой даты не бывает: 31.04.2000\n");

  // JSON says so as well: a program reading it learns why.
  const MainRun json = RunMain({"--format=json", "31.04.2000"});
  EXPECT_EQ(json.code, kit::cli::kSomeFailed);
  EXPECT_EQ(Json::parse(json.out),
            Json({{"schema", "kvadrel-cli/1"}, {"error", "Такой даты не бывает: 31.04.2000"}}));

  // A single command's JSON is spread over many lines, whereas a batch puts each result on one
  // line. The content is the same in both, so the same check applies.
  const MainRun indented = RunMain({"--format", "json", "15.07.1985"});
  EXPECT_EQ(indented.code, kit::cli::kDone);
  EXPECT_GT(Lines(indented.out).size(), 50u);
  EXPECT_TRUE(SaysWhatTheCoresSay(Json::parse(indented.out), ComputeSquare(15, 7, 1985)));
}

TEST(SquareCli, HelpAndVersionAreRussian) {
  const MainRun help = RunMain({"--help"});
  EXPECT_EQ(help.code, kit::cli::kDone);
  EXPECT_TRUE(help.out.starts_with("Использование:\n  kvadrel-cli [--format text|json|csv] ДАТА"));
  EXPECT_NE(help.out.find("Коды завершения: 0 — всё выполнено; 1 — одну или несколько команд"),
            std::string::npos);
  // Help wins over the rest of the command line: the impossible date after -h is not answered.
  EXPECT_EQ(RunMain({"-h", "31.04.2000"}).out, help.out);
  const MainRun version = RunMain({"--version"});
  EXPECT_EQ(version.code, kit::cli::kDone);
  EXPECT_TRUE(version.out.starts_with("kvadrel-cli 1.0.0.0 — Магический квадрат Пифагора"));
}

TEST(SquareCli, ABadCommandLineIsUsageAndDoesNothing) {
  // In these cases the fault lies in the command line, not in a date, so nothing is answered and
  // standard output stays empty. The program's name goes in front of the message and a pointer to
  // --help follows it.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "не указана дата"},
      {{"--colour"}, "неизвестный параметр --colour"},
      {{"15.07.1985", "20.02.2000"},
       "лишний аргумент «20.02.2000»: дату для сравнения указывают после --compare"},
      {{"--format", "xml", "15.07.1985"}, "неизвестный формат «xml»: text, json или csv"},
      {{"15.07.1985", "--compare"}, "после --compare нужно значение"},
      {{"--batch", "-", "15.07.1985"},
       "с --batch даты читаются из файла, а не из командной строки"},
      {{"--batch", "-", "--format", "text"}, "результаты --batch пишутся в формате csv или json"},
      {{"--batch", "/nonexistent/dates.csv"}, "не удалось открыть файл «/nonexistent/dates.csv»"},
      {{"15.07.1985", "\xCF\xF0"}, "аргумент 2: текст не в кодировке UTF-8"},
  };
  for (const auto& [arguments, message] : cases) {
    const MainRun run = RunMain(arguments);
    EXPECT_EQ(run.code, kit::cli::kBadUsage) << message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kvadrel-cli: " + message + "\nПодробнее: kvadrel-cli --help\n");
  }
}

TEST(SquareCli, BatchAnswersEveryLineAndNamesTheBadOnes) {
  // Six input lines, among them an empty one, words split by semicolons or by a comma, and a line
  // whose trailing empty fields are ignored.
  const MainRun run = RunMain({"--batch", "-", "--format", "json"},
                              "15.07.1985\r\n\r\n31.04.2000\r\nАнна\r\n"
                              "1985-07-15;--compare;2000-02-20;;\r\n15.07.1985,--compare\r\n");
  EXPECT_EQ(run.code, kit::cli::kSomeFailed);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 6u);
  std::vector<Json> results;
  for (const std::string& line : lines) results.push_back(Json::parse(line));
  // Results are numbered from 1 by input line. The empty line has its own result, so the numbers
  // match what an editor shows.
  for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i]["line"], i + 1);
  EXPECT_TRUE(results[0].contains("digits"));
  EXPECT_EQ(results[1]["error"], "пустая строка");
  EXPECT_EQ(results[2]["error"], "Такой даты не бывает: 31.04.2000");
  EXPECT_EQ(results[3]["error"], "«Анна» — не дата: пишите её как 15.07.1985 или как 1985-07-15");
  EXPECT_EQ(results[4]["comparison"]["square"]["date"], "20.02.2000");
  EXPECT_EQ(results[5]["error"], "после --compare нужно значение");
  EXPECT_EQ(run.err,
            "kvadrel-cli: строка 2: пустая строка\n"
            "kvadrel-cli: строка 3: Такой даты не бывает: 31.04.2000\n"
            "kvadrel-cli: строка 4: «Анна» — не дата: пишите её как 15.07.1985 или как "
            "1985-07-15\n"
            "kvadrel-cli: строка 6: после --compare нужно значение\n");

  // Without --format a batch writes CSV. No line fails this time, so the code is kDone.
  const MainRun good = RunMain({"--batch", "-"}, "15.07.1985\n20.02.2000\n");
  EXPECT_EQ(good.code, kit::cli::kDone);
  EXPECT_EQ(Lines(good.out).size(), 2u);
  EXPECT_TRUE(good.out.starts_with("1,ok,15.07.1985,36,"));
  EXPECT_NE(good.out.find("\n2,ok,20.02.2000,6,"), std::string::npos);
}

}  // namespace
}  // namespace kvadrel::cli
