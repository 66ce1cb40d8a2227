#pragma once

// Rules about Russian letters in cp1251 bytes: case mapping, the letter classes (vowels and
// consonants, capitals, the characters words are made of), the first word of a name and the check
// of a typed name. Capitals are 0xC0-0xDF and Ё 0xA8, small letters 0xE0-0xFF and ё 0xB8; the
// Russian case mappings leave every other byte (Latin letters included) as it is. й counts as a
// vowel; ъ and ь are neither vowel nor consonant.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/letters/shortstring.h"

namespace onomel {

// The working strings of the letter rules hold up to 255 bytes; longer text is cut.
using RusText = ShortString<255>;

// text with every Cyrillic capital turned small; the length never changes.
RusText LowCaseRus(std::string_view text);
// text with every small Cyrillic letter turned capital; the length never changes.
RusText UpCaseRus(std::string_view text);
// A typed name as the name edits show it: its first byte by UpCaseRus, the rest by LowCaseRus.
RusText CapitalizeRus(std::string_view text);
// А to Я and Ё: the letters LowCaseRus changes.
bool CapitalRus(char letter);

// ё, which settles the stress of a name, and е, which a search reads it as.
inline constexpr char kSmallYo = '\xB8';
inline constexpr char kSmallYe = '\xE5';

// The ASCII digits 0-9 and the Latin letters A-Z, a-z: a name may hold neither.
bool IsDigit(char c);
bool IsLatinLetter(char c);

// А to я, Ё and ё.
bool IsRussianLetter(char c);
// А to Я, Ё and A to Z: the capitals of either alphabet.
bool IsCapitalLetter(char c);
// What the words of a text are made of: the letters of either alphabet and the digits.
bool IsWordCharacter(char c);
// c in small letters: a capital of either alphabet turned small (a Russian one as LowCaseRus turns
// it), every other byte as it is.
char LowCaseLetter(char c);

// The first word of a name as typed or stored: the text before its first blank, looked for among
// its first kNameLength bytes; a text with no blank there stays whole. What a score reads of a
// typed name, and what a record is found by.
std::string_view FirstWordOfName(std::string_view name);

// а е ё и й о у ы э ю я, in either case.
bool VowelRus(char letter);
// б в г д ж з к л м н п р с т ф х ц ч ш щ, in either case.
bool ConsonantRus(char letter);

// The verdict on a typed name, the warning box to show with it, if any (cp1251 text), and the
// stress its letters settle.
struct NameCheck {
  bool accepted = false;
  std::optional<std::string_view> warning;
  std::uint8_t stress = 0;  // 1-based position of the stressed letter; 0: the letters settle none
};

// Checks a typed name (the first 255 bytes of name). A digit or a Latin letter rejects it with a
// warning, whichever comes first; a name shorter than 3 (except "Ия" and "Ян"), three letters
// ending in a doubled letter, a doubled first letter (except "Аарон") or no vowel rejects it
// silently. Unless a digit or Latin letter stopped it, the check also finds the stress where the
// letters settle it, whatever the verdict: on the last small ё among the first
// perception_word_length letters (the length of the word scored on the perception page), else
// on the only vowel. The caller keeps a stress it already knows when the letters settle none.
NameCheck NameVerification(std::string_view name, std::size_t perception_word_length);

}  // namespace onomel
