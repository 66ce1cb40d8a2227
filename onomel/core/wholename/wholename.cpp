#include "core/wholename/wholename.h"

#include "core/letters/letters.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"

namespace onomel {

namespace {

std::vector<HeardWord> HeardWords(std::span<const NameWord> words) {
  std::vector<HeardWord> heard;
  heard.reserve(words.size());
  for (const NameWord& word : words) heard.push_back({LettersRead(word), word.stress});
  return heard;
}

}  // namespace

std::size_t MaxLettersOfWord(WordRole role) {
  return role == WordRole::Surname ? kSurnameLength : kNameLength;
}

NameWord MakeNameWord(WordRole role, std::string_view text, std::uint8_t stress) {
  NameWord word;
  word.role = role;
  word.letters = LowCaseRus(text.substr(0, MaxLettersOfWord(role))).view();
  word.stress = stress;
  return word;
}

std::string_view LettersRead(const NameWord& word) {
  return word.letters.view().substr(0, MaxLettersOfWord(word.role));
}

std::optional<int> ScoreWholeName(std::span<const NameWord> words, int scale_index) {
  return ScoreWords(HeardWords(words), scale_index);
}

std::optional<int> ScoreWordAlone(const NameWord& word, int scale_index) {
  return ScoreWholeName({&word, 1}, scale_index);
}

std::optional<WholeNameScores> ScoreWholeNameOnAllScales(std::span<const NameWord> words) {
  const std::vector<HeardWord> heard = HeardWords(words);
  WholeNameScores scores;
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const std::optional<int> score = ScoreWords(heard, scale);
    if (!score) return std::nullopt;
    scores.whole[scale] = *score;
  }
  for (const HeardWord& word : heard) {
    ScaleScores alone{};
    bool has_sound = true;
    for (int scale = 0; scale < kScaleCount && has_sound; ++scale) {
      const std::optional<int> score = ScoreWords({&word, 1}, scale);
      has_sound = score.has_value();
      if (score) alone[scale] = *score;
    }
    scores.words.push_back(has_sound ? std::optional(alone) : std::nullopt);
  }
  return scores;
}

WholeNameNumber NumberOfWholeName(std::span<const NameWord> words) {
  WholeNameNumber result;
  for (const NameWord& word : words) {
    const LetterSum sum = SumLetterValues(LettersRead(word));
    result.sum += sum.sum;
    result.word_numbers.push_back(ReduceNameNumber(sum.sum));
    result.invalid_characters += sum.invalid_characters;
  }
  result.number = ReduceNameNumber(result.sum);
  // A reduced sum is 0-9, 11 or 22, and each of them has a reading.
  result.reading = ReadingOfNameNumber(result.number).value();
  return result;
}

}  // namespace onomel
