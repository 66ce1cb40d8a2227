#include "core/perception/subject.h"

#include "core/dictionary/lookup.h"
#include "core/letters/letters.h"

namespace onomel {

TypedSubject SubjectOfTypedName(std::string_view typed) {
  TypedSubject read;
  const std::string_view first_word = FirstWordOfName(typed);
  read.first_word = first_word;
  // A score reads kNameLength letters at most (ScoreName), and so does the stress dialog.
  const std::string_view scored = first_word.substr(0, kNameLength);
  read.subject.name = CapitalizeRus(scored).view();
  read.subject.word = LowCaseRus(scored).view();
  const NameCheck check = NameVerification(first_word, read.subject.word.size());
  read.subject.stress = check.stress;
  // The check takes only a small ё for the stress; a name typed with a capital Ё (Ёла) has it
  // all the same: the last ё of the word in small letters.
  if (const std::size_t yo = read.subject.word.rfind(kSmallYo);
      !check.warning && yo != std::string::npos) {
    read.subject.stress = static_cast<std::uint8_t>(yo + 1);
  }
  read.accepted = check.accepted;
  read.warning = check.warning;
  return read;
}

ScoreSubject SubjectOfRecord(const NameRecord& record) {
  const std::string_view name = FirstWordOfName(record.Name.view());
  return {std::string(name), std::string(LowCaseRus(name).view()), record.Stress};
}

std::uint8_t StoredStress(std::string_view word, const NameTables& tables) {
  const NameRecord* record = FindRecordOfWord(tables, word);
  return record ? record->Stress : 0;
}

ScoreSubject WithStoredStress(ScoreSubject subject, const NameTables& tables) {
  if (subject.stress == 0) subject.stress = StoredStress(subject.word, tables);
  return subject;
}

}  // namespace onomel
