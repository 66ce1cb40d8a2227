// Throughput of onomel-cli's batch: the 884 names of the dictionary, each on all 25 scales (one
// score a line, 22,100 lines) and as a profile (884 lines), and the 521 male names each as the
// father of Анна Ивано́ва (a whole name a line), run through the batch as CSV lines and written as
// CSV and as JSON lines, beside the cores called in a loop over the same names in the same run:
// the subject of the typed name with its stress, its score or its scores on every scale, the
// patronymic and the whole name's scores, number and notes, and the texts the results hold.
// Printed at the end as ratios to the cores.
#include <benchmark/benchmark.h>

#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/namecli.h"
#include "core/dictionary/lookup.h"
#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/perception/profile.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "core/wholename/junction.h"
#include "core/wholename/patronymic.h"
#include "core/wholename/wholename.h"
#include "kit/cli/bench/ratios.h"

namespace {

// The names as typed: the first word of each record's name, in cp1251 and in UTF-8.
struct Names {
  // The two vectors run in step: index i holds the same name in both, cp1251 for the loops over
  // the cores and UTF-8 for the lines given to the batch. A name must be pushed to both or to
  // neither.
  std::vector<std::string> cp1251, utf8;
};

// Built at the first call and kept until the program ends, so later calls only hand back a
// reference. Female names come first, then male, each list in its table's order.
const Names& AllNames() {
  static const Names names = [] {
    Names all;
    const onomel::NameTables tables = onomel::FillNameTables();
    for (const onomel::NameTable* table : {&tables.FemaleNames, &tables.MaleNames}) {
      // Records are numbered from 1, so the loop includes Size() itself.
      for (int number = 1; number <= table->Size(); ++number) {
        const std::string name(onomel::FirstWordOfName(table->Record(number)->Name.view()));
        all.cp1251.push_back(name);
        all.utf8.push_back(onomel::Cp1251ToUtf8(name));
      }
    }
    return all;
  }();
  return names;
}

// One set of tables shared by SubjectOf, WholeLines and the loops over the cores. The batch does
// not use it: it looks names up in its own NameBook.
const onomel::NameTables& Tables() {
  static const onomel::NameTables tables = onomel::FillNameTables();
  return tables;
}

// Expects cp1251. The timed loops call it for each name, so reading the word and finding its
// stored stress count as part of the cores' work.
onomel::ScoreSubject SubjectOf(const std::string& typed) {
  return onomel::WithStoredStress(onomel::SubjectOfTypedName(typed).subject, Tables());
}

// The text is joined once and then reused, so making the lines is no part of the batch's own work.
// Scales are numbered from 1 to 25 here, while the loops over the cores count them from 0 to 24.
const std::string& ScoreLines() {
  static const std::string text = [] {
    std::string lines;
    for (const std::string& name : AllNames().utf8) {
      for (int scale = 1; scale <= onomel::kScaleCount; ++scale) {
        // Each comma ends one word of the command: for Анна and scale 3 the line is
        // "score,Анна,--scale,3".
        lines += "score," + name + ",--scale," + std::to_string(scale) + "\n";
      }
    }
    return lines;
  }();
  return text;
}

const std::string& ProfileLines() {
  static const std::string text = [] {
    std::string lines;
    for (const std::string& name : AllNames().utf8) lines += "profile," + name + "\n";
    return lines;
  }();
  return text;
}

void BM_ScoresByTheCoresInALoop(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& name : AllNames().cp1251) {
      for (int scale = 0; scale < onomel::kScaleCount; ++scale) {
        // The subject is found again for every scale, 25 times a name, because each line of
        // ScoreLines names its word afresh. Moved out of this loop, it would make the cores do
        // less than the batch is asked to do, and the ratio would no longer compare like with
        // like.
        const onomel::ScoreSubject subject = SubjectOf(name);
        benchmark::DoNotOptimize(onomel::ScorePerception(subject.word, subject.stress, scale));
        benchmark::DoNotOptimize(onomel::ScaleName(scale));
      }
    }
  }
  // Items are single scores, 884 × 25 = 22,100 an iteration, the same unit as the lines of the
  // score batch.
  state.SetItemsProcessed(state.iterations() * AllNames().cp1251.size() * onomel::kScaleCount);
}
BENCHMARK(BM_ScoresByTheCoresInALoop)->Unit(benchmark::kMillisecond);

void BM_ProfilesByTheCoresInALoop(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& name : AllNames().cp1251) {
      // Unlike the loop for single scores, one subject serves all 25 scales, since a profile line
      // gives its name once.
      const onomel::ScoreSubject subject = SubjectOf(name);
      const onomel::ScaleScores scores =
          onomel::ScoreAllScales(subject.word, subject.stress).value();
      for (int scale = 0; scale < onomel::kScaleCount; ++scale) {
        benchmark::DoNotOptimize(onomel::ScaleName(scale));
        benchmark::DoNotOptimize(onomel::ScoreText(scores[scale]));
        benchmark::DoNotOptimize(onomel::ShortVerdict(scale, scores[scale]));
      }
      benchmark::DoNotOptimize(onomel::SummaryLine(subject.name, scores));
    }
  }
  state.SetItemsProcessed(state.iterations() * AllNames().cp1251.size());
}
BENCHMARK(BM_ProfilesByTheCoresInALoop)->Unit(benchmark::kMillisecond);

const std::string& WholeLines() {
  static const std::string text = [] {
    std::string lines;
    const onomel::NameTable& males = Tables().MaleNames;
    for (int number = 1; number <= males.Size(); ++number) {
      const std::string father(onomel::FirstWordOfName(males.Record(number)->Name.view()));
      // The apostrophe stands after the stressed vowel: in Ивано'ва that is о, the fifth letter,
      // which matches the stress 5 given to MakeNameWord in the loop over the cores. Change the
      // surname in both places together.
      lines += "whole,Анна,--father," + onomel::Cp1251ToUtf8(father) + ",--surname,Ивано'ва\n";
    }
    return lines;
  }();
  return text;
}

void BM_WholeNamesByTheCoresInALoop(benchmark::State& state) {
  const onomel::NameTable& males = Tables().MaleNames;
  // Already in small letters, as the father's name is made below before its lookup.
  const std::string surname = onomel::Utf8ToCp1251("иванова");
  for (auto _ : state) {
    for (int number = 1; number <= males.Size(); ++number) {
      const onomel::ScoreSubject first = SubjectOf(onomel::Utf8ToCp1251("Анна"));
      // The first name's list and the father's record, found as the typed names find them.
      benchmark::DoNotOptimize(onomel::FindRecordOfWord(Tables(), first.word));
      const std::string father(
          onomel::LowCaseRus(onomel::FirstWordOfName(males.Record(number)->Name.view())).view());
      // The lookup is dereferenced unchecked, which relies on every first word of the male table,
      // once in small letters, being found again in the tables.
      const onomel::Patronymics forms =
          onomel::PatronymicsOf(*onomel::FindRecordOfWord(Tables(), father));
      // Анна takes the female patronymic; where a father's name gives several forms, only the
      // first is counted.
      const onomel::Patronymic& patronymic = forms.female[0];
      const std::vector<onomel::NameWord> words = {
          onomel::MakeNameWord(onomel::WordRole::FirstName, first.word, first.stress),
          onomel::MakeNameWord(onomel::WordRole::Patronymic, patronymic.word, patronymic.stress),
          onomel::MakeNameWord(onomel::WordRole::Surname, surname, 5)};
      const onomel::WholeNameScores scores = onomel::ScoreWholeNameOnAllScales(words).value();
      for (int scale = 0; scale < onomel::kScaleCount; ++scale) {
        benchmark::DoNotOptimize(onomel::ScaleName(scale));
        benchmark::DoNotOptimize(onomel::ScoreText(scores.whole[scale]));
        benchmark::DoNotOptimize(onomel::ShortVerdict(scale, scores.whole[scale]));
        for (const auto& word : scores.words) {
          // The texts of each word are made beside those of the whole: with three words, four
          // scores and four verdicts a scale, so 100 of each for one whole name.
          benchmark::DoNotOptimize(onomel::ScoreText((*word)[scale]));
          benchmark::DoNotOptimize(onomel::ShortVerdict(scale, (*word)[scale]));
        }
      }
      benchmark::DoNotOptimize(onomel::SummaryLine(first.name, scores.whole));
      benchmark::DoNotOptimize(onomel::NumberOfWholeName(words));
      benchmark::DoNotOptimize(onomel::JunctionsOfWholeName(words));
    }
  }
  state.SetItemsProcessed(state.iterations() * males.Size());
}
BENCHMARK(BM_WholeNamesByTheCoresInALoop)->Unit(benchmark::kMillisecond);

// The caller states how many lines the text has; the number is not checked against it and only
// sets the items per second. Output and messages both go to the one Discard buffer.
void Batch(benchmark::State& state, const std::string& text, std::size_t lines,
           kit::cli::Format format) {
  kit::cli::bench::Discard discard;
  std::ostream out(&discard), err(&discard);
  onomel::cli::NameBook book;  // the dictionary made once, as a run of the program makes it
  for (auto _ : state) {
    // A stream is used up once read to its end, so each iteration opens a new one; its copy of the
    // text is therefore within the measured time.
    std::istringstream in(text);
    benchmark::DoNotOptimize(kit::cli::RunBatch(in, out, err, format, onomel::cli::kProgram,
                                                [&book](std::span<const std::string> words) {
                                                  return onomel::cli::CommandOutcome(words, book);
                                                }));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}

// 884 × 25 = 22,100, which must equal the lines ScoreLines makes. The 884 here and in the profile
// batches, and the 521 in the whole-name batches, are written out, so a dictionary of another size
// needs them changed; the loops over the cores take their counts from the tables.
const std::size_t kScoreLines = 884 * onomel::kScaleCount;

void BM_ScoreBatchCsv(benchmark::State& state) {
  // ScoreLines() is evaluated before Batch is entered, so even the first call builds its text
  // outside the timed loop.
  Batch(state, ScoreLines(), kScoreLines, kit::cli::Format::Csv);
}
BENCHMARK(BM_ScoreBatchCsv)->Unit(benchmark::kMillisecond);

void BM_ScoreBatchJson(benchmark::State& state) {
  Batch(state, ScoreLines(), kScoreLines, kit::cli::Format::Json);
}
BENCHMARK(BM_ScoreBatchJson)->Unit(benchmark::kMillisecond);

void BM_ProfileBatchCsv(benchmark::State& state) {
  Batch(state, ProfileLines(), 884, kit::cli::Format::Csv);
}
BENCHMARK(BM_ProfileBatchCsv)->Unit(benchmark::kMillisecond);

void BM_ProfileBatchJson(benchmark::State& state) {
  Batch(state, ProfileLines(), 884, kit::cli::Format::Json);
}
BENCHMARK(BM_ProfileBatchJson)->Unit(benchmark::kMillisecond);

void BM_WholeBatchCsv(benchmark::State& state) {
  // One line for each male name, the same count that BM_WholeNamesByTheCoresInALoop reports.
  Batch(state, WholeLines(), 521, kit::cli::Format::Csv);
}
BENCHMARK(BM_WholeBatchCsv)->Unit(benchmark::kMillisecond);

void BM_WholeBatchJson(benchmark::State& state) {
  Batch(state, WholeLines(), 521, kit::cli::Format::Json);
}
BENCHMARK(BM_WholeBatchJson)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Each pair names a batch and the loop it is measured against, CSV and JSON sharing one loop.
  // The strings repeat the names of the registered functions, so renaming a benchmark means
  // changing it here too, and both sides of a pair must count the same items.
  return kit::cli::bench::RunWithRatios(argc, argv,
                                        {{"BM_ScoreBatchCsv", "BM_ScoresByTheCoresInALoop"},
                                         {"BM_ScoreBatchJson", "BM_ScoresByTheCoresInALoop"},
                                         {"BM_ProfileBatchCsv", "BM_ProfilesByTheCoresInALoop"},
                                         {"BM_ProfileBatchJson", "BM_ProfilesByTheCoresInALoop"},
                                         {"BM_WholeBatchCsv", "BM_WholeNamesByTheCoresInALoop"},
                                         {"BM_WholeBatchJson", "BM_WholeNamesByTheCoresInALoop"}});
}
