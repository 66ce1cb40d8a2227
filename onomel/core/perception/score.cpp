#include "core/perception/score.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/letters/shortstring.h"
#include "core/perception/soundtables.h"

namespace onomel {

namespace {

// The letters that make the consonant before them soft.
bool SoftensConsonant(char next_letter) {
  static constexpr std::string_view kSoftening = "еиьюя"_cp1251;
  return kSoftening.find(next_letter) != std::string_view::npos;
}

}  // namespace

Side SideOfScore(int score) {
  if (score < kNeutralLow) return Side::Left;
  if (score > kNeutralHigh) return Side::Right;
  return Side::Neutral;
}

std::optional<Sound> SoundOfLetter(char letter, bool soft_or_stressed, int scale_index) {
  std::optional<std::uint8_t> coefficient = GetCoefficient(letter, soft_or_stressed, scale_index);
  if (!coefficient) coefficient = GetCoefficient(letter, !soft_or_stressed, scale_index);
  std::optional<std::uint8_t> frequency = GetFrequency(letter, soft_or_stressed);
  if (!frequency) frequency = GetFrequency(letter, !soft_or_stressed);
  if (!coefficient || !frequency) return std::nullopt;
  return Sound{*coefficient, *frequency};
}

std::optional<int> ScoreWords(std::span<const HeardWord> words, int scale_index) {
  if (scale_index < 0 || scale_index >= kScaleCount) return std::nullopt;

  // Each sound once, with how many times its weight counts: 4 on a word's first letter, 2 on its
  // stressed letter. The weights need the largest frequency of all the words first. Every whole
  // name the program holds keeps its sounds on the stack; a longer text spills to the heap.
  struct Heard {
    Sound sound;
    std::uint8_t times = 1;
  };
  std::size_t letter_count = 0;
  for (const HeardWord& word : words) letter_count += word.letters.size();
  std::array<std::byte, 64 * sizeof(Heard)> stack;
  std::pmr::monotonic_buffer_resource arena(stack.data(), stack.size());
  std::pmr::vector<Heard> heard(&arena);
  heard.reserve(letter_count);

  std::uint32_t largest_frequency = 0;
  for (const HeardWord& word : words) {
    const std::string_view letters = word.letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const char letter = LowCaseLetter(letters[i]);
      const bool stressed = i + 1 == word.stress_position;
      const bool soft = ConsonantRus(letter) && i + 1 < letters.size() &&
                        SoftensConsonant(LowCaseLetter(letters[i + 1]));
      const std::optional<Sound> sound = SoundOfLetter(letter, stressed || soft, scale_index);
      if (!sound) continue;
      largest_frequency = std::max<std::uint32_t>(largest_frequency, sound->frequency);
      heard.push_back({*sound, static_cast<std::uint8_t>((i == 0 ? 4 : 1) * (stressed ? 2 : 1))});
    }
  }

  // Frequencies are 1..67 and coefficients 12..48: one weight is at most 67 × 100 × 8 = 53600,
  // so 64-bit sums cannot wrap for any text that fits in memory.
  std::uint64_t weight_sum = 0;
  std::uint64_t weighted_sum = 0;
  for (const Heard& one : heard) {
    const std::uint64_t weight = largest_frequency * 100 / one.sound.frequency * one.times;
    weight_sum += weight;
    weighted_sum += one.sound.coefficient * weight;
  }
  if (weight_sum == 0) return std::nullopt;
  return static_cast<int>(weighted_sum * 100 / weight_sum);
}

std::optional<int> ScoreName(std::string_view name, std::uint8_t stress_position, int scale_index) {
  const HeardWord word{name.substr(0, kNameLength), stress_position};
  return ScoreWords({&word, 1}, scale_index);
}

ScalePoles PolesOfScale(std::string_view scale_item) {
  const std::string_view item = scale_item.substr(0, 50);
  const std::size_t hyphen = item.find('-');
  if (hyphen == std::string_view::npos) return {"", std::string(item)};
  return {std::string(item.substr(0, hyphen)), std::string(item.substr(hyphen + 1))};
}

ScoreDisplay DisplayScore(int score, std::string_view scale_item) {
  ScoreDisplay display;
  display.score = std::clamp(score, 1000, 5000);

  const int thousandths = display.score % 1000;
  display.mark_hint = std::string("Оценка: "_cp1251) + std::to_string(display.score / 1000) + '.' +
                      static_cast<char>('0' + thousandths / 100) +
                      static_cast<char>('0' + thousandths / 10 % 10) +
                      static_cast<char>('0' + thousandths % 10);

  const ScalePoles poles = PolesOfScale(scale_item);
  const auto prevailing = [](const std::string& pole) {
    return std::string("Преобладание признака \""_cp1251) + pole + '"';
  };
  switch (SideOfScore(display.score)) {
    case Side::Left:
      display.verdict = prevailing(poles.left);
      break;
    case Side::Neutral:
      display.verdict = "Оценка нейтральная"_cp1251;
      break;
    case Side::Right:
      display.verdict = prevailing(poles.right);
      break;
  }
  return display;
}

std::optional<ScoreDisplay> ScorePerception(std::string_view name, std::uint8_t stress_position,
                                            int scale_index) {
  const std::optional<int> score = ScoreName(name, stress_position, scale_index);
  if (!score) return std::nullopt;
  return DisplayScore(*score, kScaleItems[static_cast<std::size_t>(scale_index)]);
}

}  // namespace onomel
