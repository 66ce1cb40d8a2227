// Arbitrary bytes as the meaning typed into the name search, both as cp1251 and as UTF-8 the
// way the window converts it: the stemmer and the search take any word, and every hit names a
// word that stands in the record's meaning lines, as closely matched as it says.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/letters/cp1251.h"
#include "core/search/namesearch.h"
#include "fuzz_check.h"

namespace {

void CheckSearch(const onomel::NameIndex& index, const std::string& meaning) {
  using namespace onomel;
  const std::vector<std::string> typed = WordsOf(meaning);
  for (const std::string& word : typed) FUZZ_CHECK(SearchStem(word).size() <= word.size());

  SearchQuery query;
  query.meaning = meaning;
  const std::vector<SearchHit> hits = index.Search(query);
  MatchKind previous = MatchKind::Exact;
  for (const SearchHit& hit : hits) {
    FUZZ_CHECK(hit.match >= previous);  // the closest matches first
    previous = hit.match;
    FUZZ_CHECK(hit.words.size() == typed.size());
    const std::vector<std::string> lines = MeaningLines(index.Record(hit));
    for (std::size_t i = 0; i < hit.words.size(); ++i) {
      const WordMatch& match = hit.words[i];
      FUZZ_CHECK(match.kind <= hit.match);
      FUZZ_CHECK(match.line >= 0 && static_cast<std::size_t>(match.line) < lines.size());
      const std::string& line = lines[static_cast<std::size_t>(match.line)];
      FUZZ_CHECK(match.begin >= 0 && match.length > 0 &&
                 static_cast<std::size_t>(match.begin + match.length) <= line.size());
      const std::string word = NormalisedWord(std::string_view(line).substr(
          static_cast<std::size_t>(match.begin), static_cast<std::size_t>(match.length)));
      if (match.kind == MatchKind::Exact) FUZZ_CHECK(word == typed[i]);
      if (match.kind == MatchKind::OtherForm) FUZZ_CHECK(SearchStem(word) == SearchStem(typed[i]));
    }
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
  return 0;
}
