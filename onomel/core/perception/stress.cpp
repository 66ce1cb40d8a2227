#include "core/perception/stress.h"

#include <algorithm>

#include "core/letters/letters.h"
#include "core/letters/shortstring.h"

namespace onomel {

StressClick ClickStressLetter(std::string_view word_text, std::uint8_t position) {
  ShortString<kLongestAskedWord> word(word_text);
  if (position < 1 || position > word.size() || !VowelRus(word[position - 1])) {
    return {kStressOnVowelOnly, {}};
  }
  const char capital = UpCaseRus(std::string_view(&word[position - 1], 1))[0];
  word[position - 1] = capital;

  // The word and the phrase are joined into a text of at most 30 characters, which a word of at
  // most kNameLength letters always fits; a longer surname's is as long as it is.
  std::string question = word.str() + std::string(" - ударение на "_cp1251);
  if (word.size() <= kNameLength) question = ShortString<30>(question).str();
  question += capital;
  question += ".\r\n";
  question += "Правильно?"_cp1251;
  return {std::nullopt, std::move(question)};
}

std::string LetterButtonName(std::string_view word, std::size_t position) {
  if (position < 1 || position > word.size()) return {};
  const char letter = word[position - 1];
  // Converted at run time: clang 14 crashes on these two as compile-time literals.
  std::string name = Utf8ToCp1251("Буква ") + letter;
  if (std::count(word.begin(), word.end(), letter) > 1) {
    name += ", " + std::to_string(position) + Utf8ToCp1251("-я");
  }
  return name;
}

}  // namespace onomel
