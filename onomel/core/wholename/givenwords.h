#pragma once

// The words of a whole name as the user gives them: a first name (a record of the dictionary, or
// typed), a father's name (typed, and then one of the male names or not) from which the
// patronymic is formed, and a surname (typed). Here is decided which patronymic fits the first
// name, where a father's name takes its stress from, and whether a surname can be read; the
// caller only asks the user what is left open. Texts are cp1251.

#include <cstdint>
#include <string_view>

#include "core/dictionary/nametables.h"
#include "core/letters/letters.h"
#include "core/perception/stress.h"
#include "core/wholename/patronymic.h"
#include "core/wholename/wholename.h"

namespace onomel {

// The record of the male names whose name's first word, in small letters, is word (in small
// letters); nullptr when none is. A father's name is looked up here, not among the female names.
const NameRecord* FindMaleRecordOfWord(const NameTables& tables, std::string_view word);

// Whether a first name (word: in small letters) takes the female patronymic: a name of the female
// list does, a name of the male list does not, and a name of neither list does when it ends in а
// or я (Зарема, but Ахмед).
bool TakesFemalePatronymic(const NameTables& tables, std::string_view word);

// The patronymics of a father's name as typed, in any letter case, blanks around it ignored: for
// one of the male names with the stresses the dictionary stores (stress is then not read), for
// any other with stress (the 1-based position of its stressed vowel in the name as typed, blanks
// left out; 0: not known), as PatronymicsOf forms them.
Patronymics PatronymicsOfFather(const NameTables& tables, std::string_view typed,
                                std::uint8_t stress);

// True when the patronymics cannot do without the father's stress: a name in -а or -я
// (kStressNeeded), or forms whose stress is not known (a typed name of two vowels or more).
bool FatherStressNeeded(const Patronymics& patronymics);

// The stress dialog asks about a surname as long as it can be.
static_assert(kSurnameLength <= kLongestAskedWord);

// Why a typed text cannot be read as a surname.
enum class SurnameProblem : std::uint8_t {
  kNone,
  kTooLong,      // longer than kSurnameLength letters
  kDigit,        // a digit, before any Latin letter
  kLatinLetter,  // a Latin letter, before any digit
  kNotALetter,   // a blank inside, or a character that is no Russian letter and no hyphen
  kHyphen,       // a hyphen at either end, or two together
  kNoVowel,      // no vowel that can carry the stress (й carries none)
};

// A surname as typed, read: its problem, and the stress its letters settle.
struct SurnameCheck {
  SurnameProblem problem = SurnameProblem::kNone;
  std::uint8_t stress = 0;  // 1-based: the last ё (either case), else the only vowel; 0: open
};

// Checks a surname as typed, blanks around it ignored, positions counted without them; a double
// surname has its parts joined by a hyphen (Римский-Корсаков). An empty text is no problem: the
// surname may be left out.
SurnameCheck CheckSurname(std::string_view typed);

// What to tell the user about a problem (cp1251); empty for kNone.
std::string_view SurnameProblemText(SurnameProblem problem);

// A surname as the surname edit shows it: a capital at the start of each part (after a hyphen
// too), small letters elsewhere; the length never changes.
RusText CapitalizeSurname(std::string_view text);

}  // namespace onomel
