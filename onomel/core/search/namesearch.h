#pragma once

// Finding names the other way round: every record of both tables whose meaning holds given
// words, whose origin is one of given marks and whose sound lies on given poles of the perception
// scales. What each record needs for that (its meaning words and origin marks, as
// core/dictionary/recordtext.h reads them, and its 25 scores) is read once into a NameIndex, so
// that a search only compares. A hit's words stand in the record's MeaningPhrases. With a
// patronymic, each found name is also heard with it, as a whole name (core/wholename/): its sound
// on the chosen scales and the notes on where the two words meet, which can keep only the names
// that meet it cleanly and order them by the whole name's sound. Texts are cp1251.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dictionary/nametables.h"
#include "core/dictionary/recordtext.h"
#include "core/perception/profile.h"
#include "core/wholename/junction.h"
#include "core/wholename/typedpatronymic.h"

namespace onomel {

// What a word of a meaning and a typed word are compared by: the normalised word's stem from
// Snowball's Russian stemmer ("светлая" and "светлого" give "светл"), or, for a word whose forms
// the stemmer leaves apart or joins with a word of another meaning, its own key
// (core/search/wordfamilies.h).
std::string SearchStem(std::string_view word);

enum class NameLists : std::uint8_t { Female, Male, Both };

// A wanted pole of one scale: the name's score on scale (0-24) must lie beyond the neutral band on
// the side of pole (Left or Right).
struct SoundCriterion {
  int scale = 0;
  Side pole = Side::Left;
  friend bool operator==(const SoundCriterion&, const SoundCriterion&) = default;
};

// The order of names that match the typed words equally closely.
enum class SoundOrder : std::uint8_t {
  Name,       // the name's own sound the strongest on the sound criteria first
  WholeName,  // the whole name's (the name and the patronymic) the strongest first
};

struct SearchQuery {
  // Typed words; each one must match; none: any meaning. The last one, when nothing follows it,
  // is a word still being typed: it also matches as the beginning of a word ("почитающ").
  std::string meaning;
  std::vector<std::string> origins;  // marks; a record qualifies with any one; none: any origin
  // Every criterion must hold; one with a scale outside 0-24 or the Neutral pole is left out.
  std::vector<SoundCriterion> sounds;
  NameLists lists = NameLists::Both;
  // The patronymic each name is heard with: the male form after a male name, the female one
  // after a female name. None: the names alone, and the two fields below do nothing.
  std::optional<PatronymicPair> patronymic;
  bool clean_junctions = false;  // only the names that meet the patronymic with a clean junction
  SoundOrder order = SoundOrder::Name;
};

// How a meaning word matches a typed word, closest first: the very form typed; another form of
// the same word (the same stem); another word of its family (core/search/wordfamilies.h); a word
// that begins with the word still being typed.
enum class MatchKind : std::uint8_t { Exact, OtherForm, SameRoot, Beginning };

// The word of a record that a typed word found: the closest match, the first in the record among
// equally close ones.
struct WordMatch {
  MatchKind kind = MatchKind::Exact;
  int phrase = 0;  // the word's phrase in MeaningPhrases
  int begin = 0;   // its bytes in that phrase
  int length = 0;
  friend bool operator==(const WordMatch&, const WordMatch&) = default;
};

// A score on one of the sound criteria.
struct CriterionScore {
  SoundCriterion criterion;
  int score = 0;  // thousandths
  friend bool operator==(const CriterionScore&, const CriterionScore&) = default;
};

// A found name heard with the patronymic of the query.
struct WholeNameHit {
  Patronymic patronymic;  // the form said after the name
  // The whole name's score on each sound criterion of the query that is kept, in its order.
  std::vector<CriterionScore> scores;
  // The smallest distance, in thousandths, by which the whole name's score lies past the edge of
  // the neutral band on the side wanted, over the criteria; negative when it falls short of it
  // (inside the band, or on the other side) on one of them; 0 without any.
  int strength = 0;
  std::vector<JunctionNote> notes;  // where the name meets the patronymic
  bool clean = true;                // notes is the single Clean note
  friend bool operator==(const WholeNameHit&, const WholeNameHit&) = default;
};

// One found record, and how strongly its sound qualifies: the smallest distance, in thousandths,
// by which its score lies past the edge of the band over the sound criteria; 0 without any.
struct SearchHit {
  bool female = true;
  int record = 0;  // its number in its table, from 1
  int strength = 0;
  MatchKind match = MatchKind::Exact;  // the loosest match of the typed words; Exact without any
  std::vector<WordMatch> words;        // what each typed word found, in the order typed
  // Every word of the record that one of the typed words matches, in the order they stand: what
  // a result sets off.
  std::vector<WordMatch> found;
  std::optional<WholeNameHit> whole;  // with the query's patronymic only
  friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

// What a result says of its whole name, name being the found name as shown (cp1251):
// - shown: the whole name, its score on each criterion with the pole wanted, «не» before it when
//   the whole name falls short of that pole, and the junction in brief: "Анна Сергеевна —
//   Хороший 2.104, не Светлый 3.020; на стыке: две гласные «а С»", "Илья Ильич — на стыке ничего
//   не сталкивается";
// - spoken: the same scores and the junction notes in full, for a screen reader that hears the
//   result by its whole name: "Хороший 2.104, не Светлый 3.020. На стыке имени и отчества ...".
struct WholeNameTexts {
  std::string whole_name;
  std::string shown;
  std::string spoken;
};
WholeNameTexts TextsOfWholeName(std::string_view name, const WholeNameHit& whole);

struct OriginCount {
  std::string mark;
  std::string name;  // the mark in words (core/dictionary/originnames.h)
  int names = 0;     // the records of both tables that write the mark
};

class NameIndex {
 public:
  // Reads every record of both tables; the tables must outlive the index.
  explicit NameIndex(const NameTables& tables);

  // The records that meet every criterion of the query: those that match the typed words most
  // closely first (MatchKind: the loosest match of the typed words decides); within each, the
  // strongest sound first (the name's, or the whole name's by the query's order), and in equal
  // strength (always, without a sound criterion) the female table before the male one, each in
  // record order. With a patronymic, every hit has its whole name.
  std::vector<SearchHit> Search(const SearchQuery& query) const;

  // Every origin mark of both tables with its name and its number of names, in the order of the
  // names (a mark's names in cp1251 byte order, which is the alphabet's), so that a reader finds
  // a language where the alphabet puts it.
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
    NameWord first_name;  // as a whole name begins with it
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
