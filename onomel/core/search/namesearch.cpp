#include "core/search/namesearch.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"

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

// Inflectional endings of Russian nouns, adjectives and participles, normalised (е for ё).
constexpr std::array kEndings = {
    "ого"_cp1251, "его"_cp1251, "ому"_cp1251, "ему"_cp1251, "ыми"_cp1251, "ими"_cp1251,
    "ами"_cp1251, "ями"_cp1251, "ая"_cp1251,  "яя"_cp1251,  "ое"_cp1251,  "ее"_cp1251,
    "ый"_cp1251,  "ий"_cp1251,  "ой"_cp1251,  "ые"_cp1251,  "ие"_cp1251,  "ых"_cp1251,
    "их"_cp1251,  "ую"_cp1251,  "юю"_cp1251,  "ым"_cp1251,  "им"_cp1251,  "ом"_cp1251,
    "ем"_cp1251,  "ам"_cp1251,  "ям"_cp1251,  "ах"_cp1251,  "ях"_cp1251,  "ов"_cp1251,
    "ев"_cp1251,  "ей"_cp1251,  "ия"_cp1251,  "ья"_cp1251,  "ье"_cp1251,  "ью"_cp1251,
    "а"_cp1251,   "я"_cp1251,   "о"_cp1251,   "е"_cp1251,   "ы"_cp1251,   "и"_cp1251,
    "у"_cp1251,   "ю"_cp1251,   "ь"_cp1251,   "й"_cp1251};

// How far past the edge of the neutral band a score lies on the wanted side; negative when it
// does not lie on that side.
int DistancePastBand(int score, Side pole) {
  if (SideOfScore(score) != pole) return -1;
  return pole == Side::Left ? kNeutralLow - score : score - kNeutralHigh;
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
  std::size_t begin = 0;
  while (begin < text.size()) {
    while (begin < text.size() && !IsWordByte(text[begin])) ++begin;
    std::size_t end = begin;
    while (end < text.size() && IsWordByte(text[end])) ++end;
    if (end > begin) words.push_back(NormalisedWord(text.substr(begin, end - begin)));
    begin = end;
  }
  return words;
}

std::string SearchStem(std::string_view word) {
  std::string stem = NormalisedWord(word);
  std::size_t longest = 0;
  for (std::string_view ending : kEndings) {
    const std::size_t shortest_stem = ending.size() >= 2 ? 4 : 3;
    if (ending.size() > longest && stem.size() >= shortest_stem + ending.size() &&
        std::string_view(stem).substr(stem.size() - ending.size()) == ending) {
      longest = ending.size();
    }
  }
  stem.resize(stem.size() - longest);
  return stem;
}

NameIndex::NameIndex(const NameTables& tables) : tables_(tables) {
  std::map<std::string, int> counts;
  std::vector<std::vector<std::string>> marks_of_entries;
  for (const bool female : {true, false}) {
    const NameTable& table = female ? tables.FemaleNames : tables.MaleNames;
    for (int number = 1; number <= table.Size(); ++number) {
      const NameRecord& record = *table.Record(number);
      Entry entry{female, number, {}, {}, false, {}};
      for (const std::string& line : MeaningLines(record)) {
        for (std::string& word : WordsOf(WithoutMarks(line)))
          entry.words.push_back(std::move(word));
      }
      if (const std::optional<ScaleScores> scores =
              ScoreAllScales(record.Name.view(), record.Stress)) {
        entry.scored = true;
        entry.scores = *scores;
      }
      std::vector<std::string> marks = OriginMarks(record);
      for (const std::string& mark : marks) ++counts[mark];
      marks_of_entries.push_back(std::move(marks));
      entries_.push_back(std::move(entry));
    }
  }

  for (const auto& [mark, names] : counts) origins_.push_back({mark, names});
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

std::vector<SearchHit> NameIndex::Search(const SearchQuery& query) const {
  std::vector<std::string> stems;
  for (const std::string& word : WordsOf(query.meaning)) stems.push_back(SearchStem(word));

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
  for (const Entry& entry : entries_) {
    if ((query.lists == NameLists::Female && !entry.female) ||
        (query.lists == NameLists::Male && entry.female)) {
      continue;
    }
    const bool meaning_matches =
        std::all_of(stems.begin(), stems.end(), [&entry](const std::string& stem) {
          return std::any_of(entry.words.begin(), entry.words.end(),
                             [&stem](const std::string& word) { return StartsWith(word, stem); });
        });
    if (!meaning_matches) continue;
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
    hits.push_back({entry.female, entry.record, strength});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const SearchHit& a, const SearchHit& b) { return a.strength > b.strength; });
  return hits;
}

const NameRecord& NameIndex::Record(const SearchHit& hit) const {
  const NameTable& table = hit.female ? tables_.FemaleNames : tables_.MaleNames;
  return *table.Record(hit.record);
}

}  // namespace onomel
