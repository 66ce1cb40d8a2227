// Throughput of the name number and the perception score for a name of the longest length,
// 15 letters, and of the same for the longest whole name, beside the case mapping of the name as
// the baseline of the run; and the name search over all 884 records with the stemmer in its
// path, and the building of its index, beside the mere reading of the records' meaning lines.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/namenumber/namenumber.h"
#include "core/perception/profile.h"
#include "core/perception/score.h"
#include "core/search/namesearch.h"
#include "core/wholename/junction.h"
#include "core/wholename/typedpatronymic.h"
#include "core/wholename/wholename.h"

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

// A whole name of the longest words a whole name holds (15, 15 and 30 letters): its scores on
// all 25 scales with each word's own, its number, and the notes on where its words meet.
const std::array<NameWord, 3>& LongestWholeName() {
  static const std::array<NameWord, 3> words = {
      MakeNameWord(WordRole::FirstName, kName, kStress),
      MakeNameWord(WordRole::Patronymic, "Константинович"_cp1251, 9),
      MakeNameWord(WordRole::Surname, "Голенищева-Кутузова-Смоленская"_cp1251, 28)};
  return words;
}
static_assert("Голенищева-Кутузова-Смоленская"_cp1251.size() == kSurnameLength);

void BM_ScoreWholeNameOnAllScales(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScoreWholeNameOnAllScales(LongestWholeName()));
  }
}
BENCHMARK(BM_ScoreWholeNameOnAllScales);

void BM_NumberAndJunctionsOfWholeName(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberOfWholeName(LongestWholeName()));
    benchmark::DoNotOptimize(JunctionsOfWholeName(LongestWholeName()));
  }
}
BENCHMARK(BM_NumberAndJunctionsOfWholeName);

void BM_ProfileSummary(benchmark::State& state) {
  const ScaleScores scores = *ScoreAllScales(kName, kStress);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SummaryLine(kName, scores));
  }
}
BENCHMARK(BM_ProfileSummary);

const NameTables& Tables() {
  static const NameTables tables = FillNameTables();
  return tables;
}

// The baseline of the index: only the meaning lines of every record, as the index reads them.
void BM_Baseline_MeaningLinesOfAllRecords(benchmark::State& state) {
  for (auto _ : state) {
    for (const NameTable* table : {&Tables().FemaleNames, &Tables().MaleNames}) {
      for (int number = 1; number <= table->Size(); ++number) {
        benchmark::DoNotOptimize(MeaningLines(*table->Record(number)));
      }
    }
  }
}
BENCHMARK(BM_Baseline_MeaningLinesOfAllRecords)->Unit(benchmark::kMillisecond);

// One typed word through the stemmer, as each search does for every word typed.
void BM_SearchStem(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchStem("светлого"_cp1251));
  }
}
BENCHMARK(BM_SearchStem);

// Reading every record: meaning words and their stems, the word families, origin marks and the
// 25 scores of each name. Done once, when the search window opens.
void BM_BuildNameIndex(benchmark::State& state) {
  for (auto _ : state) {
    NameIndex index(Tables());
    benchmark::DoNotOptimize(index);
  }
}
BENCHMARK(BM_BuildNameIndex)->Unit(benchmark::kMillisecond);

// Searches over both lists: the empty search (every name), a meaning, origins, three sound
// scales, all criteria at once, a word with a large family (любовь), two typed words, and every
// name heard with a patronymic, alone and with three scales, the clean junctions and the order
// by the whole name.
void BM_NameSearch(benchmark::State& state) {
  static const NameIndex index(Tables());
  SearchQuery query;
  switch (state.range(0)) {
    case 0:
      state.SetLabel("empty");
      break;
    case 1:
      state.SetLabel("meaning");
      query.meaning = "светлая"_cp1251;
      break;
    case 2:
      state.SetLabel("origins");
      query.origins = {std::string("(греч.)"_cp1251), std::string("(лат.)"_cp1251)};
      break;
    case 3:
      state.SetLabel("three scales");
      query.sounds = {{0, Side::Left}, {2, Side::Left}, {4, Side::Left}};
      break;
    case 4:
      state.SetLabel("everything");
      query.meaning = "добрая хорошая"_cp1251;
      query.origins = {std::string("(греч.)"_cp1251)};
      query.sounds = {{0, Side::Left}, {2, Side::Left}, {4, Side::Left}};
      break;
    case 5:
      state.SetLabel("family");
      query.meaning = "любовь"_cp1251;
      break;
    case 6:
      state.SetLabel("two words");
      query.meaning = "сильная защитница"_cp1251;
      break;
    case 7:
      // Every name heard with the patronymic: its junction notes.
      state.SetLabel("patronymic");
      query.patronymic = PatronymicReader(Tables().MaleNames).Read("Сергеевич"_cp1251, 0).pair;
      break;
    default:
      state.SetLabel("patronymic, three scales, clean, by the whole name");
      query.sounds = {{0, Side::Left}, {2, Side::Left}, {4, Side::Left}};
      query.patronymic = PatronymicReader(Tables().MaleNames).Read("Сергеевич"_cp1251, 0).pair;
      query.clean_junctions = true;
      query.order = SoundOrder::WholeName;
      break;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.Search(query));
  }
}
BENCHMARK(BM_NameSearch)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace onomel
