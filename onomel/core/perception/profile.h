#pragma once

// The profile of a name: its perception score on all 25 scales at once, and the qualities that
// stand out of the neutral band, strongest first. The scores are those of the perception tab
// (ScoreName), so a profile never disagrees with the tab. Texts are cp1251.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/perception/score.h"
#include "core/perception/soundtables.h"

namespace onomel {

using ScaleScores = std::array<int, kScaleCount>;

// The scores (thousandths) of word on every scale, in scale order, with the stress at
// stress_position (1-based); nullopt for a word without any sound.
std::optional<ScaleScores> ScoreAllScales(std::string_view word, std::uint8_t stress_position);

// The two pole words of a scale, blanks around them removed: "Хороший" and "Плохой".
struct PoleWords {
  std::string left;
  std::string right;
};
PoleWords PoleWordsOfScale(int scale_index);

// The scale's name as the profile writes it, the pole words with one blank each side of the
// hyphen: "Женственный - Мужественный".
std::string ScaleName(int scale_index);

// The prevailing pole word of a score, or an empty text inside the neutral band.
std::string PrevailingPole(int scale_index, int score);

// A score as the perception tab's hint writes it, without the caption: "1.684".
std::string ScoreText(int score);

// The verdict in one word, in small letters, as it agrees with "звучание" (neuter): the
// prevailing quality ("хорошее", "горячее", "лёгкое"), or "нейтральное" inside the band.
std::string ShortVerdict(int scale_index, int score);

// The scales in the order of their strength: the distance of the score from 3 (the middle),
// largest first; scales of equal strength keep their scale order.
std::array<int, kScaleCount> ScalesByStrength(const ScaleScores& scores);

// The scales the summary names: the strongest few outside the neutral band, strongest first, and
// of two scales that say nearly the same on the same side (быстрое, подвижное) the stronger only.
std::vector<int> SummaryScales(const ScaleScores& scores);

// The sentence that names those qualities, in words that agree whatever the name's gender:
// "В звучании имени Мария слышится что-то хорошее, светлое и нежное."; when none stands out,
// says so.
std::string SummaryLine(std::string_view display_name, const ScaleScores& scores);

// True when two scores lie on opposite sides of the neutral band (neither inside it).
bool OnOppositeSides(int first_score, int second_score);

// The scales on which two names fall on opposite sides of the neutral band, in scale order.
std::vector<int> OppositeScales(const ScaleScores& first, const ScaleScores& second);

// The sentence that names those scales for a comparison of two names ("Имена звучат
// противоположно на шкале «Светлый - Тёмный»."), or says there are none.
std::string OppositeScalesLine(const ScaleScores& first, const ScaleScores& second);

// The note under the summary: the profile describes a sound, not a person.
std::string_view ProfileNote();

}  // namespace onomel
