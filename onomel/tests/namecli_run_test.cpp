// onomel-cli itself, run as a shell runs it: its arguments, its exit codes, its bytes.
#include <gtest/gtest.h>

#include "cli/namecli.h"
#include "core/letters/cp1251.h"
#include "core/namenumber/namenumber.h"
#include "kit/cli/testing/runprogram.h"

namespace onomel::cli {
namespace {

using kit::cli::testing::RunProgram;

TEST(OnomelCliProgram, ReadsAndWritesUtf8) {
  const auto meaning = RunProgram(ONOMEL_CLI_PROGRAM, {"meaning", "Мария"});
  EXPECT_EQ(meaning.exit_code, 0);
  // The escapes spell out the expected UTF-8 bytes, so the check does not depend on how this
  // source is encoded.
  EXPECT_TRUE(meaning.out.starts_with("\xD0\x9C\xD0\xB0\xD1\x80\xD0\xB8\xD1\x8F\n"));  // «Мария»

  const auto json = RunProgram(ONOMEL_CLI_PROGRAM, {"--format=json", "score", "Мари́я"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_EQ(kit::cli::Json::parse(json.out)["stressed"], "Мари́я");

  // These bytes are CP1251 and not valid UTF-8. The word is argument 2 because the command counts
  // as 1, and exit code 2 marks an unusable command line, where 1 marks a command that failed.
  const auto cp1251 = RunProgram(ONOMEL_CLI_PROGRAM, {"meaning", "\xCC\xE0\xF0\xE8\xFF"});
  EXPECT_EQ(cp1251.exit_code, 2);
  EXPECT_TRUE(cp1251.err.starts_with("onomel-cli: аргумент 2: текст не в кодировке UTF-8\n"));

  const auto refused = RunProgram(ONOMEL_CLI_PROGRAM, {"number", "Я"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "onomel-cli: Я: Имя введено с ошибками.\n");
}

TEST(OnomelCliProgram, RunsABatchFromStandardInput) {
  // The lines end in CRLF, and no carriage return may stay on a name. One failed line makes the
  // exit code 1 though the first is answered, and the failure takes its place in the output.
  const auto run = RunProgram(ONOMEL_CLI_PROGRAM, {"--format", "json", "--batch", "-"},
                              "number,Анна\r\nnumber,Ан2а\r\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out,
            "{\"schema\":\"onomel-cli/1\",\"line\":1,\"command\":\"number\",\"name\":\"Анна\","
            "\"number\":5,\"reading\":\"" +
                Cp1251ToUtf8(ReadingOfNameNumber(5)->text) +
                "\",\"warnings\":[]}\n"
                "{\"schema\":\"onomel-cli/1\",\"line\":2,\"error\":\"Ан2а: Использование в "
                "имени цифр не допускается\"}\n");
}

}  // namespace
}  // namespace onomel::cli
