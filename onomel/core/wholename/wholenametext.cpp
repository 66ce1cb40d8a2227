#include "core/wholename/wholenametext.h"

#include <cstddef>
#include <vector>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/wholename/givenwords.h"

namespace onomel {

std::string WrittenWord(const NameWord& word) {
  const std::string_view letters = LettersRead(word);
  return std::string(
      (word.role == WordRole::Surname ? CapitalizeSurname(letters) : CapitalizeRus(letters))
          .view());
}

std::string WrittenWholeName(std::span<const NameWord> words) {
  std::string written;
  for (const NameWord& word : words) {
    if (LettersRead(word).empty()) continue;
    if (!written.empty()) written += ' ';
    written += WrittenWord(word);
  }
  return written;
}

std::string WholeNameNumberLine(std::span<const NameWord> words, const WholeNameNumber& number) {
  std::vector<std::size_t> said;  // the words that have letters
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!LettersRead(words[i]).empty()) said.push_back(i);
  }
  if (said.empty()) return {};
  std::string line;
  if (said.size() == 1) {
    line = "Число имени "_cp1251;
    line += WrittenWord(words[said[0]]) + ": " + std::to_string(number.number) + '.';
  } else {
    line = "Число полного имени: "_cp1251;
    line += std::to_string(number.number) + " (";
    for (std::size_t k = 0; k < said.size(); ++k) {
      if (k > 0) line += ", ";
      const std::size_t i = said[k];
      line += WrittenWord(words[i]) + std::string(" — "_cp1251) +
              std::to_string(i < number.word_numbers.size() ? number.word_numbers[i] : 0);
    }
    line += ").";
  }
  std::string marks;
  for (std::size_t i = 0; i < number.invalid_characters.size(); ++i) {
    const char c = number.invalid_characters[i];
    if (number.invalid_characters.find(c) < i) continue;  // each character named once
    if (!marks.empty()) marks += ", ";
    marks += std::string("«"_cp1251) + c + std::string("»"_cp1251);
  }
  if (!marks.empty()) {
    const bool one = marks.size() == 3;  // «-»
    line += (one ? " В число не входит знак "_cp1251 : " В число не входят знаки "_cp1251);
    line += marks + '.';
  }
  return line;
}

std::string_view WholeNameNote() {
  return "Полное имя звучит как одно слово из всех его букв, но у каждого слова свои первая буква "
         "и ударение, которые весят больше. Общепринятого способа соединять слова имени нет: это "
         "правило программы."_cp1251;
}

}  // namespace onomel
