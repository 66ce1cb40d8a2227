#pragma once

// The subject of a score: what a perception score or a profile is of. A typed name becomes one
// subject here, in one place, for the perception page and the profile's comparison alike; the
// stress the letters leave open is settled afterwards, from the dictionary or by asking the user,
// on the subject itself. A dictionary record becomes one with the stress stored with it. Texts
// are cp1251.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/dictionary/nametables.h"

namespace onomel {

// A name with the word whose sounds are scored and its stress.
struct ScoreSubject {
  std::string name;         // as it is named: "Мария"
  std::string word;         // the perception word: the first word (kNameLength letters at most),
                            // in small letters
  std::uint8_t stress = 0;  // 1-based position of the stressed vowel in word; 0: not known yet
};

// A typed name read for a score.
struct TypedSubject {
  std::string first_word;  // the first word as typed, in the user's letter case
  ScoreSubject subject;    // named by first_word capitalised; the stress the letters settle, or 0
  bool accepted = false;   // false: nothing may be scored
  std::optional<std::string_view> warning;  // the warning box of a digit or Latin letter
};

// The subject of a typed text: its first word (FirstWordOfName), checked with NameVerification.
// The letters settle the stress as the check does, on the only vowel or on the last ё, and on a
// capital Ё too.
TypedSubject SubjectOfTypedName(std::string_view typed);

// The subject of a record: the first word of its name, with the stress stored with the record.
ScoreSubject SubjectOfRecord(const NameRecord& record);

// The stress the dictionary stores for word (a perception word, in small letters) with the record
// FindRecordOfWord finds; 0 when it does not know the word. What the stress dialog proposes.
std::uint8_t StoredStress(std::string_view word, const NameTables& tables);

// The subject with the stress the dictionary stores for its word (StoredStress) when it has none
// yet; unchanged when it has one or the dictionary does not know the word.
ScoreSubject WithStoredStress(ScoreSubject subject, const NameTables& tables);

}  // namespace onomel
