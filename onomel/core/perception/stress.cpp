#include "perception/stress.h"

#include "letters/letters.h"
#include "letters/shortstring.h"

namespace onomel {

StressClick ClickStressLetter(std::uint8_t position, OnomelState& state) {
  state.StressPosition = position;
  ShortString<15>& word = state.PerceptionWord;
  if (position < 1 || position > word.size() || !VowelRus(word[position - 1])) {
    return {kStressOnVowelOnly, {}};
  }
  const char capital = UpCaseRus(std::string_view(&word[position - 1], 1))[0];
  word[position - 1] = capital;

  // The word and the phrase are joined into a text of at most 30 characters, which a word of at
  // most 15 letters always fits.
  const ShortString<30> head(word.str() + std::string(" - ударение на "_cp1251));
  std::string question(head.view());
  question += capital;
  question += ".\r\n";
  question += "Правильно?"_cp1251;
  return {std::nullopt, std::move(question)};
}

void RefuseStress(OnomelState& state) {
  state.PerceptionWord = LowCaseRus(state.PerceptionWord.view()).view();
}

}  // namespace onomel
