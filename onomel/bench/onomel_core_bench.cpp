// Throughput of the name number and the perception score for a name of the longest length,
// 15 letters, beside the case mapping of the same name as the baseline of the run.

#include <benchmark/benchmark.h>

#include <string>

#include "letters/cp1251.h"
#include "letters/letters.h"
#include "namenumber/namenumber.h"
#include "perception/profile.h"
#include "perception/score.h"

namespace onomel {
namespace {

constexpr std::string_view kName = "Александровична"_cp1251;  // 15 letters
constexpr std::uint8_t kStress = 10;                          // о
static_assert(kName.size() == 15);

void BM_Baseline_LowCaseRus(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowCaseRus(kName));
  }
}
BENCHMARK(BM_Baseline_LowCaseRus);

void BM_ComputeNameNumber(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeNameNumber(kName));
  }
}
BENCHMARK(BM_ComputeNameNumber);

void BM_ScoreName(benchmark::State& state) {
  int scale = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScoreName(kName, kStress, scale));
    scale = (scale + 1) % 25;
  }
}
BENCHMARK(BM_ScoreName);

void BM_ScorePerception(benchmark::State& state) {
  int scale = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScorePerception(kName, kStress, scale));
    scale = (scale + 1) % 25;
  }
}
BENCHMARK(BM_ScorePerception);

// The profile: the same name on all 25 scales, and the summary of what stands out.
void BM_ScoreAllScales(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScoreAllScales(kName, kStress));
  }
}
BENCHMARK(BM_ScoreAllScales);

void BM_ProfileSummary(benchmark::State& state) {
  const ScaleScores scores = *ScoreAllScales(kName, kStress);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SummaryLine(kName, scores));
  }
}
BENCHMARK(BM_ProfileSummary);

}  // namespace
}  // namespace onomel
