#include "core/search/namesearch.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/perception/subject.h"
#include "core/search/stemmer.h"
#include "core/search/wordfamilies.h"

namespace onomel {
namespace {

constexpr char kSmallYo = '\xB8';
constexpr char kSmallYe = '\xE5';

bool IsWordByte(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 0xC0 || c == '\xA8' || c == kSmallYo || IsDigit(c) || IsLatinLetter(c);
}

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return IsWordByte(c) && !IsDigit(c); });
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

bool IsCapital(char c) { return CapitalRus(c) || (c >= 'A' && c <= 'Z'); }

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

constexpr std::uint8_t kNoMatch = 3;  // after the MatchKinds

// How far past the edge of the neutral band a score lies on the wanted side; negative when it
// does not lie on that side.
int DistancePastBand(int score, Side pole) {
  if (SideOfScore(score) != pole) return -1;
  return pole == Side::Left ? kNeutralLow - score : score - kNeutralHigh;
}

// Where the words of a text stand: the runs of word bytes, as begin and length.
std::vector<std::pair<std::size_t, std::size_t>> WordSpans(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t begin = 0;
  while (begin < text.size()) {
    while (begin < text.size() && !IsWordByte(text[begin])) ++begin;
    std::size_t end = begin;
    while (end < text.size() && IsWordByte(text[end])) ++end;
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

std::string FirstMeaningLine(const NameRecord& record) {
  const std::vector<std::string> meaning = MeaningLines(record);
  const auto says_more = [](const std::string& line) {
    return !StartsWith(line, "от "_cp1251) && MarkPlaces(line).empty();
  };
  const auto found = std::find_if(meaning.begin(), meaning.end(), says_more);
  std::string_view line;
  if (found != meaning.end()) {
    line = *found;
  } else if (!meaning.empty()) {
    line = meaning.front();
  }
  // Shown alone, the line needs no punctuation that led on to the next one.
  while (!line.empty() && (line.back() == ';' || line.back() == ',')) line.remove_suffix(1);
  return std::string(line);
}

std::string NormalisedWord(std::string_view word) {
  std::string normalised;
  normalised.reserve(word.size());
  for (std::size_t done = 0; done < word.size(); done += RusText::capacity()) {
    normalised += LowCaseRus(word.substr(done, RusText::capacity())).view();
  }
  for (char& c : normalised) {
    if (c == kSmallYo) c = kSmallYe;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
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

std::string SearchStem(std::string_view word) {
  const std::string normalised = NormalisedWord(word);
  for (const OwnStem& own : OwnStems()) {
    if (own.word == normalised) return std::string(own.key);
  }
  return RussianStem(normalised);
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
  const std::vector<std::string> lines = MeaningLines(record);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::string text = WithoutMarks(lines[line]);
    for (const auto& [begin, length] : WordSpans(text)) {
      const std::string_view raw = std::string_view(text).substr(begin, length);
      tokens.push_back({{NormalisedWord(raw), static_cast<int>(line), static_cast<int>(begin),
                         static_cast<int>(length)},
                        IsCapital(raw.front())});
    }
  }

  const auto is_list_name = [&names](const std::string& word) {
    return std::binary_search(names.begin(), names.end(), word);
  };
  bool citing = false;
  std::size_t citing_word = 0;  // what began the citing: a word, dropped with the name it cites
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
        tokens[i].kept = false;
        citing = true;
      }
    } else if (IsOneOf(word, kCiting)) {
      citing = true;
      citing_word = i;
    } else {
      citing = citing && IsOneOf(word, kJoiningNames);
    }
  }

  std::vector<MeaningWord> words;
  for (Token& token : tokens) {
    if (token.kept) words.push_back(std::move(token.word));
  }
  return words;
}

int NameIndex::KeyId(const std::string& key) {
  const auto [place, added] = keys_.try_emplace(key, static_cast<int>(keys_.size()));
  if (added) families_of_key_.emplace_back();
  return place->second;
}

NameIndex::NameIndex(const NameTables& tables) : tables_(tables) {
  for (const std::string_view family : WordFamilies()) {
    const int number = static_cast<int>(keys_of_family_.size());
    std::vector<int>& keys = keys_of_family_.emplace_back();
    for (const std::string& word : WordsOf(family)) {
      const int key = KeyId(SearchStem(word));
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      keys.push_back(key);
      families_of_key_[static_cast<std::size_t>(key)].push_back(number);
    }
  }

  const std::vector<std::string> names = ListNames(tables);
  std::vector<int> key_of_form;  // by the form's number: each form stemmed once
  std::map<std::string, int> counts;
  std::vector<std::vector<std::string>> marks_of_entries;
  for (const bool female : {true, false}) {
    const NameTable& table = female ? tables.FemaleNames : tables.MaleNames;
    for (int number = 1; number <= table.Size(); ++number) {
      const NameRecord& record = *table.Record(number);
      Entry entry{female, number, {}, {}, false, {}};
      for (const MeaningWord& word : MeaningWords(record, names)) {
        const auto [form, added] = forms_.try_emplace(word.text, static_cast<int>(forms_.size()));
        if (added) key_of_form.push_back(KeyId(SearchStem(word.text)));
        entry.words.push_back({key_of_form[static_cast<std::size_t>(form->second)],
                               form->second,
                               {MatchKind::Exact, word.line, word.begin, word.length}});
      }
      const ScoreSubject subject = SubjectOfRecord(record);  // as the profile scores it
      if (const std::optional<ScaleScores> scores = ScoreAllScales(subject.word, subject.stress)) {
        entry.scored = true;
        entry.scores = *scores;
      }
      std::vector<std::string> marks = OriginMarks(record);
      for (const std::string& mark : marks) ++counts[mark];
      marks_of_entries.push_back(std::move(marks));
      entries_.push_back(std::move(entry));
    }
  }

  for (const auto& [mark, count] : counts) origins_.push_back({mark, count});
  std::stable_sort(origins_.begin(), origins_.end(),
                   [](const OriginCount& a, const OriginCount& b) { return a.names > b.names; });
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    for (const std::string& mark : marks_of_entries[i]) {
      const auto found = std::find_if(origins_.begin(), origins_.end(),
                                      [&mark](const OriginCount& o) { return o.mark == mark; });
      entries_[i].marks.push_back(static_cast<int>(found - origins_.begin()));
    }
  }
}

std::vector<std::uint8_t> NameIndex::KindsOfKeys(const std::string& word) const {
  std::vector<std::uint8_t> kinds(keys_.size(), kNoMatch);
  const auto key = keys_.find(SearchStem(word));
  if (key == keys_.end()) return kinds;
  for (const int family : families_of_key_[static_cast<std::size_t>(key->second)]) {
    for (const int other : keys_of_family_[static_cast<std::size_t>(family)]) {
      kinds[static_cast<std::size_t>(other)] = static_cast<std::uint8_t>(MatchKind::SameRoot);
    }
  }
  kinds[static_cast<std::size_t>(key->second)] = static_cast<std::uint8_t>(MatchKind::OtherForm);
  return kinds;
}

std::vector<SearchHit> NameIndex::Search(const SearchQuery& query) const {
  // Each typed word: the form that matches exactly, and how closely every stem matches it.
  struct Typed {
    int form;
    std::vector<std::uint8_t> kinds;
  };
  std::vector<Typed> typed;
  for (const std::string& word : WordsOf(query.meaning)) {
    const auto form = forms_.find(word);
    typed.push_back({form == forms_.end() ? -1 : form->second, KindsOfKeys(word)});
  }

  std::vector<bool> wanted_marks(origins_.size(), false);
  for (const std::string& mark : query.origins) {
    for (std::size_t i = 0; i < origins_.size(); ++i) {
      if (origins_[i].mark == mark) wanted_marks[i] = true;
    }
  }

  std::vector<SoundCriterion> sounds;
  for (const SoundCriterion& sound : query.sounds) {
    if (sound.scale >= 0 && sound.scale < kScaleCount && sound.pole != Side::Neutral) {
      sounds.push_back(sound);
    }
  }

  std::vector<SearchHit> hits;
  std::vector<WordMatch> matches;
  for (const Entry& entry : entries_) {
    if ((query.lists == NameLists::Female && !entry.female) ||
        (query.lists == NameLists::Male && entry.female)) {
      continue;
    }
    matches.clear();
    MatchKind loosest = MatchKind::Exact;
    for (const Typed& word : typed) {
      std::uint8_t best = kNoMatch;
      const Word* found = nullptr;
      for (const Word& candidate : entry.words) {
        const std::uint8_t kind = candidate.form == word.form
                                      ? static_cast<std::uint8_t>(MatchKind::Exact)
                                      : word.kinds[static_cast<std::size_t>(candidate.key)];
        if (kind < best) {
          best = kind;
          found = &candidate;
        }
      }
      if (found == nullptr) break;
      WordMatch match = found->place;
      match.kind = static_cast<MatchKind>(best);
      loosest = std::max(loosest, match.kind);
      matches.push_back(match);
    }
    if (matches.size() < typed.size()) continue;
    if (!query.origins.empty() &&
        std::none_of(entry.marks.begin(), entry.marks.end(),
                     [&wanted_marks](int i) { return wanted_marks[i]; })) {
      continue;
    }
    int strength = 0;
    if (!sounds.empty()) {
      if (!entry.scored) continue;
      strength = kNeutralHigh;  // more than any distance can be
      for (const SoundCriterion& sound : sounds) {
        strength = std::min(strength, DistancePastBand(entry.scores[sound.scale], sound.pole));
      }
      if (strength < 0) continue;
    }
    hits.push_back({entry.female, entry.record, strength, loosest, matches});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
    if (a.match != b.match) return a.match < b.match;
    return a.strength > b.strength;
  });
  return hits;
}

const NameRecord& NameIndex::Record(const SearchHit& hit) const {
  const NameTable& table = hit.female ? tables_.FemaleNames : tables_.MaleNames;
  return *table.Record(hit.record);
}

}  // namespace onomel
