#pragma once

// The texts that tell a whole name: its words as they are written, and its number with each
// word's. Texts are cp1251.

#include <span>
#include <string>
#include <string_view>

#include "core/wholename/wholename.h"

namespace onomel {

// A word as it is written: the letters the whole name reads, a first name and a patronymic
// capitalised (CapitalizeRus), a surname at the start of each part (CapitalizeSurname).
std::string WrittenWord(const NameWord& word);

// The words that have letters, written, one blank between them: "Анна Сергеевна Иванова".
std::string WrittenWholeName(std::span<const NameWord> words);

// The number of a whole name with each word's, the words that have letters named as written:
// "Число полного имени: 7 (Анна — 5, Сергеевна — 3, Иванова — 8)."; of a single word, "Число
// имени Анна: 5.". Characters the sum does not count are named after it: "В число не входит
// знак «-»."
std::string WholeNameNumberLine(std::span<const NameWord> words, const WholeNameNumber& number);

// The note on how a whole name's sound is taken: by the program's own rule.
std::string_view WholeNameNote();

}  // namespace onomel
