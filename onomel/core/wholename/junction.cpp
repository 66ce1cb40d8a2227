/*
 * Describes in cp1251 sentences how neighbouring words of a whole name sound together. Each word
 * is reduced to an Edge, the sounds on the side that meets the other word, and NotesOfJunction
 * compares two edges, then the stresses and the lengths of the words. JunctionsOfWholeName applies
 * this to each pair of words said one after the other, and AllJunctionsClean reads only the kinds
 * of the notes. Literals are UTF-8 and must pass through Utf8ToCp1251 before they are joined to
 * letters of a name; no state is kept between calls.
 */
#include "core/wholename/junction.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"

namespace onomel {

// The texts here are converted when they are used: clang 14 fails on some long compile-time ones.

namespace {

constexpr char kShortI = "й"_cp1251[0];
constexpr char kVe = "в"_cp1251[0];
// HeardAs takes an index found in one string to read the other, so both must keep the same length
// and order: б and п stand at 0, з and с at 5. Only small letters are listed.
constexpr std::string_view kVoiced = "бвгджз"_cp1251;
constexpr std::string_view kVoiceless = "пфктшс"_cp1251;  // in the order of their voiced pairs

// Syllable counts, the stressed syllable and the point where an edge scan stops all rest on this
// test, so a change here moves all of them together.
bool HeardVowel(char letter) {
  const char small = LowCaseLetter(letter);
  return VowelRus(small) && small != kShortI;
}

bool HeardConsonant(char letter) {
  return ConsonantRus(letter) || LowCaseLetter(letter) == kShortI;
}

bool IsSound(char letter) { return HeardVowel(letter) || HeardConsonant(letter); }

// The sounds of a word at the side that meets the other word.
struct Edge {
  // Empty when the word has no sound at all; the other two fields then mean nothing.
  std::optional<std::size_t> sound;  // index of the sound nearest the junction
  int consonants = 0;                // consonants at that side, up to the nearest vowel
  std::size_t farthest = 0;  // index of the farthest of those consonants; the sound when none
};

// Walks back from the last letter and stops at the first vowel. Пётр gives sound 3, two consonants
// and farthest 2; Игорь passes over ь and gives sound 3 with one consonant. A word without a vowel
// is walked to its beginning.
Edge EdgeAtEnd(std::string_view letters) {
  Edge edge;
  for (std::size_t i = letters.size(); i-- > 0;) {
    if (!IsSound(letters[i])) continue;
    // Set before the vowel test, so that a word ending in a vowel still reports that vowel as its
    // sound, with no consonants.
    if (!edge.sound) edge.sound = i;
    if (HeardVowel(letters[i])) break;
    ++edge.consonants;
    edge.farthest = i;
  }
  if (edge.consonants == 0 && edge.sound) edge.farthest = *edge.sound;
  return edge;
}

// The mirror of EdgeAtEnd: Владимирович gives sound 0, two consonants and farthest 1, stopping at
// the а.
Edge EdgeAtStart(std::string_view letters) {
  Edge edge;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!IsSound(letters[i])) continue;
    if (!edge.sound) edge.sound = i;
    if (HeardVowel(letters[i])) break;
    ++edge.consonants;
    edge.farthest = i;
  }
  if (edge.consonants == 0 && edge.sound) edge.farthest = *edge.sound;
  return edge;
}

// The end of the first word from index on, in small letters; the start of the next word up to
// index, its first letter a capital: the two halves of «б Вл».
std::string EndPiece(std::string_view letters, std::size_t index) {
  // Silent letters after the sound are shown too: Игорь from index 3 gives «рь».
  return std::string(LowCaseRus(letters.substr(index)).view());
}
std::string StartPiece(std::string_view letters, std::size_t index) {
  std::string piece(LowCaseRus(letters.substr(0, index + 1)).view());
  // The capital goes to the first Russian letter, not simply the first byte, since the piece may
  // begin with other characters that were passed over as no sound.
  const auto first_letter = std::find_if(piece.begin(), piece.end(), IsRussianLetter);
  if (first_letter != piece.end())
    *first_letter = UpCaseRus(std::string_view(&*first_letter, 1))[0];
  return piece;
}
// The text must already be cp1251; only the quotation marks are converted here.
std::string Quoted(const std::string& text) { return Utf8ToCp1251("«") + text + Utf8ToCp1251("»"); }

// The letter a consonant at the end of a word is heard as before the consonant next: itself, or
// its pair when the next one carries its voicing over to it.
char HeardAs(char last, char next) {
  // Both letters must be small. For б before п the index is 0 and kVoiceless[0] is п, so п comes
  // back. A consonant before anything but its own pair comes back unchanged, which is enough for a
  // caller asking only whether the two sound the same.
  if (const std::size_t voiced = kVoiced.find(last);
      voiced != std::string_view::npos && kVoiceless[voiced] == next) {
    return next;
  }
  if (const std::size_t voiceless = kVoiceless.find(last);
      voiceless != std::string_view::npos && kVoiced[voiceless] == next && next != kVe) {
    return next;
  }
  return last;
}

int Syllables(std::string_view letters) {
  int count = 0;
  for (const char letter : letters) count += HeardVowel(letter) ? 1 : 0;
  return count;
}

// The syllable the stress falls on, counted from the end of the word (1: the last); nullopt when
// the stress is not known or not on a vowel that makes a syllable.
std::optional<int> StressedSyllableFromEnd(const NameWord& word) {
  const std::string_view letters = LettersRead(word);
  // The range test comes before the letter is read: the position is 1-based, and 0 would wrap
  // round in the subtraction.
  if (word.stress == 0 || word.stress > letters.size()) return std::nullopt;
  if (!HeardVowel(letters[word.stress - 1])) return std::nullopt;
  // Counts from the stressed vowel itself to the end, so the result is at least 1: Елена with
  // stress 3 leaves «ена», two syllables.
  return Syllables(letters.substr(word.stress - 1));
}

struct RoleWords {
  const char* nominative;
  const char* genitive;
  const char* prepositional;
};

RoleWords WordsOfRole(WordRole role) {
  switch (role) {
    case WordRole::FirstName:
      // The first name takes the words after the switch, which also serve any value outside the
      // enum.
      break;
    case WordRole::Patronymic:
      return {"отчество", "отчества", "отчестве"};
    case WordRole::Surname:
      return {"фамилия", "фамилии", "фамилии"};
  }
  return {"имя", "имени", "имени"};
}

// The form of a word that agrees with the number n: "слог", "слога", "слогов".
const char* Agreeing(int n, const char* one, const char* few, const char* many) {
  // Must come before the tests of the last digit: 11 ends in 1 but takes the third form, while 21
  // takes the first and 22 the second.
  if (n % 100 >= 11 && n % 100 <= 14) return many;
  if (n % 10 == 1) return one;
  if (n % 10 >= 2 && n % 10 <= 4) return few;
  return many;
}

std::string Cardinal(int n) {
  constexpr const char* kWords[] = {"ноль",  "один", "два",    "три",    "четыре", "пять",
                                    "шесть", "семь", "восемь", "девять", "десять"};
  // The bounds match the eleven words of the table; 11 and above are written in digits.
  if (n >= 0 && n <= 10) return Utf8ToCp1251(kWords[n]);
  return std::to_string(n);
}

// "на последний слог", "на второй слог от конца", "на 11-й слог от конца".
std::string OnSyllableFromEnd(int n) {
  // The two empty places let n serve as the index. They are not read: 1 has a phrase of its own,
  // and the stressed syllable passed in is never below 1.
  constexpr const char* kOrdinals[] = {"",          "",        "второй", "третий",
                                       "четвёртый", "пятый",   "шестой", "седьмой",
                                       "восьмой",   "девятый", "десятый"};
  if (n == 1) return Utf8ToCp1251("на последний слог");
  const std::string ordinal =
      n >= 2 && n <= 10 ? Utf8ToCp1251(kOrdinals[n]) : std::to_string(n) + Utf8ToCp1251("-й");
  return Utf8ToCp1251("на ") + ordinal + Utf8ToCp1251(" слог от конца");
}

// "четыре слога", "пять слогов".
std::string SyllablesInWords(int n) {
  return Cardinal(n) + ' ' + Utf8ToCp1251(Agreeing(n, "слог", "слога", "слогов"));
}

}  // namespace

std::vector<JunctionNote> NotesOfJunction(const NameWord& before, const NameWord& after) {
  const std::string_view first = LettersRead(before);
  const std::string_view next = LettersRead(after);
  const RoleWords first_role = WordsOfRole(before.role);
  const RoleWords next_role = WordsOfRole(after.role);
  const std::string at_junction = Utf8ToCp1251("На стыке ") + Utf8ToCp1251(first_role.genitive) +
                                  Utf8ToCp1251(" и ") + Utf8ToCp1251(next_role.genitive);
  const std::string first_ends =
      std::string(CapitalizeRus(Utf8ToCp1251(first_role.nominative)).view()) +
      Utf8ToCp1251(" кончается");
  const std::string next_named = Utf8ToCp1251(next_role.nominative);

  // Nothing sorts the notes later, so the blocks below have to stay in the order of
  // JunctionNoteKind.
  std::vector<JunctionNote> notes;
  const Edge end = EdgeAtEnd(first);
  const Edge start = EdgeAtStart(next);
  // A word without sounds skips the comparison of edges. It has no vowels either, so the stress
  // and length tests add nothing and the junction ends as Clean.
  if (end.sound && start.sound) {
    // Brought to small letters because the next word normally starts with a capital: the
    // comparison of last with coming and the lookup in HeardAs would fail on it.
    const char last = LowCaseLetter(first[*end.sound]);
    const char coming = LowCaseLetter(next[*start.sound]);
    const std::string last_piece = EndPiece(first, *end.sound);
    const std::string coming_piece = StartPiece(next, *start.sound);
    const std::string sounds_met = Quoted(last_piece + ' ' + coming_piece);

    if (HeardVowel(last) && HeardVowel(coming)) {
      notes.push_back({JunctionNoteKind::VowelsMeet,
                       at_junction + Utf8ToCp1251(" встречаются две гласные: ") + sounds_met + '.',
                       Utf8ToCp1251("две гласные ") + sounds_met});
      // Adds to the note above instead of replacing it: Анна Андреевна gets both VowelsMeet and
      // SameSound. Letters are compared, so а before я gets only the first.
      if (last == coming) {
        notes.push_back({JunctionNoteKind::SameSound,
                         first_ends + Utf8ToCp1251(" той же гласной, с которой начинается ") +
                             next_named + ": " + sounds_met + '.',
                         Utf8ToCp1251("та же гласная")});
      }
    }
    if (HeardConsonant(last) && HeardConsonant(coming)) {
      if (last == coming) {
        notes.push_back({JunctionNoteKind::SameSound,
                         first_ends + Utf8ToCp1251(" тем же согласным, с которого начинается ") +
                             next_named + ": " + sounds_met + '.',
                         Utf8ToCp1251("тот же согласный ") + sounds_met});
      } else if (HeardAs(last, coming) == coming) {
        // Reached only when the letters differ, so the sentence names both: for Глеб Павлович it
        // says that «б» sounds like «п».
        notes.push_back({JunctionNoteKind::SameSound,
                         first_ends + Utf8ToCp1251(" на ") + Quoted(last_piece) + ", " +
                             next_named + Utf8ToCp1251(" начинается с ") + Quoted(coming_piece) +
                             Utf8ToCp1251(": на стыке ") + Quoted(std::string(1, last)) +
                             Utf8ToCp1251(" звучит как ") + Quoted(std::string(1, coming)) + '.',
                         Quoted(std::string(1, last)) + Utf8ToCp1251(" звучит как ") +
                             Quoted(std::string(1, coming))});
      }
    }
    const int consonants = end.consonants + start.consonants;
    // Both sides must have a consonant: Анна Мстиславовна has 0 + 3, but the final а keeps them
    // from meeting the first word. Александр Сергеевич has 3 + 1 = 4 and shows «ндр С», cut at the
    // farthest consonant on each side.
    if (end.consonants > 0 && start.consonants > 0 && consonants >= 3) {
      const std::string piece =
          EndPiece(first, end.farthest) + ' ' + StartPiece(next, start.farthest);
      notes.push_back(
          {JunctionNoteKind::Consonants,
           at_junction + Utf8ToCp1251(" подряд ") +
               Utf8ToCp1251(Agreeing(consonants, "стоит ", "стоят ", "стоят ")) +
               Cardinal(consonants) + ' ' +
               Utf8ToCp1251(Agreeing(consonants, "согласный", "согласных", "согласных")) + ": " +
               Quoted(piece) + '.',
           Cardinal(consonants) + ' ' +
               Utf8ToCp1251(Agreeing(consonants, "согласный", "согласных", "согласных")) + ' ' +
               Quoted(piece)});
    }
  }

  const std::optional<int> first_stress = StressedSyllableFromEnd(before);
  // The first test is needed because two empty optionals compare equal: without it, two words of
  // unknown stress would count as stressed alike.
  if (first_stress && first_stress == StressedSyllableFromEnd(after)) {
    notes.push_back({JunctionNoteKind::SameStress,
                     Utf8ToCp1251("И в ") + Utf8ToCp1251(first_role.prepositional) +
                         Utf8ToCp1251(", и в ") + Utf8ToCp1251(next_role.prepositional) +
                         Utf8ToCp1251(" ударение падает ") + OnSyllableFromEnd(*first_stress) + '.',
                     Utf8ToCp1251("ударение на том же слоге от конца")});
  }

  constexpr int kLongWord = 4;  // syllables
  const int first_syllables = Syllables(first);
  const int next_syllables = Syllables(next);
  // Екатерина Александровна has five syllables in each word and gets the note; one word under four
  // is enough to drop it.
  if (first_syllables >= kLongWord && next_syllables >= kLongWord) {
    notes.push_back({JunctionNoteKind::LongWords,
                     Utf8ToCp1251("В ") + Utf8ToCp1251(first_role.prepositional) + ' ' +
                         SyllablesInWords(first_syllables) + Utf8ToCp1251(", в ") +
                         Utf8ToCp1251(next_role.prepositional) + ' ' +
                         SyllablesInWords(next_syllables) + Utf8ToCp1251(": оба слова длинные."),
                     Utf8ToCp1251("оба слова длинные")});
  }

  // Clean is added only to an empty list, so it never stands beside another note, and
  // AllJunctionsClean can judge by the kind alone.
  if (notes.empty()) {
    notes.push_back({JunctionNoteKind::Clean,
                     at_junction + Utf8ToCp1251(" ничего не сталкивается."),
                     Utf8ToCp1251("ничего не сталкивается")});
  }
  return notes;
}

std::vector<Junction> JunctionsOfWholeName(std::span<const NameWord> words) {
  std::vector<Junction> junctions;
  // The last word that had letters; it points into words, but a Junction takes only its role and
  // the finished notes.
  const NameWord* said = nullptr;
  for (const NameWord& word : words) {
    // Skipped before said is moved on, so the word before an empty one meets the word after it:
    // three words with an empty patronymic give one junction, not two.
    if (LettersRead(word).empty()) continue;
    if (said) junctions.push_back({said->role, word.role, NotesOfJunction(*said, word)});
    said = &word;
  }
  return junctions;
}

bool AllJunctionsClean(std::span<const NameWord> words) {
  for (const Junction& junction : JunctionsOfWholeName(words)) {
    for (const JunctionNote& note : junction.notes) {
      // Any other kind ends the search, a note on long words or on stress as much as a clash of
      // sounds.
      if (note.kind != JunctionNoteKind::Clean) return false;
    }
  }
  return true;
}

}  // namespace onomel
