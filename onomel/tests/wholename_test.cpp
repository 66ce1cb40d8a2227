// A whole name's sound and number: the whole name scored over the letters of all its words, each
// word with its own softness, first letter and stress, and its number over all its letters; each
// word keeps its own score and number. Checked against a recomputation written here from the
// sound tables and the letter values, against the worked examples and against the perception tab
// and the name-number tab for every record of the dictionary.

#include "core/wholename/wholename.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/letters/letters.h"
#include "core/namenumber/namenumber.h"
#include "core/perception/profile.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "core/perception/subject.h"
#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

NameWord Word(WordRole role, const char* utf8, std::uint8_t stress) {
  return MakeNameWord(role, Cp(utf8), stress);
}

// The whole name's score recomputed from the sound tables, as the rule reads: within each word a
// consonant is read soft when the next letter of that word is е и ь ю я, and the stressed letter
// as stressed; a variant the tables lack takes the other variant's values, and a letter with no
// values at all (ъ, ь, a hyphen, any other byte) counts for nothing. F is the largest frequency of
// the whole name; each sound weighs F × 100 div its frequency, times 4 on the first letter of its
// word and times 2 on its word's stressed letter. The score is S × 100 div W.
std::optional<int> Recompute(const std::vector<std::pair<std::string, std::size_t>>& words,
                             int scale) {
  struct Heard {
    std::uint64_t coefficient;
    std::uint64_t frequency;
    bool first;
    bool stressed;
  };
  const std::string softening = Cp("еиьюя");
  std::vector<Heard> heard;
  for (const auto& [letters, stress] : words) {
    const std::string word(LowCaseRus(letters).view());
    for (std::size_t position = 1; position <= word.size(); ++position) {
      const char letter = word[position - 1];
      const bool stressed = position == stress;
      const bool soft = ConsonantRus(letter) && position < word.size() &&
                        softening.find(word[position]) != std::string::npos;
      const bool variant = stressed || soft;
      std::optional<std::uint8_t> frequency = GetFrequency(letter, variant);
      if (!frequency) frequency = GetFrequency(letter, !variant);
      std::optional<std::uint8_t> coefficient = GetCoefficient(letter, variant, scale);
      if (!coefficient) coefficient = GetCoefficient(letter, !variant, scale);
      if (!frequency || !coefficient) continue;
      heard.push_back({*coefficient, *frequency, position == 1, stressed});
    }
  }
  if (heard.empty()) return std::nullopt;
  std::uint64_t largest = 0;
  for (const Heard& sound : heard) largest = std::max(largest, sound.frequency);
  std::uint64_t weight_sum = 0;
  std::uint64_t weighted_sum = 0;
  for (const Heard& sound : heard) {
    std::uint64_t weight = largest * 100 / sound.frequency;
    if (sound.first) weight *= 4;
    if (sound.stressed) weight *= 2;
    weight_sum += weight;
    weighted_sum += sound.coefficient * weight;
  }
  return static_cast<int>(weighted_sum * 100 / weight_sum);
}

std::optional<int> Recompute(const std::vector<NameWord>& words, int scale) {
  std::vector<std::pair<std::string, std::size_t>> plain;
  for (const NameWord& word : words) plain.emplace_back(word.letters.str(), word.stress);
  return Recompute(plain, scale);
}

// The letter values written out again: the alphabet without ъ and ь numbered 1 to 9 over and
// over; the space, ъ, ь, digits and Latin letters add nothing; anything else is reported.
struct RecomputedSum {
  int sum = 0;
  std::string invalid;
};
RecomputedSum RecomputeSum(const std::string& letters) {
  const std::string alphabet = Cp("абвгдеёжзийклмнопрстуфхцчшщыэюя");
  const std::string nothing =
      Cp(" ъь0123456789") + "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  RecomputedSum result;
  for (const char c : letters) {
    const char small = LowCaseRus(std::string(1, c))[0];
    if (const std::size_t at = alphabet.find(small); at != std::string::npos) {
      result.sum += static_cast<int>(at % 9) + 1;
    } else if (nothing.find(small) == std::string::npos) {
      result.invalid += c;
    }
  }
  return result;
}

// Tens added to units until one digit is left, or 11 or 22.
int RecomputeReduction(int sum) {
  while (sum >= 10 && sum != 11 && sum != 22) sum = sum / 10 + sum % 10;
  return sum;
}

TEST(WholeNameWordTest, SmallLettersCutToTheLengthOfTheRole) {
  const NameWord first = MakeNameWord(WordRole::FirstName, Cp("АЛЕКСАНДРОВИЧЕВА"), 3);
  EXPECT_EQ(Utf8(first.letters.view()), "александровичев");  // 15 of 16
  EXPECT_EQ(first.stress, 3);
  const NameWord patronymic = MakeNameWord(WordRole::Patronymic, Cp("Константиновичев"), 0);
  EXPECT_EQ(patronymic.letters.size(), kNameLength);

  const std::string thirty_one = Cp("Ааааааааааббббббббббввввввввввг");
  ASSERT_EQ(thirty_one.size(), 31u);
  const NameWord surname = MakeNameWord(WordRole::Surname, thirty_one, 1);
  EXPECT_EQ(Utf8(surname.letters.view()), "ааааааааааббббббббббвввввввввв");
  EXPECT_EQ(MaxLettersOfWord(WordRole::Surname), kSurnameLength);
  EXPECT_EQ(MaxLettersOfWord(WordRole::FirstName), kNameLength);

  // Latin letters and other bytes are kept as they are, only Russian capitals turn small.
  EXPECT_EQ(MakeNameWord(WordRole::Surname, Cp("Петрова-Водкина"), 0).letters,
            Cp("петрова-водкина"));
  EXPECT_EQ(MakeNameWord(WordRole::FirstName, "Ann\xFF\x01", 0).letters, "Ann\xFF\x01");
  EXPECT_TRUE(MakeNameWord(WordRole::FirstName, "", 0).letters.empty());

  // A first name placed in a longer field is still read to its own length.
  NameWord stretched = surname;
  stretched.role = WordRole::FirstName;
  EXPECT_EQ(LettersRead(stretched).size(), kNameLength);
}

// Worked by hand on scale 0 («Хороший - Плохой»).
// Анна (stress 1) and Ия (stress 1): а 15/46, н 24/40, н 24/40, а 15/49; и 17/13, я 18/13. F = 49
// for the whole name, so я weighs 4900 div 13 = 376 (alone, Ия's F is 13 and я weighs 100).
// Weights 848, 122, 122, 100; 3008, 376: W = 4576, S = 77980, score 7798000 div 4576 = 1704.
// Ан (stress 1) and Я (stress 1): н ends its word and stays hard (24/40) though я follows: F = 46,
// weights 800, 115, 3344, W = 4259, S = 74952, score 1759 (a soft н, 29/24, would give 1793).
TEST(WholeNameScoreTest, WorkedWholeNames) {
  const std::vector<NameWord> anna_iya = {Word(WordRole::FirstName, "Анна", 1),
                                          Word(WordRole::Surname, "Ия", 1)};
  EXPECT_EQ(ScoreWholeName(anna_iya, 0), 1704);
  EXPECT_EQ(ScoreWordAlone(anna_iya[0], 0), 1684);
  EXPECT_EQ(ScoreWordAlone(anna_iya[1], 0), 1711);  // W 900, S 15400

  const std::vector<NameWord> an_ya = {Word(WordRole::FirstName, "Ан", 1),
                                       Word(WordRole::Surname, "Я", 1)};
  EXPECT_EQ(ScoreWholeName(an_ya, 0), 1759);

  for (int scale = 0; scale < kScaleCount; ++scale) {
    EXPECT_EQ(ScoreWholeName(anna_iya, scale), Recompute(anna_iya, scale)) << scale;
    EXPECT_EQ(ScoreWholeName(an_ya, scale), Recompute(an_ya, scale)) << scale;
  }
}

TEST(WholeNameScoreTest, OneWordScoresAsTheNameItselfForEveryRecord) {
  for (const NamedTable& named : BothTables()) {
    for (int number = 1; number <= named.table.Size(); ++number) {
      const ScoreSubject subject = SubjectOfRecord(*named.table.Record(number));
      const NameWord word = MakeNameWord(WordRole::FirstName, subject.name, subject.stress);
      const std::vector<NameWord> whole = {word};
      const std::optional<WholeNameScores> scores = ScoreWholeNameOnAllScales(whole);
      const std::optional<ScaleScores> profile = ScoreAllScales(subject.word, subject.stress);
      ASSERT_TRUE(scores && profile) << Utf8(subject.name);
      EXPECT_EQ(scores->whole, *profile) << Utf8(subject.name);
      ASSERT_EQ(scores->words.size(), 1u);
      EXPECT_EQ(scores->words[0], profile);
      for (int scale = 0; scale < kScaleCount; ++scale) {
        const std::optional<int> tab = ScoreName(subject.word, subject.stress, scale);
        EXPECT_EQ(ScoreWholeName(whole, scale), tab) << Utf8(subject.name) << ' ' << scale;
        EXPECT_EQ(ScoreWordAlone(word, scale), tab) << Utf8(subject.name) << ' ' << scale;
        EXPECT_EQ(Recompute(whole, scale), tab) << Utf8(subject.name) << ' ' << scale;
      }
    }
  }
}

// Any bytes, any lengths (longer than the words hold too), any stress, as the windows could pass
// them: the score is the recomputation's over the letters each word keeps, on every scale, and
// each word's own score that of the word alone.
TEST(WholeNameScoreTest, RandomWholeNamesScoreAsTheRuleReadsThem) {
  std::mt19937 random(20250214);  // fixed seed: the same names on every run
  const std::string letters =
      Cp("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя- ");
  const auto text = [&](std::size_t longest) {
    std::string word(random() % (longest + 1), ' ');
    for (char& c : word) {
      // Mostly letters, now and then any byte at all.
      c = random() % 20 == 0 ? static_cast<char>(random() % 256)
                             : letters[random() % letters.size()];
    }
    return word;
  };
  int scored = 0;
  for (int n = 0; n < 3000; ++n) {
    std::vector<NameWord> whole;
    std::vector<std::pair<std::string, std::size_t>> plain;
    for (const WordRole role : {WordRole::FirstName, WordRole::Patronymic, WordRole::Surname}) {
      const std::string typed = text(MaxLettersOfWord(role) + 3);
      const auto stress = static_cast<std::uint8_t>(random() % (typed.size() + 2));
      whole.push_back(MakeNameWord(role, typed, stress));
      plain.emplace_back(typed.substr(0, MaxLettersOfWord(role)), stress);
    }
    const std::optional<WholeNameScores> all = ScoreWholeNameOnAllScales(whole);
    for (int scale = 0; scale < kScaleCount; ++scale) {
      const std::optional<int> expected = Recompute(plain, scale);
      ASSERT_EQ(ScoreWholeName(whole, scale), expected) << n << ' ' << scale;
      ASSERT_EQ(all.has_value(), expected.has_value()) << n;
      if (!expected) continue;
      ++scored;
      EXPECT_GE(*expected, 1200);
      EXPECT_LE(*expected, 4800);
      EXPECT_EQ(all->whole[scale], *expected) << n << ' ' << scale;
      for (std::size_t w = 0; w < whole.size(); ++w) {
        const std::optional<int> alone = Recompute({plain[w]}, scale);
        EXPECT_EQ(ScoreWordAlone(whole[w], scale), alone) << n << ' ' << w << ' ' << scale;
        EXPECT_EQ(all->words[w].has_value(), alone.has_value()) << n << ' ' << w;
        if (alone && all->words[w]) {
          EXPECT_EQ((*all->words[w])[scale], *alone);
        }
      }
    }
  }
  EXPECT_GT(scored, 2500 * kScaleCount);  // the sample is mostly names with a sound
}

TEST(WholeNameScoreTest, ALongSurnameIsReadWholeAlone) {
  // 24 letters: ScoreName reads 15 of them, the whole name and the word alone all of them.
  const NameWord surname = Word(WordRole::Surname, "Оглы-Сулейманов-Заде-Бек", 10);
  ASSERT_EQ(surname.letters.size(), 24u);
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const std::optional<int> whole = Recompute({{surname.letters.str(), 10}}, scale);
    EXPECT_EQ(ScoreWordAlone(surname, scale), whole) << scale;
  }
  EXPECT_NE(ScoreWordAlone(surname, 0), ScoreName(surname.letters.view(), 10, 0));
}

TEST(WholeNameScoreTest, NothingToScore) {
  EXPECT_FALSE(ScoreWholeName({}, 0));
  EXPECT_FALSE(ScoreWholeNameOnAllScales({}));
  const std::vector<NameWord> signs = {Word(WordRole::FirstName, "ъь", 1),
                                       Word(WordRole::Surname, "-", 1)};
  EXPECT_FALSE(ScoreWholeName(signs, 0));
  EXPECT_FALSE(ScoreWholeNameOnAllScales(signs));

  // A word without a sound has no score of its own, and the whole name is that of the others.
  const std::vector<NameWord> with_empty = {Word(WordRole::FirstName, "Анна", 1),
                                            Word(WordRole::Patronymic, "", 0),
                                            Word(WordRole::Surname, "Ия", 1)};
  const std::optional<WholeNameScores> scores = ScoreWholeNameOnAllScales(with_empty);
  ASSERT_TRUE(scores);
  EXPECT_EQ(scores->whole[0], 1704);
  ASSERT_EQ(scores->words.size(), 3u);
  EXPECT_TRUE(scores->words[0]);
  EXPECT_FALSE(scores->words[1]);
  EXPECT_TRUE(scores->words[2]);

  const std::vector<NameWord> anna = {Word(WordRole::FirstName, "Анна", 1)};
  EXPECT_FALSE(ScoreWholeName(anna, -1));
  EXPECT_FALSE(ScoreWholeName(anna, kScaleCount));
}

// Анна 14 (5), Сергеевна 42 (6), Иванова 22 (kept); the whole name 78, 7 + 8 = 15, 1 + 5 = 6.
TEST(WholeNameNumberTest, WorkedWholeNames) {
  const std::vector<NameWord> anna = {Word(WordRole::FirstName, "Анна", 1),
                                      Word(WordRole::Patronymic, "Сергеевна", 5),
                                      Word(WordRole::Surname, "Иванова", 3)};
  const WholeNameNumber number = NumberOfWholeName(anna);
  EXPECT_EQ(number.sum, 78);
  EXPECT_EQ(number.number, 6);
  EXPECT_EQ(number.word_numbers, (std::vector<int>{5, 6, 22}));
  EXPECT_TRUE(number.invalid_characters.empty());
  EXPECT_EQ(number.reading.number, 6);
  EXPECT_EQ(number.reading.text, ReadingOfNameNumber(6)->text);

  // Петрова-Водкина: the hyphen reported; 8+6+2+9+7+3+1 + 3+7+5+3+1+6+1 = 62, 6 + 2 = 8.
  const std::vector<NameWord> double_surname = {Word(WordRole::Surname, "Петрова-Водкина", 0)};
  const WholeNameNumber hyphened = NumberOfWholeName(double_surname);
  EXPECT_EQ(hyphened.sum, 62);
  EXPECT_EQ(hyphened.number, 8);
  EXPECT_EQ(hyphened.invalid_characters, "-");

  // Nothing with a value: 0, which reads as a rejected name.
  const WholeNameNumber nothing = NumberOfWholeName({});
  EXPECT_EQ(nothing.number, 0);
  EXPECT_EQ(Utf8(nothing.reading.text), "Имя введено с ошибками.");
}

// A whole name adds up to far more than a first name's 135: a surname of 30 щ is 270, the longest
// whole name of щ 540. The reduction goes on as for any sum.
TEST(WholeNameNumberTest, LargeSumsReduceAsSmallOnesDo) {
  const struct {
    int sum;
    int number;
  } cases[] = {{136, 1},  {199, 1}, {220, 22}, {270, 9}, {299, 11},
               {389, 11}, {400, 4}, {505, 1},  {539, 8}, {540, 9}};
  for (const auto& c : cases) EXPECT_EQ(ReduceNameNumber(c.sum), c.number) << c.sum;

  const std::vector<NameWord> longest = {
      MakeNameWord(WordRole::FirstName, Cp("щщщщщщщщщщщщщщщ"), 0),
      MakeNameWord(WordRole::Patronymic, Cp("щщщщщщщщщщщщщщщщщщ"), 0),              // cut to 15
      MakeNameWord(WordRole::Surname, Cp("щщщщщщщщщщщщщщщщщщщщщщщщщщщщщщщщ"), 0)};  // to 30
  const WholeNameNumber number = NumberOfWholeName(longest);
  EXPECT_EQ(number.sum, 540);
  EXPECT_EQ(number.number, 9);
  EXPECT_EQ(number.word_numbers, (std::vector<int>{9, 9, 9}));  // 135 → 9, 135 → 9, 270 → 9
  for (int sum = 0; sum <= 540; ++sum) {
    const int reduced = ReduceNameNumber(sum);
    EXPECT_EQ(reduced, RecomputeReduction(sum)) << sum;
    EXPECT_TRUE(ReadingOfNameNumber(reduced)) << sum;
  }
}

TEST(WholeNameNumberTest, OneWordHasTheNumberOfTheNameForEveryRecord) {
  for (const NamedTable& named : BothTables()) {
    for (int number = 1; number <= named.table.Size(); ++number) {
      const NameRecord& record = *named.table.Record(number);
      const NameNumberDisplay tab = ComputeNameNumber(record.Name.view());
      ASSERT_TRUE(tab.caption) << Utf8(record.Name.view());  // every record is a name
      const std::vector<NameWord> whole = {
          MakeNameWord(WordRole::FirstName, record.Name.view(), record.Stress)};
      const WholeNameNumber computed = NumberOfWholeName(whole);
      EXPECT_EQ(computed.number, tab.number) << Utf8(record.Name.view());
      EXPECT_EQ(computed.word_numbers, std::vector<int>{tab.number});
      EXPECT_EQ(computed.reading.text, ReadingOfNameNumber(tab.number)->text);
    }
  }
}

TEST(WholeNameNumberTest, RandomWholeNamesAddUpAsTheLetterValuesRead) {
  std::mt19937 random(20250215);
  for (int n = 0; n < 5000; ++n) {
    std::vector<NameWord> whole;
    RecomputedSum expected;
    std::vector<int> word_numbers;
    for (const WordRole role : {WordRole::FirstName, WordRole::Patronymic, WordRole::Surname}) {
      std::string typed(random() % (MaxLettersOfWord(role) + 5), ' ');
      for (char& c : typed) c = static_cast<char>(random() % 256);
      whole.push_back(MakeNameWord(role, typed, 0));
      const RecomputedSum word = RecomputeSum(typed.substr(0, MaxLettersOfWord(role)));
      expected.sum += word.sum;
      expected.invalid += word.invalid;
      word_numbers.push_back(RecomputeReduction(word.sum));
    }
    const WholeNameNumber number = NumberOfWholeName(whole);
    ASSERT_EQ(number.sum, expected.sum) << n;
    EXPECT_EQ(number.number, RecomputeReduction(expected.sum)) << n;
    EXPECT_EQ(number.word_numbers, word_numbers) << n;
    EXPECT_EQ(number.invalid_characters, expected.invalid) << n;
    EXPECT_EQ(number.reading.number, number.number) << n;
  }
}

}  // namespace
}  // namespace onomel
