#include "core/wholename/typedpatronymic.h"

#include <algorithm>
#include <optional>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"

namespace onomel {
namespace {

constexpr std::string_view kMaleEnding = "ич"_cp1251;
constexpr std::string_view kHardMaleEnding = "вич"_cp1251;  // -ович, -евич
constexpr std::string_view kHardFemaleEnding = "вна"_cp1251;
constexpr std::string_view kSoftFemaleEnding = "ична"_cp1251;
constexpr std::string_view kStressedFemaleEnding = "инична"_cp1251;
constexpr std::string_view kFemaleSuffix = "на"_cp1251;

// A vowel a speaker can stress, as the patronymics read it: й carries none.
bool Stressable(char letter) { return VowelRus(letter) && letter != "й"_cp1251[0]; }

bool HasStressableVowel(std::string_view text) {
  return std::any_of(text.begin(), text.end(), Stressable);
}

// position when it is on a vowel of word, else 0.
std::uint8_t StressIn(std::string_view word, std::uint8_t position) {
  return position >= 1 && position <= word.size() && Stressable(word[position - 1]) ? position : 0;
}

// A stress of a word in the other form that keeps the word's first `kept` letters: where it was,
// if it is among them.
std::uint8_t Kept(std::uint8_t stress, std::size_t kept) { return stress <= kept ? stress : 0; }

// The ending the word has as a patronymic, with a vowel before it; empty when it has none.
std::string_view PatronymicEnding(std::string_view word) {
  for (const std::string_view ending : {kMaleEnding, kHardFemaleEnding, kSoftFemaleEnding}) {
    if (word.ends_with(ending) && HasStressableVowel(word.substr(0, word.size() - ending.size()))) {
      return ending;
    }
  }
  return {};
}

// Typed text as the dictionary's words are held: capitalised, trailing blanks dropped; empty
// when it is longer than any of them.
std::string DictionaryForm(std::string_view typed) {
  const std::size_t last = typed.find_last_not_of(' ');
  if (last == std::string_view::npos || last >= kNameLength) return {};
  return std::string(CapitalizeRus(typed.substr(0, last + 1)).view());
}

std::string Cut(std::string_view word, std::size_t letters) {
  return std::string(word.substr(0, word.size() - letters));
}

// The pair of a typed patronymic stressed at stress, by its ending.
PatronymicPair PairOfTypedPatronymic(std::string_view word, std::uint8_t stress) {
  const std::size_t size = word.size();
  PatronymicPair pair;
  if (word.ends_with(kMaleEnding)) {
    pair.male = {std::string(word), stress, 0};
    if (word.ends_with(kHardMaleEnding)) {
      pair.female = {Cut(word, 2) + std::string(kFemaleSuffix), Kept(stress, size - 2), 0};
    } else if (stress == size - 1) {
      pair.female = {Cut(word, 2) + std::string(kStressedFemaleEnding), stress, 0};
    } else {
      pair.female = {std::string(word) + std::string(kFemaleSuffix), stress, 0};
    }
    return pair;
  }
  pair.female = {std::string(word), stress, 0};
  if (word.ends_with(kHardFemaleEnding)) {
    pair.male = {Cut(word, 2) + std::string(kMaleEnding), Kept(stress, size - 2), 0};
  } else if (word.ends_with(kStressedFemaleEnding) &&
             stress == size - kStressedFemaleEnding.size() + 1) {
    pair.male = {Cut(word, kStressedFemaleEnding.size()) + std::string(kMaleEnding), stress, 0};
  } else {
    pair.male = {Cut(word, 2), Kept(stress, size - 2), 0};
  }
  return pair;
}

}  // namespace

PatronymicReader::PatronymicReader(const NameTable& male_names) {
  for (int number = 1; number <= male_names.Size(); ++number) {
    const NameRecord& record = *male_names.Record(number);
    const Patronymics forms = PatronymicsOf(record);
    if (forms.problem != PatronymicProblem::kNone) continue;
    for (std::size_t i = 0; i < forms.male.size(); ++i) {
      const PatronymicPair pair{forms.male[i], forms.female[i]};
      // The first name in the table to form a word gives its stresses.
      patronymics_.try_emplace(pair.male.word, pair);
      patronymics_.try_emplace(pair.female.word, pair);
    }
    names_.try_emplace(CheckTypedWord(record.Name.view()).word,
                       PatronymicPair{forms.male.front(), forms.female.front()});
  }
}

PatronymicReading PatronymicReader::Read(std::string_view typed, std::uint8_t stress) const {
  PatronymicReading reading;
  // The dictionary's words first: the name check would refuse some of them (Ааронович).
  const std::string known_form = DictionaryForm(typed);
  if (const auto known = patronymics_.find(known_form); known != patronymics_.end()) {
    reading.source = PatronymicSource::DictionaryPatronymic;
    reading.word = known_form;
    reading.pair = known->second;
    return reading;
  }
  if (const auto known = names_.find(known_form); known != names_.end()) {
    reading.source = PatronymicSource::DictionaryName;
    reading.word = known_form;
    reading.pair = known->second;
    return reading;
  }

  const CheckedWord checked = CheckTypedWord(typed);
  reading.problem = checked.problem;
  if (checked.problem != PatronymicProblem::kNone) return reading;
  reading.word = checked.word;
  const std::string_view word = reading.word;

  const std::uint8_t given = checked.stress != 0 ? checked.stress : StressIn(word, stress);
  if (!PatronymicEnding(word).empty()) {
    reading.source = PatronymicSource::TypedPatronymic;
    if (given == 0) {
      reading.problem = PatronymicProblem::kStressNeeded;
    } else {
      reading.pair = PairOfTypedPatronymic(word, given);
    }
    return reading;
  }

  reading.source = PatronymicSource::TypedName;
  const Patronymics forms = PatronymicsOf(word, given);
  if (forms.problem != PatronymicProblem::kNone) {
    reading.problem = forms.problem;
  } else if (given == 0 && forms.male.front().stress == 0) {
    // The rules formed it, but without the stress it is not heard right.
    reading.problem = PatronymicProblem::kStressNeeded;
  } else {
    reading.pair = {forms.male.front(), forms.female.front()};
  }
  return reading;
}

}  // namespace onomel
