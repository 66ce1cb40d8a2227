#pragma once

// Finding names the other way round: every record of both tables whose meaning holds given
// words, whose origin is one of given marks and whose sound lies on given poles of the perception
// scales. What each record needs for that (its meaning words, its origin marks, its 25 scores) is
// read once into a NameIndex, so that a search only compares. Texts are cp1251.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/nametables.h"
#include "core/perception/profile.h"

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

// What a typed word must begin a meaning word with to match: the normalised word without its
// inflectional ending, so that every form of a word finds the others ("светлая" and "светлый"
// both give "светл"). The longest common ending is cut that leaves at least 3 letters, and at
// least 4 when the ending has two letters or more; a shorter word stays whole.
std::string SearchStem(std::string_view word);

enum class NameLists : std::uint8_t { Female, Male, Both };

// A wanted pole of one scale: the name's score on scale (0-24) must lie beyond the neutral band on
// the side of pole (Left or Right).
struct SoundCriterion {
  int scale = 0;
  Side pole = Side::Left;
};

struct SearchQuery {
  std::string meaning;               // typed words; each one must match; none: any meaning
  std::vector<std::string> origins;  // marks; a record qualifies with any one; none: any origin
  // Every criterion must hold; one with a scale outside 0-24 or the Neutral pole is left out.
  std::vector<SoundCriterion> sounds;
  NameLists lists = NameLists::Both;
};

// One found record, and how strongly its sound qualifies: the smallest distance, in thousandths,
// by which its score lies past the edge of the band over the sound criteria; 0 without any.
struct SearchHit {
  bool female = true;
  int record = 0;  // its number in its table, from 1
  int strength = 0;
  friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

struct OriginCount {
  std::string mark;
  int names = 0;  // the records of both tables that write the mark
};

class NameIndex {
 public:
  // Reads every record of both tables; the tables must outlive the index.
  explicit NameIndex(const NameTables& tables);

  // The records that meet every criterion of the query: the strongest sound first, and in equal
  // strength (always, without a sound criterion) the female table before the male one, each in
  // record order.
  std::vector<SearchHit> Search(const SearchQuery& query) const;

  // Every origin mark of both tables with its number of names, the most common first, marks of
  // equal count in byte order.
  const std::vector<OriginCount>& Origins() const { return origins_; }

  const NameRecord& Record(const SearchHit& hit) const;

 private:
  struct Entry {
    bool female;
    int record;
    std::vector<std::string> words;  // the normalised meaning words
    std::vector<int> marks;          // indexes into origins_
    bool scored;                     // false for a name without any sound
    ScaleScores scores;
  };

  const NameTables& tables_;
  std::vector<Entry> entries_;
  std::vector<OriginCount> origins_;
};

}  // namespace onomel
