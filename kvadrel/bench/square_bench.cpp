// Throughput of the square over every valid date of the years 1 to 9999, beside the bare date
// check over the same dates as the baseline of the same run; the lines of the square on top of
// the square, and the lines of two dates compared, read as ratios to the square alone.
#include <benchmark/benchmark.h>

#include "core/lines.h"
#include "core/readings.h"
#include "core/square.h"

namespace {

template <typename Visit>
std::int64_t ForEachValidDate(Visit visit) {
  std::int64_t dates = 0;
  for (int year = 1; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; kvadrel::IsValidDate(day, month, year); ++day) {
        visit(day, month, year);
        ++dates;
      }
    }
  }
  return dates;
}

// Runs `compute` on every valid date in each iteration and reports dates per second.
template <typename Compute>
void OverAllDates(benchmark::State& state, Compute compute) {
  std::int64_t dates = 0;
  for (auto _ : state) {
    dates += ForEachValidDate(
        [&](int day, int month, int year) { benchmark::DoNotOptimize(compute(day, month, year)); });
  }
  state.SetItemsProcessed(dates);
}

void BM_DateCheckAllDates(benchmark::State& state) { OverAllDates(state, kvadrel::IsValidDate); }
BENCHMARK(BM_DateCheckAllDates)->Unit(benchmark::kMillisecond);

void BM_ComputeSquareAllDates(benchmark::State& state) {
  OverAllDates(state, kvadrel::ComputeSquare);
}
BENCHMARK(BM_ComputeSquareAllDates)->Unit(benchmark::kMillisecond);

void BM_SquareAndReadingsAllDates(benchmark::State& state) {
  OverAllDates(state, [](int day, int month, int year) {
    return kvadrel::ReadingLines(kvadrel::ComputeSquare(day, month, year));
  });
}
BENCHMARK(BM_SquareAndReadingsAllDates)->Unit(benchmark::kMillisecond);

void BM_SquareAndLinesAllDates(benchmark::State& state) {
  OverAllDates(state, [](int day, int month, int year) {
    return kvadrel::SquareLines(kvadrel::ComputeSquare(day, month, year));
  });
}
BENCHMARK(BM_SquareAndLinesAllDates)->Unit(benchmark::kMillisecond);

// Each date against 15 July 1985: one square computed per date, as in the runs above.
void BM_SquareAndComparedLinesAllDates(benchmark::State& state) {
  const kvadrel::SquareResult other = kvadrel::ComputeSquare(15, 7, 1985);
  OverAllDates(state, [&other](int day, int month, int year) {
    return kvadrel::CompareLines(kvadrel::ComputeSquare(day, month, year), other);
  });
}
BENCHMARK(BM_SquareAndComparedLinesAllDates)->Unit(benchmark::kMillisecond);

}  // namespace
