#include "perception/profile.h"

#include <algorithm>
#include <cstdlib>

#include "letters/cp1251.h"
#include "letters/letters.h"
#include "perception/score.h"

namespace onomel {

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void AppendRow(std::string& table, int scale_index, int score) {
  const ScoreDisplay display = DisplayScore(score, kScaleItems[scale_index]);
  // "Оценка: 1.684" without its caption
  table += '\t';
  table += display.mark_hint.substr(display.mark_hint.find(' ') + 1);
  table += '\t';
  table += display.verdict;
}

}  // namespace

Side SideOfScore(int score) {
  if (score < kNeutralLow) return Side::Left;
  if (score > kNeutralHigh) return Side::Right;
  return Side::Neutral;
}

std::optional<ScaleScores> ScoreAllScales(std::string_view word, std::uint8_t stress_position) {
  ScaleScores scores{};
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const std::optional<int> score = ScoreName(word, stress_position, scale);
    if (!score) return std::nullopt;
    scores[scale] = *score;
  }
  return scores;
}

PoleWords PoleWordsOfScale(int scale_index) {
  const ScalePoles poles = PolesOfScale(kScaleItems[scale_index]);
  return {std::string(Trimmed(poles.left)), std::string(Trimmed(poles.right))};
}

std::string PrevailingPole(int scale_index, int score) {
  switch (SideOfScore(score)) {
    case Side::Left:
      return PoleWordsOfScale(scale_index).left;
    case Side::Right:
      return PoleWordsOfScale(scale_index).right;
    case Side::Neutral:
      break;
  }
  return {};
}

std::array<int, kScaleCount> ScalesByStrength(const ScaleScores& scores) {
  std::array<int, kScaleCount> order{};
  for (int scale = 0; scale < kScaleCount; ++scale) order[scale] = scale;
  std::stable_sort(order.begin(), order.end(), [&scores](int a, int b) {
    return std::abs(scores[a] - 3000) > std::abs(scores[b] - 3000);
  });
  return order;
}

std::string SummaryLine(std::string_view display_name, const ScaleScores& scores) {
  std::string line(display_name);
  line += ": ";
  bool any = false;
  for (int scale : ScalesByStrength(scores)) {
    const std::string pole = PrevailingPole(scale, scores[scale]);
    if (pole.empty()) continue;
    if (any) line += ", ";
    line += LowCaseRus(pole).view();
    any = true;
  }
  if (!any) line += "ни одно качество не выделяется, звучание нейтральное"_cp1251;
  return line;
}

std::string_view ProfileNote() {
  return "Профиль описывает звучание имени, а не человека, который его носит."_cp1251;
}

std::string ProfileAsTable(const NamedScores& first, const std::optional<NamedScores>& second) {
  std::string table("Шкала"_cp1251);
  for (const NamedScores* named : {&first, second ? &*second : nullptr}) {
    if (named == nullptr) continue;
    table += '\t' + named->name + ": " + std::string("оценка"_cp1251);
    table += '\t' + named->name + ": " + std::string("вывод"_cp1251);
  }
  table += "\n";
  for (int scale = 0; scale < kScaleCount; ++scale) {
    table += Trimmed(kScaleItems[scale]);
    AppendRow(table, scale, first.scores[scale]);
    if (second) AppendRow(table, scale, second->scores[scale]);
    table += "\n";
  }
  return table;
}

}  // namespace onomel
