#include "core/perception/profile.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/letters/cp1251.h"
#include "core/perception/score.h"

namespace onomel {

// The texts here are converted when they are used: clang 14 fails on some long compile-time ones.

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Each scale's two qualities as the profile names them: the pole words in the neuter, to agree
// with "звучание" and "что-то", in small letters, with their ё (the scale names write е).
struct Qualities {
  const char* left;
  const char* right;
};
constexpr Qualities kQualities[kScaleCount] = {{"хорошее", "плохое"},
                                               {"большое", "маленькое"},
                                               {"нежное", "грубое"},
                                               {"женственное", "мужественное"},
                                               {"светлое", "тёмное"},
                                               {"активное", "пассивное"},
                                               {"простое", "сложное"},
                                               {"сильное", "слабое"},
                                               {"горячее", "холодное"},
                                               {"быстрое", "медленное"},
                                               {"красивое", "отталкивающее"},
                                               {"гладкое", "шероховатое"},
                                               {"лёгкое", "тяжёлое"},
                                               {"весёлое", "грустное"},
                                               {"надёжное", "опасное"},
                                               {"величественное", "низменное"},
                                               {"яркое", "тусклое"},
                                               {"округлое", "угловатое"},
                                               {"радостное", "печальное"},
                                               {"громкое", "тихое"},
                                               {"длинное", "короткое"},
                                               {"храброе", "трусливое"},
                                               {"доброе", "злое"},
                                               {"могучее", "хилое"},
                                               {"подвижное", "медлительное"}};

// Scales whose poles say nearly the same (быстрое and подвижное, медленное and медлительное):
// of two such scales on the same side, the summary names the stronger only.
constexpr std::pair<int, int> kAlikeScales[] = {{9, 24}, {13, 18}, {7, 23}};

int AlikeScale(int scale) {
  for (const auto& [a, b] : kAlikeScales) {
    if (scale == a) return b;
    if (scale == b) return a;
  }
  return -1;
}

// The qualities the summary names at most: the strongest few, so that a line stays a sentence.
constexpr std::size_t kSummaryQualities = 4;

// Words joined as a Russian list: "a", "a и b", "a, b и c".
std::string ListOf(const std::vector<std::string>& words) {
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? Utf8ToCp1251(" и ") : std::string(", ");
    list += words[i];
  }
  return list;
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
  switch (SideOfScore(score)) {
    case Side::Left:
      return Utf8ToCp1251(kQualities[scale_index].left);
    case Side::Right:
      return Utf8ToCp1251(kQualities[scale_index].right);
    case Side::Neutral:
      break;
  }
  return Utf8ToCp1251("нейтральное");
}

std::array<int, kScaleCount> ScalesByStrength(const ScaleScores& scores) {
  std::array<int, kScaleCount> order{};
  for (int scale = 0; scale < kScaleCount; ++scale) order[scale] = scale;
  std::stable_sort(order.begin(), order.end(), [&scores](int a, int b) {
    return std::abs(scores[a] - 3000) > std::abs(scores[b] - 3000);
  });
  return order;
}

std::vector<int> SummaryScales(const ScaleScores& scores) {
  std::vector<int> named;
  for (const int scale : ScalesByStrength(scores)) {
    if (named.size() == kSummaryQualities) break;
    const Side side = SideOfScore(scores[scale]);
    if (side == Side::Neutral) continue;
    // The stronger of two alike scales comes first, in the order of strength.
    const int alike = AlikeScale(scale);
    if (alike >= 0 && std::find(named.begin(), named.end(), alike) != named.end() &&
        SideOfScore(scores[alike]) == side) {
      continue;
    }
    named.push_back(scale);
  }
  return named;
}

std::string SummaryLine(std::string_view display_name, const ScaleScores& scores) {
  const std::string name = Utf8ToCp1251("В звучании имени ") + std::string(display_name);
  std::vector<std::string> qualities;
  for (const int scale : SummaryScales(scores)) {
    qualities.push_back(ShortVerdict(scale, scores[scale]));
  }
  if (qualities.empty()) return name + Utf8ToCp1251(" ни одно качество не выделяется.");
  return name + Utf8ToCp1251(" слышится что-то ") + ListOf(qualities) + '.';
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
  std::vector<std::string> names;
  for (const int scale : scales) {
    names.push_back(Utf8ToCp1251("«") + ScaleName(scale) + Utf8ToCp1251("»"));
  }
  return Utf8ToCp1251(scales.size() == 1 ? "Имена звучат противоположно на шкале "
                                         : "Имена звучат противоположно на шкалах ") +
         ListOf(names) + '.';
}

std::string_view ProfileNote() {
  static const std::string note =
      Utf8ToCp1251("Профиль описывает звучание имени, а не человека, который его носит.");
  return note;
}

}  // namespace onomel
