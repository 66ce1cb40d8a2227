#pragma once

// A record's text read: the origin marks it writes, the lines that give its meaning, the line a
// search result shows, and the words of its meaning, without the notes on the name's form and the
// names it cites. Words are read as searches compare them: small letters, ё as е. Texts are
// cp1251.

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

// The line a result shows: the first meaning line that says what the name means, passing over
// the name it comes from ("от Агния;") and lines with a mark of their own ("или (?) - (лат.)"),
// else the first meaning line; empty for a record without any. Without the ; or , that led on to
// the next line.
std::string FirstMeaningLine(const NameRecord& record);

// A word as searches compare it: small letters, ё read as е.
std::string NormalisedWord(std::string_view word);

// The words of a text (runs of letters and digits), normalised.
std::vector<std::string> WordsOf(std::string_view text);

// A word of a record's meaning, normalised, and where it stands: its line in MeaningLines and
// its bytes in that line.
struct MeaningWord {
  std::string text;
  int line = 0;
  int begin = 0;
  int length = 0;
};

// The words of a record's meaning that a search compares: the words of its meaning lines without
// its marks, without the notes on the name's form ("русская народная форма имени", "разг. форма
// имени", "женск.", "уменьш.", "калька", "букв.", "см.") and without the names it cites: a
// capitalised word that is a name of either list, or that follows "от", "к", "см.", "имени" or
// "имен" (which goes with it), another cited name, or "и" or "или" after one. names: ListNames
// of the tables.
std::vector<MeaningWord> MeaningWords(const NameRecord& record,
                                      const std::vector<std::string>& names);

// The names of both lists, normalised and sorted.
std::vector<std::string> ListNames(const NameTables& tables);

}  // namespace onomel
