/*
 * Tests the command line's CSV splitting and record writing, each alone and then one feeding the
 * other. SplitCsvLine returns a variant of either the fields or an error text, so a test asserts
 * which one it holds before reading it. CsvRecordWriter adds to a string the caller owns, which
 * the tests compare directly.
 */
#include "kit/cli/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit::cli {
namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
  // Used as the test's name suffix, so it must be unique in the list and hold only ASCII letters,
  // digits and underscores.
  const char* what;
  const char* line;
  Fields fields;
};

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, GiveTheirFields) {
  const auto split = SplitCsvLine(GetParam().line);
  // The error text is fetched only when the assertion fails, since std::get throws if the variant
  // holds the fields.
  ASSERT_TRUE(std::holds_alternative<Fields>(split)) << std::get<std::string>(split);
  EXPECT_EQ(std::get<Fields>(split), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, SplitLines,
    testing::Values(
        SplitCase{"Commas", "score,Мария,--scale,1", {"score", "Мария", "--scale", "1"}},
        SplitCase{"SemicolonsOfARussianSpreadsheet",
                  "15.07.1985;--compare;20.02.2000",
                  {"15.07.1985", "--compare", "20.02.2000"}},
        SplitCase{
            "QuotesHoldSeparators", "search,\"любовь, свет\",x", {"search", "любовь, свет", "x"}},
        SplitCase{
            "DoubledQuoteIsOneQuote", "\"он сказал \"\"да\"\"\",x", {"он сказал \"да\"", "x"}},
        SplitCase{"BlanksAroundAFieldAreNoPartOfIt", "  meaning ,\tМария  ", {"meaning", "Мария"}},
        SplitCase{"BlanksInsideQuotesAre", "\" Грация \" , x", {" Грация ", "x"}},
        SplitCase{"EmptyFieldsStay", "a,,b,", {"a", "", "b", ""}},
        SplitCase{"AnEmptyLineIsOneEmptyField", "", {""}},
        SplitCase{"AQuoteInsideAnUnquotedFieldIsKept", "Д\"Арк,x", {"Д\"Арк", "x"}},
        SplitCase{"AnEmptyQuotedField", "\"\",x", {"", "x"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SplitCsvLine, SaysWhatIsWrongWithAQuote) {
  const auto open = SplitCsvLine("meaning,\"Мария");
  ASSERT_TRUE(std::holds_alternative<std::string>(open));
  EXPECT_EQ(std::get<std::string>(open), "кавычка не закрыта");
  const auto after = SplitCsvLine("\"Мария\"я,x");
  ASSERT_TRUE(std::holds_alternative<std::string>(after));
  EXPECT_EQ(std::get<std::string>(after), "после закрывающей кавычки должна идти запятая");
}

TEST(CsvRecordWriter, QuotesOnlyWhatNeedsItAndKeepsTheRecordOnOneLine) {
  // Starting from a text that is not empty shows that the writer appends, and that no comma goes
  // before its first field.
  std::string text = "before\n";
  CsvRecordWriter record(text);
  for (const char* field :
       {"", "15.07.1985", "a,b", "a;b", "он сказал \"да\"", " Грация", "Грация ",
        "Ударение может падать\r\nтолько на гласный звук !", "одна\nдве"}) {
    record.Field(field);
  }
  // A line break, CRLF or LF, becomes one space, and its field is quoted though no break is left
  // in it.
  EXPECT_EQ(text,
            "before\n,15.07.1985,\"a,b\",\"a;b\",\"он сказал \"\"да\"\"\",\" Грация\",\"Грация \","
            "\"Ударение может падать только на гласный звук !\",\"одна две\"");
}

TEST(CsvRecordWriter, WritesWhatSplitReadsBack) {
  // No field here has a line break: the writer turns one into a space, so it would not read back
  // the same.
  const Fields fields = {"", "x", "a,b", "\"", " b ", "", "в, \"г\"; д"};
  std::string text;
  CsvRecordWriter record(text);
  for (const std::string& field : fields) record.Field(field);
  const auto split = SplitCsvLine(text);
  ASSERT_TRUE(std::holds_alternative<Fields>(split));
  EXPECT_EQ(std::get<Fields>(split), fields);
}

}  // namespace
}  // namespace kit::cli
