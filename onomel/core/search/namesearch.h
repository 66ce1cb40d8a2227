#pragma once

// Finding names the other way round: every record of both tables whose meaning holds given
// words, whose origin is one of given marks and whose sound lies on given poles of the perception
// scales. What each record needs for that (its meaning words, its origin marks, its 25 scores) is
// read once into a NameIndex, so that a search only compares. Texts are cp1251.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

// What a word of a meaning and a typed word are compared by: the normalised word's stem from
// Snowball's Russian stemmer ("светлая" and "светлого" give "светл"), or, for a word the stemmer
// would join with a word of another meaning, its own key (core/search/wordfamilies.h).
std::string SearchStem(std::string_view word);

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

// How a meaning word matches a typed word, closest first: the very form typed; another form of
// the same word (the same stem); another word of its family (core/search/wordfamilies.h).
enum class MatchKind : std::uint8_t { Exact, OtherForm, SameRoot };

// The word of a record that a typed word found: the closest match, the first in the record among
// equally close ones.
struct WordMatch {
  MatchKind kind = MatchKind::Exact;
  int line = 0;   // the word's line in MeaningLines
  int begin = 0;  // its bytes in that line
  int length = 0;
  friend bool operator==(const WordMatch&, const WordMatch&) = default;
};

// One found record, and how strongly its sound qualifies: the smallest distance, in thousandths,
// by which its score lies past the edge of the band over the sound criteria; 0 without any.
struct SearchHit {
  bool female = true;
  int record = 0;  // its number in its table, from 1
  int strength = 0;
  MatchKind match = MatchKind::Exact;  // the loosest match of the typed words; Exact without any
  std::vector<WordMatch> words;        // what each typed word found, in the order typed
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

  // The records that meet every criterion of the query: those that match the typed words most
  // closely first (MatchKind: the loosest match of the typed words decides); within each, the
  // strongest sound first, and in equal strength (always, without a sound criterion) the female
  // table before the male one, each in record order.
  std::vector<SearchHit> Search(const SearchQuery& query) const;

  // Every origin mark of both tables with its number of names, the most common first, marks of
  // equal count in byte order.
  const std::vector<OriginCount>& Origins() const { return origins_; }

  const NameRecord& Record(const SearchHit& hit) const;

 private:
  // A meaning word by numbers: its stem (an index into the keys) and its form (into the forms).
  struct Word {
    int key;
    int form;
    WordMatch place;
  };
  struct Entry {
    bool female;
    int record;
    std::vector<Word> words;
    std::vector<int> marks;  // indexes into origins_
    bool scored;             // false for a name without any sound
    ScaleScores scores;
  };

  int KeyId(const std::string& key);
  // For one typed word: how closely each key matches it, kNoMatch where it does not.
  std::vector<std::uint8_t> KindsOfKeys(const std::string& word) const;

  const NameTables& tables_;
  std::vector<Entry> entries_;
  std::vector<OriginCount> origins_;
  std::unordered_map<std::string, int> keys_;   // every stem of a meaning word or a family word
  std::unordered_map<std::string, int> forms_;  // every normalised meaning word
  std::vector<std::vector<int>> families_of_key_;
  std::vector<std::vector<int>> keys_of_family_;
};

}  // namespace onomel
