#pragma once

// The questions of the stress dialog. The dialog shows the perception word as a row of letter
// buttons; a click on a letter either is refused (the stress falls only on a vowel) or proposes
// that letter, shown as a capital inside the word, for the user to confirm. Texts are cp1251.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/letters/cp1251.h"

namespace onomel {

// The longest word the dialog asks about: a surname of a whole name (a name has kNameLength
// letters at most).
inline constexpr std::size_t kLongestAskedWord = 30;

// The error box for a click on a letter that cannot carry the stress.
inline constexpr std::string_view kStressOnVowelOnly =
    "Ударение может падать\r\nтолько на гласный звук !"_cp1251;

// What follows a click on a letter: an error box, or a question to confirm.
struct StressClick {
  std::optional<std::string_view> error;
  std::string question;  // empty when error is set
};

// A click on the letter at position (1-based) of word (the perception word, in small letters; at
// most kLongestAskedWord of them are read).
// For a vowel (VowelRus: й and ё too) the question reads the word with that letter as its
// capital, e.g. "марИя - ударение на И.\r\nПравильно?". For any other letter (a consonant, ъ, ь,
// or a position outside the word) the answer is the error kStressOnVowelOnly.
StressClick ClickStressLetter(std::string_view word, std::uint8_t position);

// What a screen reader says of the button of the letter at position (1-based) of word: "Буква м";
// for a letter that occurs more than once in the word, also which letter of the word it is, so
// that the buttons can be told apart by ear: "Буква н, 3-я" for the second н of анна. Empty for a
// position outside the word.
std::string LetterButtonName(std::string_view word, std::size_t position);

}  // namespace onomel
