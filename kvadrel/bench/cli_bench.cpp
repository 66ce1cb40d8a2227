// Throughput of kvadrel-cli's batch: 100,000 dates (consecutive days from 1 January 1900) run
// through the batch as CSV lines and written as CSV and as JSON lines, beside the cores called in
// a loop over the same dates in the same run: the square, its readings and lines, and the square
// in words as the program copies it. Printed at the end as ratios to the cores.
#include <benchmark/benchmark.h>

#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/squarecli.h"
#include "core/lines.h"
#include "core/readings.h"
#include "core/squaretext.h"
#include "kit/cli/bench/ratios.h"

namespace {

using kvadrel::cli::Date;

constexpr int kDates = 100000;

const std::vector<Date>& Dates() {
  static const std::vector<Date> dates = [] {
    std::vector<Date> all;
    for (int year = 1900; all.size() < kDates; ++year) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; kvadrel::IsValidDate(day, month, year) && all.size() < kDates; ++day) {
          all.push_back({day, month, year});
        }
      }
    }
    return all;
  }();
  return dates;
}

// The batch: one date a line, as a spreadsheet writes them.
const std::string& BatchText() {
  static const std::string text = [] {
    std::string lines;
    for (const Date& date : Dates()) {
      const kvadrel::SquareResult square = kvadrel::ComputeSquare(date.day, date.month, date.year);
      lines += kvadrel::SquareDate(square) + "\n";
    }
    return lines;
  }();
  return text;
}

void BM_CoresInALoop(benchmark::State& state) {
  for (auto _ : state) {
    for (const Date& date : Dates()) {
      const kvadrel::SquareResult square = kvadrel::ComputeSquare(date.day, date.month, date.year);
      benchmark::DoNotOptimize(kvadrel::ReadingLines(square));
      benchmark::DoNotOptimize(kvadrel::SquareLines(square));
    }
  }
  state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_CoresInALoop)->Unit(benchmark::kMillisecond);

void BM_CoresInWordsInALoop(benchmark::State& state) {
  for (auto _ : state) {
    for (const Date& date : Dates()) {
      benchmark::DoNotOptimize(
          kvadrel::SquareText(kvadrel::ComputeSquare(date.day, date.month, date.year)));
    }
  }
  state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_CoresInWordsInALoop)->Unit(benchmark::kMillisecond);

void Batch(benchmark::State& state, kit::cli::Format format) {
  const std::string& text = BatchText();
  kit::cli::bench::Discard discard;
  std::ostream out(&discard), err(&discard);
  for (auto _ : state) {
    std::istringstream in(text);
    kvadrel::cli::AnswerWriter writer;
    benchmark::DoNotOptimize(kit::cli::RunBatch(in, out, err, format, kvadrel::cli::kProgram,
                                                [&writer](std::span<const std::string> words) {
                                                  return kvadrel::cli::CommandOutcome(words,
                                                                                      writer);
                                                }));
  }
  state.SetItemsProcessed(state.iterations() * kDates);
}

void BM_BatchCsv(benchmark::State& state) { Batch(state, kit::cli::Format::Csv); }
BENCHMARK(BM_BatchCsv)->Unit(benchmark::kMillisecond);

void BM_BatchJson(benchmark::State& state) { Batch(state, kit::cli::Format::Json); }
BENCHMARK(BM_BatchJson)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kit::cli::bench::RunWithRatios(argc, argv,
                                        {{"BM_BatchCsv", "BM_CoresInALoop"},
                                         {"BM_BatchJson", "BM_CoresInALoop"},
                                         {"BM_BatchCsv", "BM_CoresInWordsInALoop"},
                                         {"BM_BatchJson", "BM_CoresInWordsInALoop"}});
}
