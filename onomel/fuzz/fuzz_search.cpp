// Arbitrary bytes as the meaning typed into the name search, both as cp1251 and as UTF-8 the
// way the window converts it: the stemmer and the search take any word, and every hit names words
// that stand in the record's meaning phrases, as closely matched as it says. The same bytes as a
// patronymic every name is heard with: each hit has its whole name, with the form of its list,
// its score and its junction, kept and ordered as the query asks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/letters/cp1251.h"
#include "core/search/namesearch.h"
#include "core/search/wordfamilies.h"
#include "fuzz_check.h"

namespace {

void CheckSearch(const onomel::NameIndex& index, const std::string& meaning) {
  using namespace onomel;
  const std::vector<std::string> typed = WordsOf(meaning);
  // A stem is no longer than its word; an own key is marked as one.
  for (const std::string& word : typed) {
    const std::string stem = SearchStem(word);
    FUZZ_CHECK(stem.size() <= word.size() || stem.front() == kOwnKeyMark);
  }

  SearchQuery query;
  query.meaning = meaning;
  const std::vector<SearchHit> hits = index.Search(query);
  MatchKind previous = MatchKind::Exact;
  for (const SearchHit& hit : hits) {
    FUZZ_CHECK(hit.match >= previous);  // the closest matches first
    previous = hit.match;
    FUZZ_CHECK(hit.words.size() == typed.size());
    const std::vector<std::string> phrases = MeaningPhrases(index.Record(hit));
    // A word of a phrase, as the search compares it; empty when the place is not in a phrase.
    const auto word_at = [&phrases](const WordMatch& match) -> std::string {
      if (match.phrase < 0 || static_cast<std::size_t>(match.phrase) >= phrases.size()) return {};
      const std::string& phrase = phrases[static_cast<std::size_t>(match.phrase)];
      if (match.begin < 0 || match.length <= 0 ||
          static_cast<std::size_t>(match.begin + match.length) > phrase.size()) {
        return {};
      }
      return NormalisedWord(std::string_view(phrase).substr(
          static_cast<std::size_t>(match.begin), static_cast<std::size_t>(match.length)));
    };
    for (std::size_t i = 0; i < hit.words.size(); ++i) {
      const WordMatch& match = hit.words[i];
      FUZZ_CHECK(match.kind <= hit.match);
      const std::string word = word_at(match);
      FUZZ_CHECK(!word.empty());
      if (match.kind == MatchKind::Exact) FUZZ_CHECK(word == typed[i]);
      if (match.kind == MatchKind::OtherForm) FUZZ_CHECK(SearchStem(word) == SearchStem(typed[i]));
      // Only the last word, still being typed, matches a word it begins.
      if (match.kind == MatchKind::Beginning) {
        FUZZ_CHECK(i + 1 == typed.size() && word.starts_with(typed[i]));
      }
      // The closest match of each typed word is among the words set off.
      FUZZ_CHECK(std::find_if(hit.found.begin(), hit.found.end(), [&match](const WordMatch& f) {
                   return f.phrase == match.phrase && f.begin == match.begin;
                 }) != hit.found.end());
    }
    for (const WordMatch& found : hit.found) FUZZ_CHECK(!word_at(found).empty());
  }
}

void CheckWholeNames(const onomel::NameIndex& index, std::string_view bytes) {
  using namespace onomel;
  if (bytes.size() < 2) return;
  const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::string_view words = bytes.substr(2);
  PatronymicPair pair;
  pair.male = {std::string(words.substr(0, words.size() / 2)), byte(0), 0};
  pair.female = {std::string(words.substr(words.size() / 2)), byte(1), 0};
  SearchQuery query;
  query.patronymic = pair;
  query.sounds = {{byte(0) % kScaleCount, byte(1) % 2 == 0 ? Side::Left : Side::Right}};
  query.clean_junctions = (byte(1) & 2) != 0;
  query.order = (byte(1) & 4) != 0 ? SoundOrder::WholeName : SoundOrder::Name;
  const std::vector<SearchHit> hits = index.Search(query);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const SearchHit& hit = hits[i];
    FUZZ_CHECK(hit.whole.has_value());
    const WholeNameHit& whole = *hit.whole;
    FUZZ_CHECK(whole.patronymic == (hit.female ? pair.female : pair.male));
    FUZZ_CHECK(whole.scores.size() == 1);
    FUZZ_CHECK(whole.scores[0].score >= 1000 && whole.scores[0].score <= 5000);
    FUZZ_CHECK(!whole.notes.empty());
    FUZZ_CHECK(whole.clean ==
               (whole.notes.size() == 1 && whole.notes[0].kind == JunctionNoteKind::Clean));
    if (query.clean_junctions) FUZZ_CHECK(whole.clean);
    if (query.order == SoundOrder::WholeName && i > 0) {
      FUZZ_CHECK(hits[i - 1].whole->strength >= whole.strength);
    }
    const WholeNameTexts texts = TextsOfWholeName(index.Record(hit).Name.view(), whole);
    FUZZ_CHECK(!texts.shown.empty() && !texts.spoken.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace onomel;
  static const NameTables tables = FillNameTables();
  static const NameIndex index(tables);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckSearch(index, std::string(bytes));
  CheckSearch(index, Utf8ToCp1251(bytes));
  CheckWholeNames(index, bytes);
  return 0;
}
