#pragma once

// The Russian patronymics of a father's name: the male one (Иванович) and the female one
// (Ивановна), each with where it is stressed. The rules of Russian grammar give most of them from
// the name's last letters and its stress; the names whose patronymics the rules do not give
// (Лев → Львович, Яков → Яковлевич, Михаил → Михайлович, ...) stand in the table
// core/dictionary/patronymics.inc. Texts are cp1251.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/namerecord.h"

namespace onomel {

// One patronymic: the word, capitalised, and its stresses, 1-based positions in the word.
struct Patronymic {
  std::string word;
  std::uint8_t stress = 0;         // 0: the father's stress was not known
  std::uint8_t second_stress = 0;  // the other stress some use, as the father's name has one; or 0

  friend bool operator==(const Patronymic&, const Patronymic&) = default;
};

// Why a text gives no patronymic.
enum class PatronymicProblem {
  kNone,
  kEmpty,         // nothing but blanks
  kTooLong,       // longer than a name (kNameLength letters)
  kDigit,         // a digit, before any Latin letter
  kLatinLetter,   // a Latin letter, before any digit
  kNotALetter,    // a blank inside, a hyphen or another character that is no Russian letter
  kNotAName,      // Russian letters that make no name (NameVerification rejects them, or a word
                  // beginning with ъ, ь or ы, or ending in ъ)
  kStressNeeded,  // a name in -а or -я: Никита gives Никитична, Фома Фоминична; the stress decides
};

// The patronymics of one father's name: male[i] and female[i] are a pair, the pair in common use
// first (Юрьевич, Юрьевна), then the other one in use (Юриевич, Юриевна). Both lists are empty
// when problem is not kNone.
struct Patronymics {
  std::vector<Patronymic> male;
  std::vector<Patronymic> female;
  PatronymicProblem problem = PatronymicProblem::kNone;
};

// The patronymics of a father's name as the dictionary names it or as typed, in any letter case,
// trailing blanks ignored. stress is the 1-based position of the stressed vowel in the name
// (0: not known), second_stress that of a second stress some use (0: none); a position that is
// not on a vowel of the name counts as not known, and where the letters settle the stress (one
// vowel, or ё) they give it. A name in -а or -я whose stress is not known gives kStressNeeded.
Patronymics PatronymicsOf(std::string_view father_name, std::uint8_t stress,
                          std::uint8_t second_stress = 0);

// The patronymics of a record of the male names, with the stresses the dictionary stores.
Patronymics PatronymicsOf(const NameRecord& father);

// A word typed for a father's name or a patronymic, checked as PatronymicsOf checks a father's
// name: capitalised, trailing blanks dropped, with the stress its letters settle (one vowel, or
// ё; 0: none). word is empty when problem is not kNone; kStressNeeded is never the problem here.
struct CheckedWord {
  std::string word;
  std::uint8_t stress = 0;
  PatronymicProblem problem = PatronymicProblem::kNone;
};
CheckedWord CheckTypedWord(std::string_view text);

// What to tell the user about a problem (cp1251); empty for kNone.
std::string_view PatronymicProblemText(PatronymicProblem problem);

}  // namespace onomel
