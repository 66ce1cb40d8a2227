#include "core/search/namesearch.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>

#include "core/dictionary/originnames.h"
#include "core/dictionary/recordtext.h"
#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/perception/subject.h"
#include "core/search/stemmer.h"
#include "core/search/wordfamilies.h"

namespace onomel {
namespace {

constexpr std::uint8_t kNoMatch = 4;  // after the MatchKinds

// How far past the edge of the neutral band a score lies on the wanted side; negative when it
// does not lie on that side.
int DistancePastBand(int score, Side pole) {
  if (SideOfScore(score) != pole) return -1;
  return pole == Side::Left ? kNeutralLow - score : score - kNeutralHigh;
}

// The same, also where the score falls short of the edge: how far short, as a negative distance.
int SignedDistancePastBand(int score, Side pole) {
  return pole == Side::Left ? kNeutralLow - score : score - kNeutralHigh;
}

// The name heard with the patronymic, on the sound criteria and where the two words meet.
WholeNameHit HearWithPatronymic(const NameWord& first_name, const Patronymic& patronymic,
                                const std::vector<SoundCriterion>& sounds) {
  WholeNameHit whole;
  whole.patronymic = patronymic;
  const std::array<NameWord, 2> words{
      first_name, MakeNameWord(WordRole::Patronymic, patronymic.word, patronymic.stress)};
  for (const SoundCriterion& sound : sounds) {
    // The first name has a sound, so the whole name has one.
    const int score = ScoreWholeName(words, sound.scale).value_or(kNeutralLow);
    const int distance = SignedDistancePastBand(score, sound.pole);
    whole.strength = whole.scores.empty() ? distance : std::min(whole.strength, distance);
    whole.scores.push_back({sound, score});
  }
  whole.notes = NotesOfJunction(words[0], words[1]);
  whole.clean = whole.notes.size() == 1 && whole.notes.front().kind == JunctionNoteKind::Clean;
  return whole;
}

}  // namespace

std::string SearchStem(std::string_view word) {
  const std::string normalised = NormalisedWord(word);
  if (const std::optional<std::string> key = OwnKey(normalised)) return *key;
  return RussianStem(normalised);
}

int NameIndex::KeyId(const std::string& key) {
  const auto [place, added] = keys_.try_emplace(key, static_cast<int>(keys_.size()));
  if (added) families_of_key_.emplace_back();
  return place->second;
}

NameIndex::NameIndex(const NameTables& tables) : tables_(tables) {
  for (const std::string_view family : WordFamilies()) {
    const int number = static_cast<int>(keys_of_family_.size());
    std::vector<int>& keys = keys_of_family_.emplace_back();
    for (const std::string& word : WordsOf(family)) {
      const int key = KeyId(SearchStem(word));
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      keys.push_back(key);
      families_of_key_[static_cast<std::size_t>(key)].push_back(number);
    }
  }

  const std::vector<std::string> names = ListNames(tables);
  std::vector<int> key_of_form;  // by the form's number: each form stemmed once
  std::map<std::string, int> counts;
  std::vector<std::vector<std::string>> marks_of_entries;
  for (const bool female : {true, false}) {
    const NameTable& table = female ? tables.FemaleNames : tables.MaleNames;
    for (int number = 1; number <= table.Size(); ++number) {
      const NameRecord& record = *table.Record(number);
      Entry entry{female, number, {}, {}, false, {}, {}};
      for (const MeaningWord& word : MeaningWords(record, names)) {
        const auto [form, added] = forms_.try_emplace(word.text, static_cast<int>(forms_.size()));
        if (added) key_of_form.push_back(KeyId(SearchStem(word.text)));
        entry.words.push_back({key_of_form[static_cast<std::size_t>(form->second)],
                               form->second,
                               {MatchKind::Exact, word.phrase, word.begin, word.length}});
      }
      const ScoreSubject subject = SubjectOfRecord(record);  // as the profile scores it
      if (const std::optional<ScaleScores> scores = ScoreAllScales(subject.word, subject.stress)) {
        entry.scored = true;
        entry.scores = *scores;
      }
      entry.first_name = MakeNameWord(WordRole::FirstName, subject.word, subject.stress);
      std::vector<std::string> marks = OriginMarks(record);
      for (const std::string& mark : marks) ++counts[mark];
      marks_of_entries.push_back(std::move(marks));
      entries_.push_back(std::move(entry));
    }
  }

  for (const auto& [mark, count] : counts) origins_.push_back({mark, OriginName(mark), count});
  std::stable_sort(
      origins_.begin(), origins_.end(), [](const OriginCount& a, const OriginCount& b) {
        return std::lexicographical_compare(
            a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), [](char x, char y) {
              return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
      });
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    for (const std::string& mark : marks_of_entries[i]) {
      const auto found = std::find_if(origins_.begin(), origins_.end(),
                                      [&mark](const OriginCount& o) { return o.mark == mark; });
      entries_[i].marks.push_back(static_cast<int>(found - origins_.begin()));
    }
  }
}

std::vector<std::uint8_t> NameIndex::KindsOfKeys(const std::string& word) const {
  std::vector<std::uint8_t> kinds(keys_.size(), kNoMatch);
  const auto key = keys_.find(SearchStem(word));
  if (key == keys_.end()) return kinds;
  for (const int family : families_of_key_[static_cast<std::size_t>(key->second)]) {
    for (const int other : keys_of_family_[static_cast<std::size_t>(family)]) {
      kinds[static_cast<std::size_t>(other)] = static_cast<std::uint8_t>(MatchKind::SameRoot);
    }
  }
  kinds[static_cast<std::size_t>(key->second)] = static_cast<std::uint8_t>(MatchKind::OtherForm);
  return kinds;
}

std::vector<SearchHit> NameIndex::Search(const SearchQuery& query) const {
  // Each typed word: the form that matches exactly, how closely every stem matches it and, for
  // the word still being typed, the forms that begin with it.
  struct Typed {
    int form;
    std::vector<std::uint8_t> kinds;
    std::vector<bool> beginnings;  // by form; empty for a finished word
  };
  const std::vector<std::string> words = WordsOf(query.meaning);
  std::vector<Typed> typed;
  for (const std::string& word : words) {
    const auto form = forms_.find(word);
    typed.push_back({form == forms_.end() ? -1 : form->second, KindsOfKeys(word), {}});
  }
  if (!words.empty() && IsWordCharacter(query.meaning.back())) {
    const std::string& word = words.back();
    std::vector<bool>& beginnings = typed.back().beginnings;
    beginnings.assign(forms_.size(), false);
    for (const auto& [form, number] : forms_) {
      if (form.starts_with(word)) beginnings[static_cast<std::size_t>(number)] = true;
    }
  }
  const auto kind_of = [](const Typed& word, const Word& candidate) {
    if (candidate.form == word.form) return static_cast<std::uint8_t>(MatchKind::Exact);
    const std::uint8_t kind = word.kinds[static_cast<std::size_t>(candidate.key)];
    if (kind == kNoMatch && !word.beginnings.empty() &&
        word.beginnings[static_cast<std::size_t>(candidate.form)]) {
      return static_cast<std::uint8_t>(MatchKind::Beginning);
    }
    return kind;
  };

  std::vector<bool> wanted_marks(origins_.size(), false);
  for (const std::string& mark : query.origins) {
    for (std::size_t i = 0; i < origins_.size(); ++i) {
      if (origins_[i].mark == mark) wanted_marks[i] = true;
    }
  }

  std::vector<SoundCriterion> sounds;
  for (const SoundCriterion& sound : query.sounds) {
    if (sound.scale >= 0 && sound.scale < kScaleCount && sound.pole != Side::Neutral) {
      sounds.push_back(sound);
    }
  }

  std::vector<SearchHit> hits;
  std::vector<WordMatch> matches;
  for (const Entry& entry : entries_) {
    if ((query.lists == NameLists::Female && !entry.female) ||
        (query.lists == NameLists::Male && entry.female)) {
      continue;
    }
    matches.clear();
    MatchKind loosest = MatchKind::Exact;
    for (const Typed& word : typed) {
      std::uint8_t best = kNoMatch;
      const Word* found = nullptr;
      for (const Word& candidate : entry.words) {
        const std::uint8_t kind = kind_of(word, candidate);
        if (kind < best) {
          best = kind;
          found = &candidate;
        }
      }
      if (found == nullptr) break;
      WordMatch match = found->place;
      match.kind = static_cast<MatchKind>(best);
      loosest = std::max(loosest, match.kind);
      matches.push_back(match);
    }
    if (matches.size() < typed.size()) continue;
    if (!query.origins.empty() &&
        std::none_of(entry.marks.begin(), entry.marks.end(),
                     [&wanted_marks](int i) { return wanted_marks[i]; })) {
      continue;
    }
    int strength = 0;
    if (!sounds.empty()) {
      if (!entry.scored) continue;
      strength = kNeutralHigh;  // more than any distance can be
      for (const SoundCriterion& sound : sounds) {
        strength = std::min(strength, DistancePastBand(entry.scores[sound.scale], sound.pole));
      }
      if (strength < 0) continue;
    }
    std::optional<WholeNameHit> whole;
    if (query.patronymic) {
      whole = HearWithPatronymic(entry.first_name,
                                 entry.female ? query.patronymic->female : query.patronymic->male,
                                 sounds);
      if (query.clean_junctions && !whole->clean) continue;
    }
    std::vector<WordMatch> found;
    for (const Word& candidate : entry.words) {
      std::uint8_t best = kNoMatch;
      for (const Typed& word : typed) best = std::min(best, kind_of(word, candidate));
      if (best == kNoMatch) continue;
      found.push_back(candidate.place);
      found.back().kind = static_cast<MatchKind>(best);
    }
    hits.push_back({entry.female, entry.record, strength, loosest, matches, std::move(found),
                    std::move(whole)});
  }
  const bool by_whole_name = query.patronymic && query.order == SoundOrder::WholeName;
  std::stable_sort(hits.begin(), hits.end(),
                   [by_whole_name](const SearchHit& a, const SearchHit& b) {
                     if (a.match != b.match) return a.match < b.match;
                     if (by_whole_name) return a.whole->strength > b.whole->strength;
                     return a.strength > b.strength;
                   });
  return hits;
}

WholeNameTexts TextsOfWholeName(std::string_view name, const WholeNameHit& whole) {
  WholeNameTexts texts;
  texts.whole_name = std::string(name) + ' ' + whole.patronymic.word;
  std::string scores;
  // Each criterion by the pole asked for, then how the whole name sounds on its scale:
  // "Хороший: 2.678, нейтральное".
  for (const CriterionScore& score : whole.scores) {
    const PoleWords poles = PoleWordsOfScale(score.criterion.scale);
    if (!scores.empty()) scores += "; ";
    scores += score.criterion.pole == Side::Left ? poles.left : poles.right;
    scores +=
        ": " + ScoreText(score.score) + ", " + ShortVerdict(score.criterion.scale, score.score);
  }
  std::string briefs;
  std::string notes;
  for (const JunctionNote& note : whole.notes) {
    if (!briefs.empty()) briefs += ", ";
    briefs += note.brief;
    notes += (notes.empty() ? "" : " ") + note.text;
  }
  const std::string junction = Utf8ToCp1251(whole.clean ? "на стыке " : "на стыке: ") + briefs;
  texts.shown = texts.whole_name + Utf8ToCp1251(" — ") +
                (scores.empty() ? junction : scores + "; " + junction);
  texts.spoken = scores.empty() ? notes : scores + ". " + notes;
  return texts;
}

const NameRecord& NameIndex::Record(const SearchHit& hit) const {
  const NameTable& table = hit.female ? tables_.FemaleNames : tables_.MaleNames;
  return *table.Record(hit.record);
}

}  // namespace onomel
