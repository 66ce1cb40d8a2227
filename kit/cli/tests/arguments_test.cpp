/*
 * Checks how ReadArguments sorts words into options, their values and operands, and which message
 * it gives for words it rejects. The tests share one table of options and two helpers: Read for
 * words that should be accepted, Problem for those that should not.
 */
#include "kit/cli/arguments.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kit::cli {
namespace {

// The first flag marks an option that takes a value, the second one that may be repeated.
constexpr std::array<OptionSpec, 4> kSpecs = {{
    {"--help"},
    {"--compare", true},
    {"--origin", true, true},
    {"--scale", true},
}};

Arguments Read(const std::vector<std::string>& words) {
  auto read = ReadArguments(words, kSpecs);
  // The message is streamed only when the check fails, so std::get is not reached while the
  // variant holds Arguments, where it would throw.
  EXPECT_TRUE(std::holds_alternative<Arguments>(read)) << std::get<std::string>(read);
  return std::holds_alternative<Arguments>(read) ? std::get<Arguments>(read) : Arguments{};
}

std::string Problem(const std::vector<std::string>& words) {
  auto read = ReadArguments(words, kSpecs);
  // The marker "(read)" makes a test fail with a plain mismatch when bad words are accepted.
  return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "(read)";
}

TEST(ReadArguments, TellsOptionsWithTheirValuesFromOperands) {
  const Arguments spaced = Read({"15.07.1985", "--compare", "20.02.2000", "--help"});
  EXPECT_EQ(spaced.operands, std::vector<std::string>{"15.07.1985"});
  // An assertion rather than an expectation, because the next line dereferences the pointer.
  ASSERT_NE(spaced.Value("--compare"), nullptr);
  EXPECT_EQ(*spaced.Value("--compare"), "20.02.2000");
  EXPECT_TRUE(spaced.Has("--help"));
  EXPECT_FALSE(spaced.Has("--scale"));

  const Arguments joined = Read({"--compare=20.02.2000", "15.07.1985"});
  EXPECT_EQ(joined.operands, std::vector<std::string>{"15.07.1985"});
  EXPECT_EQ(*joined.Value("--compare"), "20.02.2000");
  // A value may begin with a dash or be empty.
  EXPECT_EQ(*Read({"--scale", "-1"}).Value("--scale"), "-1");
  EXPECT_EQ(*Read({"--scale="}).Value("--scale"), "");
}

TEST(ReadArguments, KeepsEveryValueOfARepeatableOptionInOrder) {
  const Arguments arguments = Read({"--origin", "(греч.)", "любовь", "--origin=(лат.)"});
  EXPECT_EQ(arguments.Values("--origin"), (std::vector<std::string>{"(греч.)", "(лат.)"}));
  EXPECT_EQ(arguments.operands, std::vector<std::string>{"любовь"});
}

TEST(ReadArguments, ReadsADashAndEverythingAfterADoubleDashAsOperands) {
  EXPECT_EQ(Read({"-"}).operands, std::vector<std::string>{"-"});
  const Arguments after = Read({"--", "--help", "-x"});
  // The double dash itself is not among the operands.
  EXPECT_EQ(after.operands, (std::vector<std::string>{"--help", "-x"}));
  EXPECT_FALSE(after.Has("--help"));
}

TEST(ReadArguments, SaysWhatIsWrongInRussian) {
  EXPECT_EQ(Problem({"--colour"}), "неизвестный параметр --colour");
  EXPECT_EQ(Problem({"-x"}), "неизвестный параметр -x");
  EXPECT_EQ(Problem({"15.07.1985", "--compare"}), "после --compare нужно значение");
  // The two spellings of an option count as the same one, so mixing them does not hide a repeat.
  EXPECT_EQ(Problem({"--scale", "1", "--scale=2"}), "параметр --scale указан дважды");
  EXPECT_EQ(Problem({"--help=yes"}), "параметру --help не нужно значение");
}

}  // namespace
}  // namespace kit::cli
