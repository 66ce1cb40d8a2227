#pragma once

// A record's text read: the origin marks it writes, the lines that give its meaning, the phrases
// those lines make when read as one text, the phrase a search result shows, and the words of its
// meaning, without the notes on the name's form, the editor's notes and the names it cites. Words
// are read as searches compare them: small letters, ё as е. Texts are cp1251.

#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/nametables.h"

namespace onomel {

// The origin marks a record writes, as it writes them: each text in round brackets that ends in a
// full stop, "(греч.)", "(др.-евр.)", "(франц. из греч.)", in the order they stand, each once.
// "(?)" and bracketed words such as "(цветок)" are no marks.
std::vector<std::string> OriginMarks(const NameRecord& record);

// The meaning of a record: its lines after its first origin mark (the rest of the mark's own line
// first, when it says more than punctuation), blanks around each trimmed; a record without a mark
// means all its lines. Lines without a letter are left out.
std::vector<std::string> MeaningLines(const NameRecord& record);

// The phrases of a record's meaning: its meaning lines read as one text, the lines joined by a
// blank, and cut where a ";" ends one meaning or a ":" leads to what it is ("советское имя:
// революция, электрификация, мир"). A phrase that opens an uncertain reading is read without its
// "или (?)" and the dash and marks after it ("или (?) - (лат.) агнец, ягненок" is "агнец,
// ягненок"); blanks and a trailing comma are trimmed; phrases without a letter are left out.
std::vector<std::string> MeaningPhrases(const NameRecord& record);

// A word as searches compare it: small letters, ё read as е.
std::string NormalisedWord(std::string_view word);

// The words of a text (runs of letters and digits), normalised.
std::vector<std::string> WordsOf(std::string_view text);

// A word of a record's meaning, normalised, and where it stands: its phrase in MeaningPhrases
// and its bytes in that phrase.
struct MeaningWord {
  std::string text;
  int phrase = 0;
  int begin = 0;
  int length = 0;
};

// The words of a record's meaning that a search compares: the words of its phrases without its
// marks, without the notes on the name's form ("русская народная форма имени", "разг. форма
// имени", "женск.", "уменьш.", "калька", "букв.", "см."), without the editor's notes (a phrase
// that begins "новое имя", "значение неясно", "толкование спорно" or "по преданию", a bracket
// that begins "область": "уроженка Лидии (область в Малой Азии)") and without the names it
// cites: a capitalised word that is a name of either list, or that follows "от", "к", "см.",
// "имени" or "имен" (which goes with it), another cited name, or "и" or "или" between cited
// names. names: ListNames of the tables.
std::vector<MeaningWord> MeaningWords(const NameRecord& record,
                                      const std::vector<std::string>& names);

// The phrase a result shows when no word is typed: the first phrase with a word of the meaning
// (MeaningWords), passing over the name a record comes from ("от Агния") and the editor's notes;
// else the first phrase; empty for a record without any. names: ListNames of the tables.
std::string FirstMeaningPhrase(const NameRecord& record, const std::vector<std::string>& names);

// The names of both lists, normalised and sorted.
std::vector<std::string> ListNames(const NameTables& tables);

}  // namespace onomel
