/*
 * Turns what a user gives as a first name, a father's name and a surname into answers the caller
 * can act on. Names are looked up by walking a table from record 1 and comparing the first word of
 * each in small letters, so the word passed must be in small letters too. A father's name tries
 * the male records first and falls back on the caller's stress; FatherStressNeeded then reads the
 * result to tell whether a stress must be asked for. Surnames are judged by their letters alone,
 * without a table.
 */
#include "core/wholename/givenwords.h"

#include <algorithm>

#include "core/letters/cp1251.h"

namespace onomel {
namespace {

// Cuts blanks only: a tab stays, and CheckSurname answers it with kNotALetter. The result is a
// view into text and lives no longer than text does.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HasRecordOfWord(const NameTable& table, std::string_view word) {
  for (int number = 1; number <= table.Size(); ++number) {
    if (LowCaseRus(FirstWordOfName(table.Record(number)->Name.view())).view() == word) return true;
  }
  return false;
}

// A vowel a speaker can stress: й counts among the vowels of the letter rules but carries none.
bool Stressable(char letter) { return VowelRus(letter) && LowCaseLetter(letter) != "й"_cp1251[0]; }

constexpr char kHyphen = '-';

}  // namespace

const NameRecord* FindMaleRecordOfWord(const NameTables& tables, std::string_view word) {
  const NameTable& males = tables.MaleNames;
  for (int number = 1; number <= males.Size(); ++number) {
    const NameRecord* record = males.Record(number);
    if (LowCaseRus(FirstWordOfName(record->Name.view())).view() == word) return record;
  }
  return nullptr;
}

bool TakesFemalePatronymic(const NameTables& tables, std::string_view word) {
  // The female list is asked first, so a word found in both lists takes the female patronymic.
  if (HasRecordOfWord(tables.FemaleNames, word)) return true;
  if (HasRecordOfWord(tables.MaleNames, word)) return false;
  if (word.empty()) return false;
  const char last = LowCaseLetter(word.back());
  return last == "а"_cp1251[0] || last == "я"_cp1251[0];
}

Patronymics PatronymicsOfFather(const NameTables& tables, std::string_view typed,
                                std::uint8_t stress) {
  const std::string_view name = Trimmed(typed);
  // A longer text skips the lookup and gets its problem from PatronymicsOf: kTooLong when all its
  // characters are Russian letters.
  if (name.size() <= kNameLength) {
    if (const NameRecord* record = FindMaleRecordOfWord(tables, LowCaseRus(name).view())) {
      return PatronymicsOf(*record);
    }
  }
  return PatronymicsOf(name, stress);
}

bool FatherStressNeeded(const Patronymics& patronymics) {
  if (patronymics.problem == PatronymicProblem::kStressNeeded) return true;
  return patronymics.problem == PatronymicProblem::kNone && !patronymics.male.empty() &&
         patronymics.male.front().stress == 0;
}

SurnameCheck CheckSurname(std::string_view typed) {
  const std::string_view surname = Trimmed(typed);
  if (surname.size() > kSurnameLength) return {SurnameProblem::kTooLong};
  for (const char c : surname) {
    if (IsDigit(c)) return {SurnameProblem::kDigit};
    if (IsLatinLetter(c)) return {SurnameProblem::kLatinLetter};
    if (!IsRussianLetter(c) && c != kHyphen) return {SurnameProblem::kNotALetter};
  }
  // An empty text has to leave here: front() and back() below need a character, and the vowel
  // count would end in kNoVowel.
  if (surname.empty()) return {};
  if (surname.front() == kHyphen || surname.back() == kHyphen ||
      surname.find("--") != std::string_view::npos) {
    return {SurnameProblem::kHyphen};
  }
  // Королёв gets 6 from its ё, Блок gets 3 from its only vowel, and Иванов, with three vowels and
  // no ё, stays at 0.
  SurnameCheck check;
  std::size_t vowels = 0;
  std::size_t last_vowel = 0;  // 1-based
  std::size_t last_yo = 0;
  for (std::size_t i = 0; i < surname.size(); ++i) {
    if (!Stressable(surname[i])) continue;
    ++vowels;
    last_vowel = i + 1;
    if (LowCaseLetter(surname[i]) == kSmallYo) last_yo = i + 1;
  }
  if (vowels == 0) return {SurnameProblem::kNoVowel};
  // Positions fit the byte: a surname holds at most kSurnameLength bytes.
  if (last_yo != 0) {
    check.stress = static_cast<std::uint8_t>(last_yo);
  } else if (vowels == 1) {
    check.stress = static_cast<std::uint8_t>(last_vowel);
  }
  return check;
}

std::string_view SurnameProblemText(SurnameProblem problem) {
  switch (problem) {
    case SurnameProblem::kNone:
      return {};
    case SurnameProblem::kTooLong:
      // The number is written into the text, so a change of kSurnameLength has to be made here as
      // well.
      return "Фамилия не может быть длиннее 30 букв."_cp1251;
    case SurnameProblem::kDigit:
      return "Использование в фамилии цифр не допускается."_cp1251;
    case SurnameProblem::kLatinLetter:
      return "Использование в фамилии латинских букв не допускается."_cp1251;
    case SurnameProblem::kNotALetter:
      return "В фамилии могут быть только русские буквы и дефис."_cp1251;
    case SurnameProblem::kHyphen:
      return "Дефис может стоять только между частями фамилии."_cp1251;
    case SurnameProblem::kNoVowel:
      return "В фамилии нет ни одной гласной."_cp1251;
  }
  return {};
}

RusText CapitalizeSurname(std::string_view text) {
  RusText shown = LowCaseRus(text);
  bool part_starts = true;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (part_starts) shown[i] = UpCaseRus(shown.view().substr(i, 1)).view()[0];
    // Set after the letter is done, so it speaks of the next one: the hyphen of «римский-корсаков»
    // makes the second к a capital.
    part_starts = shown[i] == kHyphen || shown[i] == ' ';
  }
  return shown;
}

}  // namespace onomel
