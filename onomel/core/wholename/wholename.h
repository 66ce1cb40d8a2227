#pragma once

// A whole name, «Анна Сергеевна Иванова»: a first name, a patronymic and a surname said one after
// another. Its sound is scored as one name over the letters of all its words, its number is taken
// over all its letters, and each word keeps its own score and number to be shown beside the whole
// name's. No published method combines the words of a name: these are the program's own rules,
// chosen so that a whole name of one word is exactly that name. Texts are cp1251.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/letters/shortstring.h"
#include "core/namenumber/namenumber.h"
#include "core/perception/profile.h"

namespace onomel {

// The longest surname a whole name holds, in bytes; a first name and a patronymic hold
// kNameLength.
inline constexpr std::size_t kSurnameLength = 30;

// What a word is in a whole name.
enum class WordRole : std::uint8_t { FirstName, Patronymic, Surname };

// The most letters a word of the role holds: kNameLength for a first name and a patronymic,
// kSurnameLength for a surname.
std::size_t MaxLettersOfWord(WordRole role);

// One word of a whole name.
struct NameWord {
  WordRole role = WordRole::FirstName;
  ShortString<kSurnameLength> letters;  // in small letters; only the first MaxLettersOfWord(role)
                                        // of them are read
  std::uint8_t stress = 0;  // 1-based position of the stressed vowel in letters; 0: not known
};

// The word of the role from a text as typed: its first MaxLettersOfWord(role) bytes in small
// letters (LowCaseRus), the rest cut off, with the stress given (a position outside the word
// stresses nothing). Any bytes are taken; those that are no Russian letter have no sound, and the
// number counts them as the name-number tab does.
NameWord MakeNameWord(WordRole role, std::string_view text, std::uint8_t stress);

// The letters of a word that the whole name reads: the first MaxLettersOfWord(role).
std::string_view LettersRead(const NameWord& word);

// The score, in thousandths, of the whole name (its words in the order they are said) on the
// scale scale_index (0-24): ScoreWords over the letters of all the words. Each word keeps its own
// softness (the last letter of a word is never made soft by the next word), its first letter
// four times heavier and its stressed vowel twice; the largest frequency F is that of the whole
// name. A whole name of one word of at most kNameLength letters scores as ScoreName scores it.
// nullopt for a scale index outside 0-24 and when no letter has a sound.
std::optional<int> ScoreWholeName(std::span<const NameWord> words, int scale_index);

// The score of one word alone, as it is shown beside the whole name's: ScoreName's for a word of
// up to kNameLength letters, and a long surname read whole.
std::optional<int> ScoreWordAlone(const NameWord& word, int scale_index);

// The whole name on every scale, and each word alone on every scale.
struct WholeNameScores {
  ScaleScores whole{};                            // in scale order
  std::vector<std::optional<ScaleScores>> words;  // in the order of the words; nullopt for a
                                                  // word without any sound (an empty one)
};
// nullopt when no letter of the whole name has a sound.
std::optional<WholeNameScores> ScoreWholeNameOnAllScales(std::span<const NameWord> words);

// The number of a whole name: the letter values of all its words added up and reduced as a
// name's number is (ReduceNameNumber: 11 and 22 kept), with each word's own number.
struct WholeNameNumber {
  int sum = 0;                     // of the letter values of all the words
  int number = 0;                  // ReduceNameNumber(sum); 0 when no letter has a value
  std::vector<int> word_numbers;   // each word's own number, in the order of the words
  std::string invalid_characters;  // characters the sum reports (a hyphen, say), in order met
  NameNumberReading reading;       // ReadingOfNameNumber(number); for 0 the rejected name's text
};
WholeNameNumber NumberOfWholeName(std::span<const NameWord> words);

}  // namespace onomel
