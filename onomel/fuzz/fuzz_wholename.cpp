// Arbitrary bytes as a whole name. The first three bytes are the stresses of the first name, the
// patronymic and the surname; the rest is their texts, split at the first two 0x00 bytes (a text
// longer than its word holds is cut by the word).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "core/wholename/junction.h"
#include "core/wholename/wholename.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace onomel;
  if (size < 3) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  constexpr std::array<WordRole, 3> kRoles = {WordRole::FirstName, WordRole::Patronymic,
                                              WordRole::Surname};
  std::array<NameWord, 3> words;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const std::size_t end = w + 1 < words.size() ? rest.find('\0') : std::string_view::npos;
    words[w] = MakeNameWord(kRoles[w], rest.substr(0, end), data[w]);
    FUZZ_CHECK(words[w].letters.size() <= MaxLettersOfWord(kRoles[w]));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  const auto scores = ScoreWholeNameOnAllScales(words);
  if (scores) {
    FUZZ_CHECK(scores->words.size() == words.size());
    for (int scale = 0; scale < kScaleCount; ++scale) {
      FUZZ_CHECK(scores->whole[scale] >= 1200 && scores->whole[scale] <= 4800);
      FUZZ_CHECK(ScoreWholeName(words, scale) == scores->whole[scale]);
    }
  }
  // The first name alone is the name the perception tab scores.
  FUZZ_CHECK(ScoreWholeName(std::span(words).first(1), 0) ==
             ScoreName(words[0].letters.view(), words[0].stress, 0));

  const WholeNameNumber number = NumberOfWholeName(words);
  FUZZ_CHECK(number.sum >= 0 && number.sum <= 60 * 9);
  FUZZ_CHECK((number.number >= 0 && number.number <= 9) || number.number == 11 ||
             number.number == 22);
  FUZZ_CHECK(number.word_numbers.size() == words.size());
  FUZZ_CHECK(number.reading.number == number.number);

  for (const Junction& junction : JunctionsOfWholeName(words)) {
    FUZZ_CHECK(!junction.notes.empty());
    for (const JunctionNote& note : junction.notes) {
      FUZZ_CHECK(!note.text.empty() && note.text.back() == '.');
      if (note.kind == JunctionNoteKind::Clean) FUZZ_CHECK(junction.notes.size() == 1);
    }
  }
  return 0;
}
