// Throughput of the square over every valid date of the years 1 to 9999, beside the bare date
// check over the same dates as the baseline of the same run.
#include <benchmark/benchmark.h>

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

}  // namespace
