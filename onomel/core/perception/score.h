#pragma once

// The perception score of a name on one scale: the name is read as a sequence of sounds, and the
// ratings of the sounds on the scale are averaged with weights in which rare sounds, the first
// letter and the stressed vowel count for more. The score is in thousandths of a scale point,
// from 1000 (the quality before the hyphen of the scale's item) to 5000 (the one after it), and
// is shown as a mark on a 440-pixel bar with a hint and a verdict. Texts are cp1251.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace onomel {

// What a letter of a name contributes to a score.
struct Sound {
  std::uint8_t coefficient = 0;  // rating on the scale, tenths of a point
  std::uint8_t frequency = 0;    // frequency of the sound in speech
};

// The sound of a small letter in the variant given. A variant that the sound tables do not hold
// takes the values of the letter's other variant: ж ц ч ш щ keep their hard values before е и ь ю
// я, a stressed й keeps its unstressed frequency, an unstressed ё its stressed one. ъ, ь, the
// hyphen and every other byte that is no small Russian letter have no sound (nullopt) and are
// left out of the score.
std::optional<Sound> SoundOfLetter(char letter, bool soft_or_stressed, int scale_index);

// A word as a score hears it: its letters (capitals are read as small letters) and the 1-based
// position of its stressed letter; a position outside the word stresses nothing.
struct HeardWord {
  std::string_view letters;
  std::uint8_t stress_position = 0;
};

// The score, in thousandths, of words said one after another, on the scale scale_index (0-24).
// Within each word a consonant is read soft before е и ь ю я (the last letter of a word, having no
// next letter in it, is never soft) and the stressed letter as stressed. Each sound weighs
// (largest frequency among all the words × 100) div its frequency; the first letter of each word
// weighs four times more and the stressed letter of each word twice more. The score is the
// weighted mean of the sounds' ratings. nullopt for a scale index outside 0-24 and when no letter
// of any word has a sound.
std::optional<int> ScoreWords(std::span<const HeardWord> words, int scale_index);

// The score, in thousandths, of the first kNameLength bytes of name (of a typed name, its
// FirstWordOfName), lower-cased, with the stress on the letter at stress_position (1-based; a
// position outside the word stresses nothing) on the scale scale_index (0-24): ScoreWords of that
// one word. nullopt for a scale index outside 0-24 and for a word without any sound (never for a
// name of at most kNameLength bytes that NameVerification accepts: it has a vowel).
std::optional<int> ScoreName(std::string_view name, std::uint8_t stress_position, int scale_index);

// The captions at the two ends of the bar, cut from a scale item (its first 50 bytes) at the
// first hyphen, blanks kept. An item without a hyphen gives an empty left caption and the whole
// item on the right.
struct ScalePoles {
  std::string left;   // LabelL
  std::string right;  // LabelR
};
ScalePoles PolesOfScale(std::string_view scale_item);

// The neutral band of a verdict, in thousandths: a score from kNeutralLow to kNeutralHigh names
// neither pole.
inline constexpr int kNeutralLow = 2650;
inline constexpr int kNeutralHigh = 3350;

// Which side of the neutral band a score lies on, as the verdict reads it.
enum class Side : std::int8_t { Left = -1, Neutral = 0, Right = 1 };
Side SideOfScore(int score);

// How a score is shown on the perception tab.
struct ScoreDisplay {
  int score = 0;          // thousandths, 1000-5000
  std::string mark_hint;  // "Оценка: 1.684", always with a point
  std::string verdict;    // the hint of the bar: the prevailing pole, or neutral
};

// The display of a score (taken within 1000-5000) on the scale of the given item: left of the
// neutral band the verdict names the left pole, inside it it is neutral, right of it it names the
// right pole.
ScoreDisplay DisplayScore(int score, std::string_view scale_item);

// ScoreName and DisplayScore together, for the item of kScaleItems at scale_index.
std::optional<ScoreDisplay> ScorePerception(std::string_view name, std::uint8_t stress_position,
                                            int scale_index);

}  // namespace onomel
