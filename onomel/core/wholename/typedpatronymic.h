#pragma once

// A patronymic as the user gives it where a name is to be heard with one: the patronymic itself,
// male or female (Сергеевич, Сергеевна), or the father's name (Сергей). Either way it is read
// into the pair of patronymics, so that a male name takes the male one and a female name the
// female one. The dictionary's words are known with their stresses: its 521 male names and the
// patronymics they form. Another word needs its stress from the user, unless its letters settle
// it. Texts are cp1251.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/dictionary/nametables.h"
#include "core/wholename/patronymic.h"

namespace onomel {

// The two forms of one patronymic.
struct PatronymicPair {
  Patronymic male;    // Сергеевич
  Patronymic female;  // Сергеевна
  friend bool operator==(const PatronymicPair&, const PatronymicPair&) = default;
};

// What the typed word was taken for.
enum class PatronymicSource : std::uint8_t {
  None,                  // nothing typed, or text that is no word (problem says why)
  DictionaryPatronymic,  // a patronymic of one of the dictionary's male names
  DictionaryName,        // a male name of the dictionary: its patronymics in common use
  TypedPatronymic,       // another word that ends as a patronymic does: -ич, -вна, -ична
  TypedName,             // another word, read as a father's name by the rules
};

struct PatronymicReading {
  PatronymicSource source = PatronymicSource::None;
  // kNone when pair holds the patronymics; kStressNeeded when the typed word's stress must be
  // given first (a TypedPatronymic or TypedName whose letters do not settle it); else what makes
  // the text no word (PatronymicProblemText). Nothing typed is kEmpty.
  PatronymicProblem problem = PatronymicProblem::kNone;
  std::string word;  // the typed word as read: capitalised, trailing blanks dropped
  PatronymicPair pair;
};

class PatronymicReader {
 public:
  // Forms the patronymics of every male name; the table need not outlive the reader.
  explicit PatronymicReader(const NameTable& male_names);

  // Reads typed, in any letter case. stress is the 1-based position of the stressed vowel in
  // the typed word, as the user gave it, for a word that is not the dictionary's (0: not given);
  // the dictionary's words and words whose letters settle the stress keep their own.
  //
  // A typed patronymic gives the other form by its ending, the stress where it was: -ович,
  // -евич and -овна, -евна pair up (Ахмедович, Ахмедовна); -ич pairs with -ична (Никитич,
  // Никитична), and a stressed -и́ч with -и́нична (Ильи́ч, Ильи́нична), as the names in -а form them.
  PatronymicReading Read(std::string_view typed, std::uint8_t stress) const;

 private:
  std::unordered_map<std::string, PatronymicPair> patronymics_;  // by either form
  std::unordered_map<std::string, PatronymicPair> names_;        // by the father's name
};

}  // namespace onomel
