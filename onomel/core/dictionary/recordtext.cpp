#include "core/dictionary/recordtext.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"

namespace onomel {
namespace {

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return IsRussianLetter(c) || IsLatinLetter(c); });
}

bool StartsWith(std::string_view text, std::string_view beginning) {
  return text.substr(0, beginning.size()) == beginning;
}

std::string_view TrimmedBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Where a mark stands in a line: from its opening to just after its closing bracket.
struct MarkPlace {
  std::size_t begin;
  std::size_t end;
};

std::vector<MarkPlace> MarkPlaces(std::string_view line) {
  std::vector<MarkPlace> places;
  std::size_t open = line.find('(');
  while (open != std::string_view::npos) {
    const std::size_t close = line.find(')', open + 1);
    if (close == std::string_view::npos) break;
    if (close > open + 1 && line[close - 1] == '.') places.push_back({open, close + 1});
    open = line.find('(', close + 1);
  }
  return places;
}

// The line with its marks blanked out, so that "греч" of "(греч.)" is no meaning word.
std::string WithoutMarks(std::string_view line) {
  std::string text(line);
  for (const MarkPlace& place : MarkPlaces(line)) {
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(place.begin),
              text.begin() + static_cast<std::ptrdiff_t>(place.end), ' ');
  }
  return text;
}

// A phrase without the "или (?)" that opens an uncertain reading, and the dash and marks after
// it: "или (?) - (лат.) агнец, ягненок" is "агнец, ягненок".
std::string_view WithoutUncertainOpening(std::string_view phrase) {
  constexpr std::string_view kUncertain = "или (?)"_cp1251;
  if (!StartsWith(phrase, kUncertain)) return phrase;
  phrase = TrimmedBlanks(phrase.substr(kUncertain.size()));
  while (!phrase.empty()) {
    const std::vector<MarkPlace> marks = MarkPlaces(phrase);
    if (phrase.front() == '-') {
      phrase = TrimmedBlanks(phrase.substr(1));
    } else if (!marks.empty() && marks.front().begin == 0) {
      phrase = TrimmedBlanks(phrase.substr(marks.front().end));
    } else {
      break;
    }
  }
  return phrase;
}

// The index of the line that holds the record's first mark, and where that mark ends; the line
// count when the record has no mark.
struct FirstMark {
  std::size_t line;
  std::size_t end;
};

FirstMark FindFirstMark(const NameRecord& record) {
  for (std::size_t line = 0; line < record.Lines.size(); ++line) {
    const std::vector<MarkPlace> places = MarkPlaces(record.Lines[line].view());
    if (!places.empty()) return {line, places.front().end};
  }
  return {record.Lines.size(), 0};
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The words of the notes that say what form of another name a name is.
constexpr std::initializer_list<std::string_view> kFormNoteWords = {
    "женск"_cp1251, "уменьш"_cp1251, "калька"_cp1251, "букв"_cp1251, "см"_cp1251};
// What stands before "форма имени": "русская народная", "разг.", "укр.", "исходная" ...
constexpr std::initializer_list<std::string_view> kFormKinds = {
    "русская"_cp1251,  "народная"_cp1251, "разг"_cp1251,    "укр"_cp1251,
    "исходная"_cp1251, "краткая"_cp1251,  "вероятно"_cp1251};
constexpr std::initializer_list<std::string_view> kNameOf = {"имени"_cp1251, "имен"_cp1251};
// The words after which a capitalised word is the name a record cites.
constexpr std::initializer_list<std::string_view> kCiting = {"от"_cp1251, "к"_cp1251, "см"_cp1251,
                                                             "имени"_cp1251, "имен"_cp1251};
constexpr std::initializer_list<std::string_view> kJoiningNames = {"и"_cp1251, "или"_cp1251};

// The editor's notes on a name that say nothing of its meaning: a phrase that begins with one of
// these pairs of words ("новое имя из романа А. Толстого", "значение неясно") ...
constexpr std::pair<std::string_view, std::string_view> kNotePhrases[] = {
    {"новое"_cp1251, "имя"_cp1251},
    {"значение"_cp1251, "неясно"_cp1251},
    {"толкование"_cp1251, "спорно"_cp1251},
    {"по"_cp1251, "преданию"_cp1251},  // "по преданию, святой был найден младенцем на гноище"
};
// ... and a bracket that begins with one of these words: "уроженка Лидии (область в Малой Азии)".
constexpr std::initializer_list<std::string_view> kNoteBrackets = {"область"_cp1251};

// Where the words of a text stand: the runs of word characters, as begin and length.
std::vector<std::pair<std::size_t, std::size_t>> WordSpans(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t begin = 0;
  while (begin < text.size()) {
    while (begin < text.size() && !IsWordCharacter(text[begin])) ++begin;
    std::size_t end = begin;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    if (end > begin) spans.emplace_back(begin, end - begin);
    begin = end;
  }
  return spans;
}

}  // namespace

std::vector<std::string> OriginMarks(const NameRecord& record) {
  std::vector<std::string> marks;
  for (const ShortString<25>& line : record.Lines) {
    for (const MarkPlace& place : MarkPlaces(line.view())) {
      std::string mark(line.view().substr(place.begin, place.end - place.begin));
      if (std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
    }
  }
  return marks;
}

std::vector<std::string> MeaningLines(const NameRecord& record) {
  const FirstMark mark = FindFirstMark(record);
  std::vector<std::string> lines;
  for (std::size_t line = 0; line < record.Lines.size(); ++line) {
    std::string_view text = record.Lines[line].view();
    if (mark.line < record.Lines.size()) {
      if (line < mark.line) continue;
      if (line == mark.line) text = text.substr(mark.end);
    }
    text = TrimmedBlanks(text);
    if (HasLetter(text)) lines.emplace_back(text);
  }
  return lines;
}

std::vector<std::string> MeaningPhrases(const NameRecord& record) {
  std::string text;
  for (const std::string& line : MeaningLines(record)) {
    if (!text.empty()) text += ' ';
    text += line;
  }
  std::vector<std::string> phrases;
  const std::string_view all = text;
  std::size_t begin = 0;
  while (begin < all.size()) {
    const std::size_t end = std::min(all.find_first_of(";:", begin), all.size());
    std::string_view phrase =
        WithoutUncertainOpening(TrimmedBlanks(all.substr(begin, end - begin)));
    while (!phrase.empty() && phrase.back() == ',') {
      phrase = TrimmedBlanks(phrase.substr(0, phrase.size() - 1));
    }
    if (HasLetter(phrase)) phrases.emplace_back(phrase);
    begin = end + 1;
  }
  return phrases;
}

std::string NormalisedWord(std::string_view word) {
  std::string normalised(word);
  for (char& c : normalised) {
    c = LowCaseLetter(c);
    if (c == kSmallYo) c = kSmallYe;
  }
  return normalised;
}

std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (const auto& [begin, length] : WordSpans(text)) {
    words.push_back(NormalisedWord(text.substr(begin, length)));
  }
  return words;
}

std::vector<std::string> ListNames(const NameTables& tables) {
  std::vector<std::string> names;
  for (const NameTable* table : {&tables.FemaleNames, &tables.MaleNames}) {
    for (int number = 1; number <= table->Size(); ++number) {
      names.push_back(NormalisedWord(TrimmedBlanks(table->Record(number)->Name.view())));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<MeaningWord> MeaningWords(const NameRecord& record,
                                      const std::vector<std::string>& names) {
  struct Token {
    MeaningWord word;
    bool capital;
    bool kept = true;
  };
  std::vector<Token> tokens;
  const std::vector<std::string> phrases = MeaningPhrases(record);
  for (std::size_t phrase = 0; phrase < phrases.size(); ++phrase) {
    const std::string text = WithoutMarks(phrases[phrase]);
    const std::size_t first = tokens.size();
    for (const auto& [begin, length] : WordSpans(text)) {
      const std::string_view raw = std::string_view(text).substr(begin, length);
      tokens.push_back({{NormalisedWord(raw), static_cast<int>(phrase), static_cast<int>(begin),
                         static_cast<int>(length)},
                        IsCapitalLetter(raw.front())});
    }
    // The editor's notes, whole.
    const auto opens = [&](std::size_t at, std::string_view word) {
      return at < tokens.size() && tokens[at].word.text == word;
    };
    const bool note =
        std::any_of(std::begin(kNotePhrases), std::end(kNotePhrases), [&](const auto& words) {
          return opens(first, words.first) && opens(first + 1, words.second);
        });
    std::size_t bracket_end = 0;  // in the phrase, past the bracket of a note
    for (std::size_t i = first; i < tokens.size(); ++i) {
      const auto begin = static_cast<std::size_t>(tokens[i].word.begin);
      if (begin > 0 && text[begin - 1] == '(' && IsOneOf(tokens[i].word.text, kNoteBrackets)) {
        bracket_end = std::min(text.find(')', begin), text.size());
      }
      if (note || begin < bracket_end) tokens[i].kept = false;
    }
  }

  const auto is_list_name = [&names](const std::string& word) {
    return std::binary_search(names.begin(), names.end(), word);
  };
  bool citing = false;
  std::size_t citing_word = 0;  // what began the citing: a word, dropped with the name it cites
  std::size_t joining_word = tokens.size();  // an "и" or "или" after a cited name
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& word = tokens[i].word.text;
    if (IsOneOf(word, kFormNoteWords)) tokens[i].kept = false;
    // "... форма имени X": the note, with the kind of form before it.
    if (word == "форма"_cp1251 && i + 1 < tokens.size() &&
        IsOneOf(tokens[i + 1].word.text, kNameOf)) {
      tokens[i].kept = tokens[i + 1].kept = false;
      for (std::size_t before = i; before > 0 && IsOneOf(tokens[before - 1].word.text, kFormKinds);
           --before) {
        tokens[before - 1].kept = false;
      }
    }
    if (tokens[i].capital) {
      if (citing || is_list_name(word)) {
        if (citing) tokens[citing_word].kept = false;
        if (!citing) citing_word = i;  // a name of the lists cites by itself
        // "от Роза и Мария": the "и" between two cited names goes with them.
        if (citing && joining_word + 1 == i) tokens[joining_word].kept = false;
        tokens[i].kept = false;
        citing = true;
      }
    } else if (IsOneOf(word, kCiting)) {
      citing = true;
      citing_word = i;
    } else {
      citing = citing && IsOneOf(word, kJoiningNames);
      if (citing) joining_word = i;
    }
  }

  std::vector<MeaningWord> words;
  for (Token& token : tokens) {
    if (token.kept) words.push_back(std::move(token.word));
  }
  return words;
}

std::string FirstMeaningPhrase(const NameRecord& record, const std::vector<std::string>& names) {
  const std::vector<std::string> phrases = MeaningPhrases(record);
  if (phrases.empty()) return {};
  const std::vector<MeaningWord> words = MeaningWords(record, names);
  return phrases[words.empty() ? 0 : static_cast<std::size_t>(words.front().phrase)];
}

}  // namespace onomel
