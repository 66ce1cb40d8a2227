#pragma once

// Where the words of a whole name meet: what a parent can check by ear at each junction (first
// name → patronymic, patronymic → surname), each stated as a fact, not as a verdict. Texts are
// cp1251.
//
// The junction hears sounds, not letters: ь, ъ and any byte that is no Russian letter are no
// sound and are passed over; й is heard as a consonant (it closes a syllable), although the
// letter rules count it among the vowels for the stress; the syllables of a word are its vowels
// а е ё и о у ы э ю я. The observations:
// - vowels meet: the last sound of the first word and the first of the next are both vowels
//   (Анна Андреевна: «а А»);
// - the same sound: the two sounds are the same letter (Денис Сергеевич: «с С»), or the first is
//   a paired consonant that the next one makes sound like itself: a voiced б в г д ж з before its
//   voiceless п ф к т ш с is heard voiceless (Глеб Павлович: б as п), a voiceless п к т ш с before
//   its voiced б г д ж з is heard voiced (в voices nothing, so ф before в stays ф);
// - consonants pile up: the consonants that end the first word and those that begin the next are
//   three or more together, at least one on each side (Глеб Владимирович: «б Вл»);
// - the stress falls alike: both stresses are known, and both fall on the same syllable counted
//   from the end of its word (Ива́новна Ива́нова: the third from the end), so the two words
//   repeat one rhythm;
// - both words are long: each has four syllables or more.
// A junction with none of these is clean, and says so.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/wholename/wholename.h"

namespace onomel {

enum class JunctionNoteKind : std::uint8_t {
  Clean,       // nothing of the below
  VowelsMeet,  // Анна Андреевна
  SameSound,   // Денис Сергеевич, Глеб Павлович
  Consonants,  // three or more consonants together: Глеб Владимирович
  SameStress,  // stressed on the same syllable from the end
  LongWords,   // four syllables or more each
};

struct JunctionNote {
  JunctionNoteKind kind = JunctionNoteKind::Clean;
  std::string text;  // one sentence, cp1251
  // The same in a few words, for a list of names that says where each meets the same next word:
  // «две гласные «а А»», «три согласных «б Вл»», «ничего не сталкивается».
  std::string brief;
  friend bool operator==(const JunctionNote&, const JunctionNote&) = default;
};

// The notes on where before ends and after begins, in the order of the kinds above; a single
// Clean note when there is nothing to note. The letters shown are those at the junction as
// written, the next word's first letter a capital: «б Вл».
std::vector<JunctionNote> NotesOfJunction(const NameWord& before, const NameWord& after);

// One junction of a whole name.
struct Junction {
  WordRole before = WordRole::FirstName;
  WordRole after = WordRole::Patronymic;
  std::vector<JunctionNote> notes;
};

// The junctions between the words of a whole name that have letters, in the order they are
// said: a word left empty is not said, so a first name and a surname without a patronymic meet
// each other.
std::vector<Junction> JunctionsOfWholeName(std::span<const NameWord> words);

// True when every junction of the whole name is clean (also when it has none).
bool AllJunctionsClean(std::span<const NameWord> words);

}  // namespace onomel
