#include "core/wholename/patronymic.h"

#include <algorithm>
#include <utility>

#include "core/dictionary/nametables.h"
#include "core/letters/cp1251.h"
#include "core/letters/letters.h"

namespace onomel {
namespace {

// A line of patronymics.inc: the father's name and its pairs, the second pair left null.
struct ExceptionSource {
  const char* name;
  const char* male;
  const char* female;
  const char* second_male = nullptr;
  const char* second_female = nullptr;
};

constexpr ExceptionSource kExceptionData[] = {
#include "core/dictionary/patronymics.inc"
};

Patronymic FromMarks(const char* marked) {
  const StressMarkedWord word = ReadStressMarks(marked);
  return {word.word, word.stress, word.second_stress};
}

const std::vector<std::pair<std::string, Patronymics>>& Exceptions() {
  static const std::vector<std::pair<std::string, Patronymics>> exceptions = [] {
    std::vector<std::pair<std::string, Patronymics>> read;
    for (const ExceptionSource& source : kExceptionData) {
      Patronymics forms;
      forms.male.push_back(FromMarks(source.male));
      forms.female.push_back(FromMarks(source.female));
      if (source.second_male != nullptr) {
        forms.male.push_back(FromMarks(source.second_male));
        forms.female.push_back(FromMarks(source.second_female));
      }
      read.emplace_back(ReadStressMarks(source.name).word, std::move(forms));
    }
    return read;
  }();
  return exceptions;
}

const Patronymics* Exception(std::string_view name) {
  for (const auto& [father, forms] : Exceptions()) {
    if (father == name) return &forms;
  }
  return nullptr;
}

Patronymics Problem(PatronymicProblem problem) {
  Patronymics patronymics;
  patronymics.problem = problem;
  return patronymics;
}

bool OneOf(char letter, std::string_view letters) {
  return letters.find(LowCaseLetter(letter)) != std::string_view::npos;
}

// A vowel a speaker can stress: й counts among the vowels of the letter rules but carries none.
bool Stressable(char letter) { return VowelRus(letter) && !OneOf(letter, "й"_cp1251); }

// position when it is on a vowel of name, else 0.
std::uint8_t StressIn(std::string_view name, std::uint8_t position) {
  return position >= 1 && position <= name.size() && Stressable(name[position - 1]) ? position : 0;
}

bool HasVowel(std::string_view text) { return std::any_of(text.begin(), text.end(), Stressable); }

// A stress of the father's name in a patronymic that keeps the name's first `kept` letters as
// they are: where it was, if it is among them.
std::uint8_t Kept(std::uint8_t position, std::size_t kept) {
  return position <= kept ? position : 0;
}

struct Stresses {
  std::uint8_t stress = 0;
  std::uint8_t second = 0;
};

// A stem with the male and the female suffix, both stressed as given.
void AddPair(Patronymics& patronymics, std::string_view stem, std::string_view male,
             std::string_view female, Stresses stresses) {
  const std::string base(stem);
  patronymics.male.push_back({base + std::string(male), stresses.stress, stresses.second});
  patronymics.female.push_back({base + std::string(female), stresses.stress, stresses.second});
}

// Where the first `kept` letters stay: the stresses among them.
Stresses KeptStresses(Stresses father, std::size_t kept) {
  return {Kept(father.stress, kept), Kept(father.second, kept)};
}

// A name in -ий: Васил-ий gives Васильевич with ь after one consonant, and Василиевич, which is in
// use too; after г, к, х, a hissing consonant or ц, and after two consonants other than нт, only
// the form with и: Акакиевич, Дмитриевич, Георгиевич (but Викентьевич). A stressed и stays.
Patronymics OfNameInIy(std::string_view name, Stresses father) {
  const std::string_view stem = name.substr(0, name.size() - 2);
  const char consonant = stem.back();
  const bool after_cluster =
      stem.size() >= 2 && ConsonantRus(stem[stem.size() - 2]) &&
      !(OneOf(stem[stem.size() - 2], "н"_cp1251) && OneOf(consonant, "т"_cp1251));
  const bool soft_sign = ConsonantRus(consonant) && !OneOf(consonant, "гкхжшчщц"_cp1251) &&
                         !after_cluster && father.stress != name.size() - 1;
  Patronymics patronymics;
  if (soft_sign) {
    AddPair(patronymics, std::string(stem) + std::string("ь"_cp1251), "евич"_cp1251, "евна"_cp1251,
            KeptStresses(father, stem.size()));
  }
  AddPair(patronymics, name.substr(0, name.size() - 1), "евич"_cp1251, "евна"_cp1251,
          KeptStresses(father, name.size() - 1));
  return patronymics;
}

// A name in -а or -я: Никита → Никитич, Никитична; stressed on the ending, Фома → Фомич,
// Фоминична, the stress on the и that takes the place of the а.
Patronymics OfNameInA(std::string_view name, Stresses father) {
  const std::size_t size = name.size();
  const std::string_view stem = name.substr(0, size - 1);
  Patronymics patronymics;
  if (OneOf(name.back(), "я"_cp1251) && OneOf(stem.back(), "и"_cp1251) && father.stress != size) {
    // Азария → Азариевич, as the names in -ий.
    AddPair(patronymics, stem, "евич"_cp1251, "евна"_cp1251, KeptStresses(father, stem.size()));
  } else if (father.stress == 0) {
    return Problem(PatronymicProblem::kStressNeeded);
  } else if (father.stress == size) {
    const Stresses on_ending{father.stress, Kept(father.second, stem.size())};
    AddPair(patronymics, stem, "ич"_cp1251, "инична"_cp1251, on_ending);
  } else {
    AddPair(patronymics, stem, "ич"_cp1251, "ична"_cp1251, KeptStresses(father, stem.size()));
  }
  return patronymics;
}

Patronymics ByRules(std::string_view name, Stresses father) {
  const std::size_t size = name.size();
  const char last = name.back();
  const std::string_view stem = name.substr(0, size - 1);
  Patronymics patronymics;
  if (OneOf(last, "ь"_cp1251)) {
    // Игорь → Игоревич.
    AddPair(patronymics, stem, "евич"_cp1251, "евна"_cp1251, KeptStresses(father, stem.size()));
  } else if (OneOf(last, "й"_cp1251)) {
    if (size >= 3 && OneOf(stem.back(), "и"_cp1251)) return OfNameInIy(name, father);
    // Андрей → Андреевич.
    AddPair(patronymics, stem, "евич"_cp1251, "евна"_cp1251, KeptStresses(father, stem.size()));
  } else if (ConsonantRus(last)) {
    // Иван → Иванович; after a hissing consonant or ц the о is written е: Жорж → Жоржевич.
    const bool soft = OneOf(last, "жшчщц"_cp1251);
    AddPair(patronymics, name, soft ? "евич"_cp1251 : "ович"_cp1251,
            soft ? "евна"_cp1251 : "овна"_cp1251, father);
  } else if (OneOf(last, "ая"_cp1251)) {
    return OfNameInA(name, father);
  } else if (OneOf(last, "о"_cp1251) && HasVowel(stem)) {
    // Самойло → Самойлович, Садко → Садкович: the о of the suffix stands where the name's was.
    AddPair(patronymics, stem, "ович"_cp1251, "овна"_cp1251, father);
  } else {
    // Other vowels stay, as the е of Андре-евич: Рамзи → Рамзиевич, Джо → Джоевич.
    AddPair(patronymics, name, "евич"_cp1251, "евна"_cp1251, father);
  }
  return patronymics;
}

}  // namespace

CheckedWord CheckTypedWord(std::string_view text) {
  CheckedWord checked;
  const std::size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) {
    checked.problem = PatronymicProblem::kEmpty;
    return checked;
  }
  const std::string_view typed = text.substr(0, last + 1);
  for (const char c : typed) {
    checked.problem = IsDigit(c)            ? PatronymicProblem::kDigit
                      : IsLatinLetter(c)    ? PatronymicProblem::kLatinLetter
                      : !IsRussianLetter(c) ? PatronymicProblem::kNotALetter
                                            : PatronymicProblem::kNone;
    if (checked.problem != PatronymicProblem::kNone) return checked;
  }
  if (typed.size() > kNameLength) {
    checked.problem = PatronymicProblem::kTooLong;
    return checked;
  }
  const RusText capitalized = CapitalizeRus(typed);
  const std::string_view word = capitalized.view();
  const NameCheck check = NameVerification(word, word.size());
  if (!check.accepted || OneOf(word.front(), "ъьы"_cp1251) || OneOf(word.back(), "ъ"_cp1251)) {
    checked.problem = PatronymicProblem::kNotAName;
    return checked;
  }
  checked.word = std::string(word);
  checked.stress = StressIn(word, check.stress);
  return checked;
}

Patronymics PatronymicsOf(std::string_view father_name, std::uint8_t stress,
                          std::uint8_t second_stress) {
  const CheckedWord checked = CheckTypedWord(father_name);
  if (checked.problem != PatronymicProblem::kNone) return Problem(checked.problem);
  const std::string_view name = checked.word;
  if (const Patronymics* exception = Exception(name)) return *exception;

  // The letters' stress first, as everywhere a name is stressed; then the caller's.
  Stresses father{checked.stress, 0};
  if (father.stress == 0) {
    father.stress = StressIn(name, stress);
    father.second = StressIn(name, second_stress);
    if (father.stress == 0 || father.second == father.stress) father.second = 0;
  }
  return ByRules(name, father);
}

Patronymics PatronymicsOf(const NameRecord& father) {
  return PatronymicsOf(father.Name.view(), father.Stress, father.SecondStress);
}

std::string_view PatronymicProblemText(PatronymicProblem problem) {
  switch (problem) {
    case PatronymicProblem::kNone:
      return {};
    case PatronymicProblem::kEmpty:
      return "Введите имя отца."_cp1251;
    case PatronymicProblem::kTooLong:
      return "Имя не может быть длиннее 15 букв."_cp1251;
    case PatronymicProblem::kDigit:
      return "Использование в имени цифр не допускается"_cp1251;
    case PatronymicProblem::kLatinLetter:
      return "Использование в имени латинских букв не допускается"_cp1251;
    case PatronymicProblem::kNotALetter:
      return "В имени могут быть только русские буквы."_cp1251;
    case PatronymicProblem::kNotAName:
      return "От такого имени отчество не образуется."_cp1251;
    case PatronymicProblem::kStressNeeded:
      return "Укажите ударение в имени отца: от него зависит отчество."_cp1251;
  }
  return {};
}

}  // namespace onomel
