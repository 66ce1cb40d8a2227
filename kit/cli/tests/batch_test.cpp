/*
 * Tests the path of a batch from raw bytes to written results: first BatchReader alone, then
 * AppendOutcome, then RunBatch with small callbacks in place of a real program. String streams
 * stand in for input, output and errors, so the exact bytes can be compared. ReadAll and
 * WordsOrMessage flatten what the reader gives into plain lists of words, which lets good and bad
 * lines be checked in the same way.
 */
#include "kit/cli/batch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kit::cli {
namespace {

constexpr Program kTestProgram = {"test-cli", "test-cli/1"};

// The words of a line, or its message.
std::vector<std::string> WordsOrMessage(const BatchReader::Line& line) {
  // The exclamation mark tells a message from a line that happens to hold the same words.
  if (const Failure* failure = std::get_if<Failure>(&line.words)) return {"!" + failure->message};
  return std::get<std::vector<std::string>>(line.words);
}

std::vector<std::vector<std::string>> ReadAll(const std::string& input) {
  std::istringstream in(input);
  BatchReader reader(in);
  std::vector<std::vector<std::string>> lines;
  while (const auto line = reader.Next()) {
    // Numbers start at 1 and bad lines take one too, so each must be one more than the count of
    // lines read so far.
    EXPECT_EQ(line->number, static_cast<std::int64_t>(lines.size() + 1));
    lines.push_back(WordsOrMessage(*line));
  }
  return lines;
}

struct BadLine {
  const char* what;
  std::string line;
  const char* message;
};

class BadLines : public testing::TestWithParam<BadLine> {};

// Each bad line gets its message, and the line after it is read as usual.
TEST_P(BadLines, GetTheirMessageAndTheNextLineIsRead) {
  // The bad line stands between two good ones, to show that it neither disturbs the line before
  // nor swallows the one after. This matters most for the overlong lines, whose rest must be read
  // past up to the line break.
  const auto lines = ReadAll("first\n" + GetParam().line + "\nlast\n");
  // The test stops here on a wrong count, since the lines are indexed below.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::vector<std::string>{"first"});
  EXPECT_EQ(lines[1], std::vector<std::string>{std::string("!") + GetParam().message});
  EXPECT_EQ(lines[2], std::vector<std::string>{"last"});
}

// Each entry gives a test name, the bytes of the line and the message expected. The one with a NUL
// inside needs its length spelled out, or the string would end at the NUL: 8 bytes for "meaning,",
// 4 for two Cyrillic letters, 1 for the NUL and 6 for three more letters make 19. The names become
// parts of test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Batch, BadLines,
    testing::Values(BadLine{"Empty", "", "пустая строка"},
                    BadLine{"OnlyBlanks", "  \t ", "пустая строка"},
                    BadLine{"OnlyEmptyFields", ",;, ,", "пустая строка"},
                    BadLine{"TooLong", std::string(kLongestBatchLine + 1, 'x'),
                            "строка длиннее 4096 байт"},
                    BadLine{"FarTooLong", std::string(100 * kLongestBatchLine, 'x'),
                            "строка длиннее 4096 байт"},
                    BadLine{"Cp1251", "meaning,\xCC\xE0\xF0\xE8\xFF", "текст не в кодировке UTF-8"},
                    BadLine{"CutShortUtf8", "meaning,\xD0", "текст не в кодировке UTF-8"},
                    BadLine{"OverlongUtf8", "meaning,\xC0\xAF", "текст не в кодировке UTF-8"},
                    BadLine{"Surrogate", "meaning,\xED\xA0\x80", "текст не в кодировке UTF-8"},
                    BadLine{"ControlCharacter", std::string("meaning,Ма\0рия", 19),
                            "в тексте есть управляющий символ"},
                    BadLine{"Escape", "meaning,\x1B[31mМария", "в тексте есть управляющий символ"},
                    BadLine{"OpenQuote", "meaning,\"Мария", "кавычка не закрыта"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BatchReader, TakesLinesAsSpreadsheetsAndEditorsWriteThem) {
  // A byte order mark before the first line, CR LF, rows padded with empty fields, no line break
  // after the last line, a tab inside a field.
  EXPECT_EQ(ReadAll("\xEF\xBB\xBFscore,Мария\r\nmeaning;Анна;;\r\nsearch,\"свет\tлюбовь\""),
            (std::vector<std::vector<std::string>>{
                {"score", "Мария"}, {"meaning", "Анна"}, {"search", "свет\tлюбовь"}}));
  EXPECT_TRUE(ReadAll("").empty());
  // The break ends a line even with nothing before it, whereas an input of no bytes has no lines.
  EXPECT_EQ(ReadAll("\n").size(), 1u);  // one empty line
}

TEST(BatchReader, TakesALineOfTheLongestLengthWithOrWithoutItsCarriageReturn) {
  const std::string longest(kLongestBatchLine, 'x');
  // The second line is 4097 bytes long with its CR, one over the limit, and is accepted because
  // the CR is dropped before the length is judged.
  EXPECT_EQ(ReadAll(longest + "\n" + longest + "\r\n"),
            (std::vector<std::vector<std::string>>{{longest}, {longest}}));
}

TEST(AppendOutcome, WritesAResultAsOneJsonLineOrOneCsvRecord) {
  Json result = Json::object();
  result["name"] = "Мария";
  result["scores"] = {1684, 3000};
  // Pairs that begin with a string make an object, whereas the plain numbers above make an array.
  result["nested"] = {{"flag", true}, {"none", nullptr}, {"text", "a,b"}};
  std::string csv, json;
  AppendOutcome(csv, Format::Csv, kTestProgram, 7, result);
  AppendOutcome(csv, Format::Csv, kTestProgram, 8, Failure{"Такой даты не бывает: 31.04.2000"});
  AppendOutcome(csv, Format::Csv, kTestProgram, std::nullopt, result);
  // The nested values come out flat and without keys; null leaves nothing between two commas, and
  // the text with a comma is quoted. Without a line number the record begins with its status.
  EXPECT_EQ(csv,
            "7,ok,Мария,1684,3000,true,,\"a,b\"\n"
            "8,error,Такой даты не бывает: 31.04.2000\n"
            "ok,Мария,1684,3000,true,,\"a,b\"\n");

  AppendOutcome(json, Format::Json, kTestProgram, 7, result);
  AppendOutcome(json, Format::Json, kTestProgram, 8, Failure{"пустая строка"});
  EXPECT_EQ(json,
            "{\"schema\":\"test-cli/1\",\"line\":7,\"name\":\"Мария\",\"scores\":[1684,3000],"
            "\"nested\":{\"flag\":true,\"none\":null,\"text\":\"a,b\"}}\n"
            "{\"schema\":\"test-cli/1\",\"line\":8,\"error\":\"пустая строка\"}\n");
}

TEST(RunBatch, WritesOneResultForEachLineAndGoesOnPastTheBadOnes) {
  // Four lines: the second is empty and fails in the reader, the third fails in the callback, so
  // both sources of failure are covered.
  std::istringstream in("ok\n\nfail\nok,again\n");
  std::ostringstream out, err;
  std::vector<std::vector<std::string>> run;
  const int code = RunBatch(in, out, err, Format::Json, kTestProgram,
                            [&run](std::span<const std::string> words) -> Outcome {
                              run.emplace_back(words.begin(), words.end());
                              if (words[0] == "fail") return Failure{"не вышло"};
                              return Json{{"words", words.size()}};
                            });
  EXPECT_EQ(code, kSomeFailed);
  // Three calls for four lines: the empty line never reaches the callback, though it still gets a
  // result.
  EXPECT_EQ(run, (std::vector<std::vector<std::string>>{{"ok"}, {"fail"}, {"ok", "again"}}));
  std::istringstream lines(out.str());
  std::vector<Json> results;
  for (std::string line; std::getline(lines, line);) results.push_back(Json::parse(line));
  ASSERT_EQ(results.size(), 4u);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i]["schema"], "test-cli/1");
    // The index starts at 0 and line numbers at 1.
    EXPECT_EQ(results[i]["line"], i + 1);
  }
  EXPECT_EQ(results[0]["words"], 1);
  EXPECT_EQ(results[1]["error"], "пустая строка");
  EXPECT_EQ(results[2]["error"], "не вышло");
  EXPECT_EQ(results[3]["words"], 2);
  // Failures from the reader and from the callback are reported in the same form, in the order of
  // the lines.
  EXPECT_EQ(err.str(), "test-cli: строка 2: пустая строка\ntest-cli: строка 3: не вышло\n");
}

TEST(RunBatch, IsDoneWhenEveryLineIs) {
  // The last line has no line break and must still be run.
  std::istringstream in("a\nb");
  std::ostringstream out, err;
  EXPECT_EQ(RunBatch(in, out, err, Format::Csv, kTestProgram,
                     [](std::span<const std::string>) -> Outcome { return Json::object(); }),
            kDone);
  // An empty object adds no fields, so the record ends after its status.
  EXPECT_EQ(out.str(), "1,ok\n2,ok\n");
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace kit::cli
