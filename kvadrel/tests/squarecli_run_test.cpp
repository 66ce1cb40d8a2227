// kvadrel-cli itself, run as a shell runs it: its arguments, its exit codes, its bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/squarecli.h"
#include "core/squaretext.h"
#include "kit/cli/testing/runprogram.h"

namespace kvadrel::cli {
namespace {

using kit::cli::testing::RunProgram;

TEST(KvadrelCliProgram, WritesTheSquareInUtf8AndEndsWithItsCode) {
  const auto text = RunProgram(KVADREL_CLI_PROGRAM, {"15.07.1985"});
  EXPECT_EQ(text.exit_code, 0);
  EXPECT_EQ(text.out, SquareText(ComputeSquare(15, 7, 1985)));
  EXPECT_TRUE(text.out.starts_with("\xD0\x9C\xD0\xB0\xD0\xB3"));  // «Маг» in UTF-8

  // Options stand on both sides of the date, and the two dates use the two accepted notations. The
  // first compared line has strength 0 for the leading date and 7 for the other, so it is notable
  // in this direction too.
  const auto json = RunProgram(KVADREL_CLI_PROGRAM,
                               {"--format", "json", "2000-02-20", "--compare", "15.07.1985"});
  EXPECT_EQ(json.exit_code, 0);
  const kit::cli::Json read = kit::cli::Json::parse(json.out);
  EXPECT_EQ(read["schema"], "kvadrel-cli/1");
  EXPECT_EQ(read["comparison"]["lines"][0]["notable"], true);

  const auto impossible = RunProgram(KVADREL_CLI_PROGRAM, {"29.02.2023"});
  EXPECT_EQ(impossible.exit_code, 1);
  EXPECT_EQ(impossible.err, "kvadrel-cli: Такой даты не бывает: 29.02.2023\n");

  // Bytes that are not UTF-8 make the command line itself unreadable: code 2, where a date that
  // does not exist gives 1.
  const auto cp1251 = RunProgram(KVADREL_CLI_PROGRAM, {"\xC4\xE0\xF2\xE0"});  // «Дата» in cp1251
  EXPECT_EQ(cp1251.exit_code, 2);
  EXPECT_EQ(cp1251.out, "");
  EXPECT_TRUE(cp1251.err.starts_with("kvadrel-cli: аргумент 1: текст не в кодировке UTF-8\n"));
}

TEST(KvadrelCliProgram, ReadsABatchFromStandardInputOrAFileNamedInUtf8) {
  const auto piped =
      RunProgram(KVADREL_CLI_PROGRAM, {"--batch", "-"},
                 "\xEF\xBB\xBF"
                 "15.07.1985\r\n\xC4\xE0\xF2\xE0\r\n1985-07-15;--compare;20.02.2000");
  EXPECT_EQ(piped.exit_code, 1);
  EXPECT_TRUE(piped.out.starts_with("1,ok,15.07.1985,"));
  EXPECT_NE(piped.out.find("\n2,error,текст не в кодировке UTF-8\n3,ok,15.07.1985,"),
            std::string::npos);
  EXPECT_EQ(piped.err, "kvadrel-cli: строка 2: текст не в кодировке UTF-8\n");

  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / std::filesystem::path(u8"даты-kvadrel-cli.csv");
  // The temporary stream closes at the end of this statement, so both lines are written before the
  // program opens the file.
  std::ofstream(file) << "15.07.1985\n20.02.2000\n";
  // u8string gives the name in UTF-8 whatever encoding the platform uses for paths, and the cast
  // passes those bytes on as char. The temporary string lives until RunProgram has returned.
  const auto named = RunProgram(
      KVADREL_CLI_PROGRAM,
      {"--format=json", "--batch", reinterpret_cast<const char*>(file.u8string().c_str())});
  std::filesystem::remove(file);
  EXPECT_EQ(named.exit_code, 0) << named.err;
  EXPECT_NE(named.out.find("\n{\"schema\":\"kvadrel-cli/1\",\"line\":2,\"date\":\"20.02.2000\""),
            std::string::npos);
}

}  // namespace
}  // namespace kvadrel::cli
