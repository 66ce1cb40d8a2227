#include "core/perception/profile.h"

#include <algorithm>
#include <cstdlib>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/perception/score.h"

namespace onomel {

// The texts here are converted when they are used: clang 14 fails on some long compile-time ones.

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A pole word (a masculine adjective, "Хороший") in the neuter and in small letters ("хорошее"),
// to agree with "звучание".
std::string NeuterOf(std::string_view pole) {
  std::string word(LowCaseRus(pole).view());
  if (word.size() < 3) return word;
  const std::string ending = word.substr(word.size() - 2);
  const char before = word[word.size() - 3];
  const std::string stem = word.substr(0, word.size() - 2);
  const auto is = [](char letter, const char* utf8_letters) {
    return Utf8ToCp1251(utf8_letters).find(letter) != std::string::npos;
  };
  if (ending == Utf8ToCp1251("ый") || ending == Utf8ToCp1251("ой"))
    return stem + Utf8ToCp1251("ое");
  if (ending == Utf8ToCp1251("ий")) {
    return stem + Utf8ToCp1251(is(before, "гкх") ? "ое" : "ее");  // тихое, хорошее, синее
  }
  return word;
}

}  // namespace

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

std::string ScaleName(int scale_index) {
  const PoleWords poles = PoleWordsOfScale(scale_index);
  return poles.left + " - " + poles.right;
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

std::string ScoreText(int score) {
  const std::string hint = DisplayScore(score, kScaleItems[0]).mark_hint;  // "Оценка: 1.684"
  return hint.substr(hint.find(' ') + 1);
}

std::string ShortVerdict(int scale_index, int score) {
  const std::string pole = PrevailingPole(scale_index, score);
  if (pole.empty()) return Utf8ToCp1251("нейтральное");
  return NeuterOf(pole);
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
  std::string qualities;
  for (int scale : ScalesByStrength(scores)) {
    const std::string pole = PrevailingPole(scale, scores[scale]);
    if (pole.empty()) continue;
    if (!qualities.empty()) qualities += ", ";
    qualities += NeuterOf(pole);
  }
  const std::string name = Utf8ToCp1251("Звучание имени ") + std::string(display_name);
  if (qualities.empty()) {
    return name + Utf8ToCp1251(" нейтральное: ни одно качество не выделяется.");
  }
  return name + ": " + qualities;
}

bool OnOppositeSides(int first_score, int second_score) {
  const Side a = SideOfScore(first_score);
  const Side b = SideOfScore(second_score);
  return a != Side::Neutral && b != Side::Neutral && a != b;
}

std::vector<int> OppositeScales(const ScaleScores& first, const ScaleScores& second) {
  std::vector<int> scales;
  for (int scale = 0; scale < kScaleCount; ++scale) {
    if (OnOppositeSides(first[scale], second[scale])) scales.push_back(scale);
  }
  return scales;
}

std::string OppositeScalesLine(const ScaleScores& first, const ScaleScores& second) {
  const std::vector<int> scales = OppositeScales(first, second);
  if (scales.empty()) return Utf8ToCp1251("Ни на одной шкале имена не звучат противоположно.");
  std::string line = Utf8ToCp1251("Противоположно звучат на шкалах: ");
  for (std::size_t i = 0; i < scales.size(); ++i) {
    if (i > 0) line += "; ";
    line += ScaleName(scales[i]);
  }
  return line + '.';
}

std::string_view ProfileNote() {
  static const std::string note =
      Utf8ToCp1251("Профиль описывает звучание имени, а не человека, который его носит.");
  return note;
}

}  // namespace onomel
