#include "core/search/namesearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "core/dictionary/originnames.h"
#include "core/perception/score.h"
#include "core/search/wordfamilies.h"
#include "core/wholename/wholename.h"
#include "tables.h"
#include "text.h"

namespace onomel {

void PrintTo(const SearchHit& hit, std::ostream* out) {
  *out << (hit.female ? "female " : "male ") << hit.record << " (" << hit.strength << ")";
  if (hit.whole) {
    *out << " with " << Cp1251ToUtf8(hit.whole->patronymic.word) << " (" << hit.whole->strength;
    for (const CriterionScore& score : hit.whole->scores) *out << " " << score.score;
    for (const JunctionNote& note : hit.whole->notes) *out << ", " << Cp1251ToUtf8(note.brief);
    *out << ")";
  }
}

namespace {

const NameIndex& Index() {
  static const NameIndex index(Tables());
  return index;
}

// ---------------------------------------------------------------------------------------------
// The brute-force reading: every record read straight from the tables, in UTF-8, with a regular
// expression for the marks; each typed word compared with every meaning word of every record,
// stemming both, without the index's numbering.

const std::regex kMark(R"(\([^()\n]*\.\))");

std::string JoinedUtf8(const NameRecord& record) {
  std::string text;
  for (const auto& line : record.Lines) text += Utf8(line.view()) + "\n";
  return text;
}

// The marks a record writes, UTF-8.
std::set<std::string> BruteMarks(const NameRecord& record) {
  const std::string text = JoinedUtf8(record);
  std::set<std::string> marks;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kMark);
       it != std::sregex_iterator(); ++it) {
    marks.insert(it->str());
  }
  return marks;
}

int BruteDistance(int score, Side pole) {
  if (pole == Side::Left) return score < 2650 ? 2650 - score : -1;
  return score > 3350 ? score - 3350 : -1;
}

// Whether two stems share a family, by the stems of every family's words.
bool BruteSameFamily(const std::string& a, const std::string& b) {
  static const std::vector<std::set<std::string>> families = [] {
    std::vector<std::set<std::string>> stems;
    for (std::string_view family : WordFamilies()) {
      std::set<std::string>& of_family = stems.emplace_back();
      for (const std::string& word : WordsOf(family)) of_family.insert(SearchStem(word));
    }
    return stems;
  }();
  return std::any_of(families.begin(), families.end(), [&](const std::set<std::string>& family) {
    return family.contains(a) && family.contains(b);
  });
}

// How a typed word matches a meaning word: nullopt when it does not. Only the word still being
// typed matches the words it begins.
std::optional<MatchKind> BruteKind(const std::string& typed, bool being_typed,
                                   const std::string& word) {
  if (word == typed) return MatchKind::Exact;
  if (SearchStem(word) == SearchStem(typed)) return MatchKind::OtherForm;
  if (BruteSameFamily(SearchStem(word), SearchStem(typed))) return MatchKind::SameRoot;
  if (being_typed && word.size() > typed.size() && word.compare(0, typed.size(), typed) == 0) {
    return MatchKind::Beginning;
  }
  return std::nullopt;
}

const std::vector<std::string>& BruteNames() {
  static const std::vector<std::string> names = ListNames(Tables());
  return names;
}

// How a typed word matches the words of a record, straight from its meaning words: nullopt when
// it does not.
std::optional<WordMatch> BruteMatch(const std::string& typed, bool being_typed,
                                    const NameRecord& record) {
  std::optional<WordMatch> best;
  for (const MeaningWord& word : MeaningWords(record, BruteNames())) {
    const std::optional<MatchKind> kind = BruteKind(typed, being_typed, word.text);
    if (kind && (!best || *kind < best->kind))
      best = WordMatch{*kind, word.phrase, word.begin, word.length};
  }
  return best;
}

// Whether the last typed word is still being typed: a letter or digit ends the text (cp1251).
bool BruteBeingTyped(const std::string& meaning) {
  if (meaning.empty()) return false;
  const auto last = static_cast<unsigned char>(meaning.back());
  return std::isalnum(last) || last >= 0xC0 || last == 0xA8 || last == 0xB8;
}

std::vector<SearchHit> BruteSearch(const SearchQuery& query) {
  const std::vector<std::string> typed = WordsOf(query.meaning);
  const bool being_typed = BruteBeingTyped(query.meaning);
  std::vector<SearchHit> hits;
  for (const bool female : {true, false}) {
    if (query.lists == (female ? NameLists::Male : NameLists::Female)) continue;
    const NameTable& table = female ? Tables().FemaleNames : Tables().MaleNames;
    for (int number = 1; number <= table.Size(); ++number) {
      const NameRecord& record = *table.Record(number);
      SearchHit hit{female, number, 0, MatchKind::Exact, {}, {}, std::nullopt};
      bool qualifies = true;
      for (std::size_t i = 0; i < typed.size(); ++i) {
        const std::optional<WordMatch> match =
            BruteMatch(typed[i], being_typed && i + 1 == typed.size(), record);
        qualifies &= match.has_value();
        if (!match) break;
        hit.words.push_back(*match);
        hit.match = std::max(hit.match, match->kind);
      }
      // Every word a typed word matches, with the closest way one does.
      if (qualifies && !typed.empty()) {
        for (const MeaningWord& word : MeaningWords(record, BruteNames())) {
          std::optional<MatchKind> closest;
          for (std::size_t i = 0; i < typed.size(); ++i) {
            const std::optional<MatchKind> kind =
                BruteKind(typed[i], being_typed && i + 1 == typed.size(), word.text);
            if (kind && (!closest || *kind < *closest)) closest = kind;
          }
          if (closest) hit.found.push_back({*closest, word.phrase, word.begin, word.length});
        }
      }
      if (!query.origins.empty()) {
        const std::set<std::string> marks = BruteMarks(record);
        qualifies &=
            std::any_of(query.origins.begin(), query.origins.end(),
                        [&marks](const std::string& mark) { return marks.contains(Utf8(mark)); });
      }
      bool any_sound = false;
      for (const SoundCriterion& sound : query.sounds) {
        if (sound.scale < 0 || sound.scale > 24 || sound.pole == Side::Neutral) continue;
        const int distance =
            BruteDistance(*ScoreName(record.Name.view(), record.Stress, sound.scale), sound.pole);
        hit.strength = any_sound ? std::min(hit.strength, distance) : distance;
        any_sound = true;
      }
      // The whole name: the record's name said before the patronymic of its list.
      if (query.patronymic) {
        WholeNameHit whole;
        whole.patronymic = female ? query.patronymic->female : query.patronymic->male;
        // The name's word: some names of the tables end in a blank.
        const std::string_view name = record.Name.view().substr(0, record.Name.view().find(' '));
        const std::vector<NameWord> words{
            MakeNameWord(WordRole::FirstName, name, record.Stress),
            MakeNameWord(WordRole::Patronymic, whole.patronymic.word, whole.patronymic.stress)};
        for (const SoundCriterion& sound : query.sounds) {
          if (sound.scale < 0 || sound.scale > 24 || sound.pole == Side::Neutral) continue;
          const int score = *ScoreWholeName(words, sound.scale);
          const int distance = sound.pole == Side::Left ? 2650 - score : score - 3350;
          whole.strength = whole.scores.empty() ? distance : std::min(whole.strength, distance);
          whole.scores.push_back({sound, score});
        }
        whole.notes = NotesOfJunction(words[0], words[1]);
        whole.clean = AllJunctionsClean(words);
        qualifies &= whole.clean || !query.clean_junctions;
        hit.whole = whole;
      }
      if (qualifies && hit.strength >= 0) hits.push_back(hit);
    }
  }
  const bool by_whole_name = query.patronymic && query.order == SoundOrder::WholeName;
  std::stable_sort(hits.begin(), hits.end(), [&](const SearchHit& a, const SearchHit& b) {
    if (a.match != b.match) return a.match < b.match;
    if (by_whole_name) return a.whole->strength > b.whole->strength;
    return a.strength > b.strength;
  });
  return hits;
}

// A patronymic written with an acute accent after its stressed vowel, UTF-8.
Patronymic Stressed(std::string_view marked) {
  Patronymic patronymic;
  const std::string accent = "\u0301";
  const std::size_t at = marked.find(accent);
  std::string word(marked);
  if (at != std::string::npos) {
    word.erase(at, accent.size());
    patronymic.stress = static_cast<std::uint8_t>(Cp(marked.substr(0, at)).size());
  }
  patronymic.word = Cp(word);
  return patronymic;
}

PatronymicPair Pair(std::string_view male, std::string_view female) {
  return {Stressed(male), Stressed(female)};
}

std::vector<std::string> NamesOf(const std::vector<SearchHit>& hits) {
  std::vector<std::string> names;
  for (const SearchHit& hit : hits) names.push_back(Utf8(Index().Record(hit).Name.view()));
  return names;
}

// ---------------------------------------------------------------------------------------------

struct QueryCase {
  const char* what;
  const char* meaning;  // UTF-8
  std::vector<const char*> origins;
  std::vector<SoundCriterion> sounds;
  NameLists lists = NameLists::Both;
  std::optional<PatronymicPair> patronymic = std::nullopt;
  bool clean_junctions = false;
  SoundOrder order = SoundOrder::Name;
};

void PrintTo(const QueryCase& c, std::ostream* out) { *out << c.what; }

SearchQuery ToQuery(const QueryCase& c) {
  SearchQuery query;
  query.meaning = Cp(c.meaning);
  for (const char* mark : c.origins) query.origins.push_back(Cp(mark));
  query.sounds = c.sounds;
  query.lists = c.lists;
  query.patronymic = c.patronymic;
  query.clean_junctions = c.clean_junctions;
  query.order = c.order;
  return query;
}

class SearchAgainstBruteForce : public testing::TestWithParam<QueryCase> {};

TEST_P(SearchAgainstBruteForce, FindsWhatReadingTheTablesFinds) {
  const SearchQuery query = ToQuery(GetParam());
  const std::vector<SearchHit> expected = BruteSearch(query);
  const std::vector<SearchHit> found = Index().Search(query);
  EXPECT_EQ(NamesOf(found), NamesOf(expected));
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    ASSERT_EQ(found[i], expected[i]) << i << ": lists, record numbers, strengths, whole names";
  }
}

constexpr Side L = Side::Left;
constexpr Side R = Side::Right;

INSTANTIATE_TEST_SUITE_P(
    Criteria, SearchAgainstBruteForce,
    testing::Values(
        QueryCase{"Empty", "", {}, {}}, QueryCase{"OnlyPunctuation", " ,; - ", {}, {}},
        QueryCase{"MeaningStem", "свет", {}, {}}, QueryCase{"MeaningWordForm", "светлая", {}, {}},
        QueryCase{"MeaningCapitalsAndYo", "КРАСНОЗЁМ", {}, {}},
        QueryCase{"MeaningTwoWords", "светлая заря", {}, {}},
        QueryCase{"MeaningWordsThatNeverMeet", "победа ягненок", {}, {}},
        QueryCase{"MeaningIsNotTheMark", "греч ", {}, {}}, QueryCase{"MeaningLatin", "xyz", {}, {}},
        QueryCase{"MeaningBeingTyped", "почитающ", {}, {}},
        QueryCase{"MeaningFinishedBeforeABlank", "почитающ ", {}, {}},
        QueryCase{"MeaningLastWordBeingTyped", "бог почита", {}, {}},
        QueryCase{"MeaningOneLetterBeingTyped", "а", {}, {}},
        QueryCase{"MeaningWordsAcrossDisplayLines", "последний раз свет", {}, {}},
        QueryCase{"OneOrigin", "", {"(греч.)"}, {}},
        QueryCase{"OriginsAreAlternatives", "", {"(лат.)", "(др.-евр.)"}, {}},
        QueryCase{"OriginFromAnotherLanguage", "", {"(франц. из греч.)"}, {}},
        QueryCase{"UnknownOrigin", "", {"(нет.)"}, {}},
        QueryCase{"QuestionMarkIsNoOrigin", "", {"(?)"}, {}},
        QueryCase{"SoundLeft", "", {}, {{0, L}}}, QueryCase{"SoundRight", "", {}, {{4, R}}},
        QueryCase{"TwoSounds", "", {}, {{2, L}, {7, R}}},
        QueryCase{"ThreeSounds", "", {}, {{0, L}, {12, L}, {24, R}}},
        QueryCase{"SoundsLeftOut", "", {}, {{25, L}, {-1, R}, {3, Side::Neutral}}},
        QueryCase{"FemaleOnly", "", {}, {}, NameLists::Female},
        QueryCase{"MaleOnly", "", {}, {}, NameLists::Male},
        QueryCase{"MeaningAndOrigin", "свет", {"(лат.)"}, {}},
        QueryCase{"MeaningAndSound", "побед", {}, {{18, R}}},
        QueryCase{"OriginAndSoundInOneList", "", {"(греч.)"}, {{2, L}}, NameLists::Female},
        QueryCase{"Everything", "добр", {"(греч.)", "(слав.)"}, {{0, L}, {22, L}}, NameLists::Male},
        QueryCase{"Patronymic", "", {}, {}, NameLists::Both, Pair("Серге́евич", "Серге́евна")},
        QueryCase{"PatronymicOnTheScales",
                  "",
                  {},
                  {{0, L}, {4, L}, {19, R}},
                  NameLists::Both,
                  Pair("Ильи́ч", "Ильи́нична")},
        QueryCase{"PatronymicWithoutStress",
                  "свет",
                  {},
                  {{2, L}},
                  NameLists::Both,
                  Pair("Ахмедович", "Ахмедовна")},
        QueryCase{
            "CleanJunctions", "", {}, {}, NameLists::Both, Pair("Андре́евич", "Андре́евна"), true},
        QueryCase{"OrderedByTheWholeName",
                  "",
                  {},
                  {{0, L}},
                  NameLists::Both,
                  Pair("Влади́мирович", "Влади́мировна"),
                  false,
                  SoundOrder::WholeName},
        QueryCase{"OrderedByTheWholeNameOnTwoScales",
                  "",
                  {},
                  {{16, R}, {7, R}},
                  NameLists::Both,
                  Pair("Ива́нович", "Ива́новна"),
                  false,
                  SoundOrder::WholeName},
        QueryCase{"EverythingWithAPatronymic",
                  "бог",
                  {"(др.-евр.)"},
                  {{2, L}},
                  NameLists::Female,
                  Pair("Ники́тич", "Ники́тична"),
                  true,
                  SoundOrder::WholeName},
        QueryCase{"CleanAndOrderWithoutPatronymic",
                  "",
                  {},
                  {{0, L}},
                  NameLists::Both,
                  std::nullopt,
                  true,
                  SoundOrder::WholeName}),
    [](const testing::TestParamInfo<QueryCase>& info) { return info.param.what; });

TEST(NameSearch, EmptySearchFindsEveryNameInListOrder) {
  const std::vector<SearchHit> all = Index().Search({});
  ASSERT_EQ(all.size(), 884u);
  EXPECT_EQ(all.front(), (SearchHit{true, 1, 0, MatchKind::Exact, {}, {}, std::nullopt}));
  EXPECT_EQ(all[362], (SearchHit{true, 363, 0, MatchKind::Exact, {}, {}, std::nullopt}));
  EXPECT_EQ(all[363], (SearchHit{false, 1, 0, MatchKind::Exact, {}, {}, std::nullopt}));
  EXPECT_EQ(all.back(), (SearchHit{false, 521, 0, MatchKind::Exact, {}, {}, std::nullopt}));
}

// The names found for words the user has finished typing (a blank after the last).
std::vector<std::string> Names(const char* meaning, NameLists lists = NameLists::Both) {
  SearchQuery query;
  query.meaning = Cp(meaning) + ' ';
  query.lists = lists;
  return NamesOf(Index().Search(query));
}

using NameList = std::vector<std::string>;

// Named results, so that the brute force and the index cannot agree on nothing. The very form
// typed first, then its other forms, then the words of its family; each in list order.
TEST(NameSearch, MeaningFindsTheWordItsFormsAndItsFamilyInThatOrder) {
  EXPECT_EQ(Names("побед", NameLists::Female), (NameList{"Вероника", "Виктория", "Ника"}));
  EXPECT_EQ(Names("ПОБЕДА", NameLists::Male),
            (NameList{"Зигмунд", "Зигфрид", "Андроник", "Викентий", "Виктор", "Винсент", "Калина",
                      "Никанор", "Никита", "Никифор", "Никодим", "Николай", "Никон"}));
  EXPECT_EQ(Names("свет", NameLists::Male),
            (NameList{"Авенир", "Светозар", "Беляй", "Евлампий", "Зоря", "Лука", "Лукьян", "Фотий",
                      "Шерлок"}));
  EXPECT_EQ(Names("Светлая", NameLists::Male),
            (NameList{"Евлампий", "Лука", "Лукьян", "Фотий", "Авенир", "Беляй", "Зоря", "Светозар",
                      "Шерлок"}));
  // Both words must match; the looser of the two places the record.
  EXPECT_EQ(Names("светлый заря"), (NameList{"Светлозара", "Альба", "Зара", "Зоря"}));
  EXPECT_EQ(Names("краснозём", NameLists::Male), (NameList{"Адам"}));
  EXPECT_EQ(Names("краснозем", NameLists::Male), (NameList{"Адам"}));
  EXPECT_EQ(Names("первоначально"), (NameList{"Инна"})) << "the rest of the mark's line";
}

// What each typed word found: its closeness, and the word in its meaning phrase.
TEST(NameSearch, HitsTellWhichWordMatchedAndInWhichPhrase) {
  SearchQuery query;
  query.meaning = Cp("любовь");
  query.lists = NameLists::Female;
  const std::vector<SearchHit> hits = Index().Search(query);
  ASSERT_GE(hits.size(), 3u);
  EXPECT_EQ(NamesOf({hits.begin(), hits.begin() + 3}), (NameList{"Венера", "Любовь", "Афродита"}));
  const auto word_in = [](const SearchHit& hit, const WordMatch& match) {
    const std::string phrase =
        MeaningPhrases(Index().Record(hit)).at(static_cast<std::size_t>(match.phrase));
    return std::pair(Utf8(phrase), Utf8(phrase.substr(static_cast<std::size_t>(match.begin),
                                                      static_cast<std::size_t>(match.length))));
  };
  const auto word_of = [&word_in](const SearchHit& hit, std::size_t typed) {
    return word_in(hit, hit.words.at(typed));
  };
  EXPECT_EQ(hits[0].match, MatchKind::Exact);
  using PhraseAndWord = std::pair<std::string, std::string>;
  EXPECT_EQ(word_of(hits[0], 0), PhraseAndWord("любовь, прелесть", "любовь"));
  EXPECT_EQ(hits[2].match, MatchKind::SameRoot);
  EXPECT_EQ(word_of(hits[2], 0), PhraseAndWord("имя богини любви", "любви"));
  // Every word the typed word matches, not only the closest: Венера's любви too.
  ASSERT_EQ(hits[0].found.size(), 2u);
  EXPECT_EQ(word_in(hits[0], hits[0].found[0]), PhraseAndWord("любовь, прелесть", "любовь"));
  EXPECT_EQ(hits[0].found[0].kind, MatchKind::Exact);
  EXPECT_EQ(word_in(hits[0], hits[0].found[1]), PhraseAndWord("имя богини любви", "любви"));
  EXPECT_EQ(hits[0].found[1].kind, MatchKind::SameRoot);

  query.meaning = Cp("Бог любящий");
  query.lists = NameLists::Male;
  const std::vector<SearchHit> two = Index().Search(query);
  ASSERT_FALSE(two.empty());
  EXPECT_EQ(NamesOf(two).front(), "Амадей") << "любящий бога: both words";
  EXPECT_EQ(two.front().match, MatchKind::OtherForm);
  EXPECT_EQ(word_of(two.front(), 0).second, "бога");
  EXPECT_EQ(word_of(two.front(), 1).second, "любящий");
  EXPECT_EQ(two.front().words[1].kind, MatchKind::Exact);

  EXPECT_TRUE(Index().Search({}).front().words.empty()) << "nothing typed, nothing matched";
  EXPECT_TRUE(Index().Search({}).front().found.empty());
}

// The stemmer joins the forms of a word and only those; a word it would join with a word of
// another meaning has its own key.
TEST(NameSearch, SearchStemJoinsTheFormsOfAWord) {
  const std::vector<std::vector<const char*>> same = {
      {"светлая", "светлый", "светлого", "Светлыми"},
      {"победа", "победы", "победу", "ПОБЕДОЙ"},
      {"сильный", "сильная", "сильное"},
      {"Ёлка", "елка", "ёлки"},
      {"мир", "мира", "миром"},
      // The forms the stemmer leaves apart.
      {"лев", "льва", "львы", "львом"},
      {"друг", "друзья", "друзей"},
      {"огонь", "огня", "огнём", "огни"},
      {"небо", "небеса"},
      {"дать", "дал", "дали"},
      {"господин", "господа"},
      // A word the stemmer joins with one of another meaning, in its forms.
      {"другая", "другие", "другого", "другим", "другому", "другую"},
      {"родиться", "родилась", "родился", "родившийся"},
  };
  for (const auto& forms : same) {
    for (const char* form : forms) {
      EXPECT_EQ(Utf8(SearchStem(Cp(form))), Utf8(SearchStem(Cp(forms.front())))) << form;
    }
  }
  const std::vector<std::pair<const char*, const char*>> apart = {
      {"сила", "Силуан"},  {"бог", "богатый"},    {"мир", "Мирон"},
      {"друг", "другая"},  {"род", "родившийся"}, {"воскресение", "воскресенье"},
      {"любовь", "любви"}, {"голубой", "голубь"}, {"голубая", "голубка"},
      {"левый", "лев"},    {"горе", "гора"},      {"горн", "горный"},
      {"дань", "данный"},  {"пока", "покой"},     {"господа", "господь"},
      {"герой", "Геры"},   {"родилась", "рода"},  {"дать", "дата"},
      {"другие", "друг"}};
  for (const auto& [a, b] : apart) {
    EXPECT_NE(SearchStem(Cp(a)), SearchStem(Cp(b))) << a << " " << b;
  }
  EXPECT_EQ(SearchStem(""), "");
  EXPECT_EQ(SearchStem("xyz"), "xyz");
}

// The forms of a word the stemmer gets wrong share one key, no stem, and belong to that word
// alone.
TEST(NameSearch, TheFormsOfAnOwnWordShareItsKey) {
  std::set<std::string> forms;
  for (const std::string_view own : OwnWords()) {
    const std::vector<std::string> of_word = WordsOf(own);
    ASSERT_FALSE(of_word.empty());
    const std::string key = SearchStem(of_word.front());
    EXPECT_EQ(key.front(), kOwnKeyMark) << Utf8(of_word.front());
    for (const std::string& form : of_word) {
      EXPECT_EQ(SearchStem(form), key) << Utf8(form);
      EXPECT_TRUE(forms.insert(form).second) << Utf8(form) << " in two words";
    }
  }
  EXPECT_EQ(OwnKey(""), std::nullopt);
  EXPECT_EQ(OwnKey(Cp("свет")), std::nullopt);
}

TEST(NameSearch, OriginsAreTheMarksOfBothListsWithTheirNames) {
  std::map<std::string, int> expected;  // UTF-8 mark -> records
  for (const auto& [what, table] : BothTables()) {
    for (int number = 1; number <= table.Size(); ++number) {
      for (const std::string& mark : BruteMarks(*table.Record(number))) ++expected[mark];
    }
  }
  std::map<std::string, int> listed;
  std::map<std::string, std::string> names;  // UTF-8 mark -> its name
  for (const OriginCount& origin : Index().Origins()) {
    listed[Utf8(origin.mark)] = origin.names;
    names[Utf8(origin.mark)] = Utf8(origin.name);
    EXPECT_EQ(origin.name.find('.'), std::string::npos)
        << "an abbreviation left in " << Utf8(origin.name);
  }
  EXPECT_EQ(listed, expected);
  ASSERT_FALSE(Index().Origins().empty());
  EXPECT_FALSE(listed.contains("(?)"));
  EXPECT_FALSE(listed.contains("(цветок)"));
  EXPECT_TRUE(listed.contains("(франц. из греч.)"));

  // Each mark in words, in the alphabet's order of the words: a reader looks for a language.
  EXPECT_EQ(names["(греч.)"], "греческое");
  EXPECT_EQ(names["(др.-евр.)"], "древнееврейское");
  EXPECT_EQ(names["(франц. из лат.)"], "французское из латинского");
  EXPECT_EQ(names["(чешск./словацк.)"], "чешское/словацкое");
  EXPECT_EQ(names["(эстон./фин. из др.-евр.)"], "эстонское/финское из древнееврейского");
  EXPECT_EQ(names["(неясн.)"], "неясное");
  std::vector<std::string> order;
  for (const OriginCount& origin : Index().Origins()) order.push_back(Utf8(origin.name));
  const std::vector<std::string> first = {
      "английское", "арабское",    "арабское из древнееврейского",
      "арамейское", "ассирийское", "болгарское"};
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6), first);
  EXPECT_EQ(order.back(), "эстонское/финское из древнееврейского");
  const auto position = [&order](const char* name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_EQ(position("французское") + 1, position("французское из греческого"));
  EXPECT_LT(position("греческое"), position("грузинское"));
  EXPECT_LT(position("древнерусское"), position("древнескандинавское"));
}

TEST(NameSearch, AnOriginNameKeepsWhatItDoesNotKnow) {
  EXPECT_EQ(Utf8(OriginName(Cp("(лат.)"))), "латинское");
  EXPECT_EQ(Utf8(OriginName(Cp("(xyz.)"))), "xyz.");
  EXPECT_EQ(Utf8(OriginName(Cp("(греч. из xyz.)"))), "греческое из xyz.");
  EXPECT_EQ(Utf8(OriginName(Cp("(?)"))), "(?)");
  EXPECT_EQ(Utf8(OriginName(Cp("(цветок)"))), "(цветок)");
  EXPECT_EQ(OriginName(""), "");
  EXPECT_EQ(OriginName("(.)"), "(.)");
}

// ---------------------------------------------------------------------------------------------
// Query words with the records each must find and must not find, judged by reading every
// record that holds letters of the word: "ж" female, "м" male. Each is searched as a word the
// user has finished typing, a blank after it, unless it is one still being typed.

struct JudgedWord {
  const char* word;
  std::vector<const char*> finds;
  std::vector<const char*> misses;
  bool mended = false;  // a miss or false find the search was mended for: any fault fails
  bool typing = false;  // the word is still being typed: no blank after it
};

const std::vector<JudgedWord>& JudgedWords() {
  static const std::vector<JudgedWord> words = {
      {"любовь",
       {"ж Афродита",   "ж Венера",   "ж Лада",   "ж Любава",   "ж Любовь",  "ж Мария",
        "ж Семирамида", "ж Феофила",  "ж Филина", "ж Филомена", "м Агап",    "м Амадей",
        "м Бажен",      "м Вениамин", "м Глеб",   "м Давид",    "м Любим",   "м Любомир",
        "м Любослав",   "м Панфил",   "м Феофил", "м Филарет",  "м Филимон", "м Филипп",
        "м Филон",      "м Филофей",  "м Хабиб",  "м Эраст"},
       {"ж Амалия", "ж Ида"},
       true},  // трудолюбивая
      {"защитник",
       {"ж Александра", "ж Герда", "ж Раймонда", "м Александр", "м Алексей", "м Бронислав",
        "м Вильгельм", "м Зигмунд", "м Насреддин", "м Эгмонт"},
       {"ж Сельма"},
       true},  // защищенная богом: protected, not a protector
      {"свет",
       {"ж Альба", "ж Аэлита", "ж Берта",    "ж Елена",    "ж Зара",
        "ж Клара", "ж Люция",  "ж Роксана",  "ж Светлана", "ж Светлозара",
        "ж Фаина", "м Авенир", "м Беляй",    "м Евлампий", "м Зоря",
        "м Лука",  "м Лукьян", "м Светозар", "м Фотий",    "м Шерлок"},
       {},
       true},
      {"сила",
       {"ж Аза", "ж Валентина", "ж Валерия", "ж Гертруда", "ж Рогенда", "ж Сольвейг", "м Бернард",
        "м Валентин", "м Гавриил", "м Демосфен", "м Панкрат", "м Ричард", "м Фридрих", "м Ярополк"},
       {"ж Сельвия", "м Селиван", "м Силантий", "ж Сильва", "м Сильвестр", "ж Василина",
        "ж Василиса", "ж Васса", "м Василий"},
       true},
      {"сильный",
       {"ж Аза", "ж Валентина", "ж Валерия", "ж Гертруда", "ж Рогенда", "ж Сольвейг", "м Бернард",
        "м Валентин", "м Гавриил", "м Демосфен", "м Панкрат", "м Ричард", "м Фридрих", "м Ярополк"},
       {"ж Сельвия", "м Селиван", "м Силантий"},
       true},
      {"радость",
       {"ж Веселина", "ж Джоконда", "ж Ефросинья", "ж Рада", "ж Эдна", "м Гай", "м Илларион",
        "м Радослав", "м Харлампий"},
       {"ж Герда", "м Радимир", "м Радий", "м Конрад", "м Мурад", "м Варадат", "ж Кармен"},
       true},
      {"красивый",
       {"ж Аглая", "ж Астрид", "ж Белла", "ж Джемила", "ж Евлампия", "ж Изольда", "ж Индира",
        "ж Каллиста", "ж Линда", "ж Мирабелла", "ж Пульхерия", "ж Сельма", "ж Харита", "м Калина",
        "м Каллистрат", "м Хасан"},
       {"м Адам"},
       true},  // красной глины
      {"бог",
       {"ж Аврора",    "ж Астрид",   "ж Афродита", "ж Божана",   "ж Венера",    "ж Веста",
        "ж Габриэлла", "ж Геба",     "ж Гера",     "ж Диана",    "ж Дорофея",   "ж Елизавета",
        "ж Жанна",     "ж Жозефина", "ж Инга",     "ж Индира",   "ж Муза",      "ж Ника",
        "ж Нонна",     "ж Рогенда",  "ж Селена",   "ж Сельма",   "ж Симона",    "ж Трояна",
        "ж Федора",    "ж Федосья",  "ж Фёкла",    "ж Феофания", "ж Феофила",   "ж Флора",
        "ж Харита",    "ж Яна",      "м Аввакум",  "м Авдей",    "м Азар",      "м Азарий",
        "м Аким",      "м Амадей",   "м Амвросий", "м Аполлон",  "м Бальтазар", "м Богдан",
        "м Вавила",    "м Варлам",   "м Гавриил",  "м Глеб",     "м Густав",    "м Даниил",
        "м Джозеф",    "м Димитрий", "м Дионисий", "м Дорофей",  "м Елизар",    "м Елисей",
        "м Еремей",    "м Ерофей",   "м Жан",      "м Захар",    "м Иван",      "м Игорь",
        "м Измаил",    "м Илья",     "м Иммануил", "м Иоанн",    "м Иосиф",     "м Исай",
        "м Лазарь",    "м Матвей",   "м Меркурий", "м Михаил",   "м Назар",     "м Натан",
        "м Нафанаил",  "м Онуфрий",  "м Освальд",  "м Оскар",    "м Рафаил",    "м Савелий",
        "м Самуил",    "м Серапион", "м Теодор",   "м Тимофей",  "м Фёдор",     "м Федосей",
        "м Федот",     "м Федул",    "м Феодор",   "м Феодосий", "м Феодул",    "м Феоктист",
        "м Феофан",    "м Феофил",   "м Филат",    "м Филофей",  "м Юхан",      "м Ян"},
       {"ж Эдит", "м Боян", "м Рустам", "м Ульрих", "м Эдвард", "ж Кармен"},
       true},  // богат-, Богородица
      {"народ",
       {"м Авраам", "м Демосфен", "м Дитрих", "м Ермолай", "м Никодим", "м Николай"},
       {"ж Авдотья", "ж Аграфена", "ж Аксинья", "ж Акулина", "ж Апраксия", "ж Арина", "ж Матрёна",
        "ж Прасковья", "ж Степанида", "ж Устинья", "ж Федосья"},
       true},  // народная форма имени
      {"мудрый",
       {"ж Раймонда", "ж Софья", "м Альфред", "м Варсонофий", "м Нестор", "м Хаким", "м Хикмет"},
       {}},
      {"мир",
       {"ж Дамира",    "ж Драгомира", "ж Ирина",     "ж Казимира", "ж Мирослава", "ж Соломея",
        "ж Соломония", "ж Станимира", "ж Фредерика", "ж Фрида",    "м Благомир",  "м Владимир",
        "м Дамир",     "м Дональд",   "м Зигфрид",   "м Казимир",  "м Любомир",   "м Манфред",
        "м Мирослав",  "м Радимир",   "м Ратмир",    "м Рем",      "м Славомир",  "м Соломон",
        "м Тихомир",   "м Фридрих",   "м Яромир"},
       {"м Мирон", "ж Мирабелла", "ж Миранда", "ж Пальмира", "ж Семирамида"}},
      {"царь",
       {"ж Василина", "ж Василиса", "ж Регина", "ж Семирамида", "м Бальтазар", "м Василий",
        "м Гордей"},
       {"м Ланселот"}},                        // рыцаря
      {"надежда", {"ж Надежда"}, {"м Амин"}},  // надежный: reliable
      {"вера",
       {"ж Вера", "м Насреддин", "м Амин", "м Парамон", "м Фидель"},
       {"ж Аида", "ж Вероника", "ж Грация", "ж Рогенда", "ж Северина", "ж Эрика", "м Вергилий",
        "м Верьгиз", "м Норберт", "м Норман", "м Оливер"}},
      {"жизнь",
       {"ж Айша", "ж Виталина", "ж Ева", "ж Зоя", "ж Эвелина", "м Виталий", "м Зиновий", "м Зосим",
        "м Изот", "м Омар"},
       {"ж Агриппина", "ж Магдалина", "м Аркадий", "м Лаврентий", "м Родион", "м Фока", "м Трифон",
        "м Автоном"}},  // житель; живущий в роскоши, по своим законам
      {"дар",
       {"ж Дана",    "ж Дарена", "ж Дора",     "ж Дорофея", "ж Пандора", "ж Федора",
        "ж Федосья", "м Богдан", "м Донат",    "м Дорофей", "м Зиновий", "м Исидор",
        "м Матвей",  "м Натан",  "м Сидор",    "м Теодор",  "м Фёдор",   "м Федосей",
        "м Федот",   "м Феодор", "м Феодосий", "м Харитон", "м Юхан",    "м Нафанаил"},  // бог дал
       {"ж Ванда", "ж Дарья", "м Дарий", "м Лир", "ж Памела", "м Ждан", "м Неждан", "м Нечай",
        "м Коприй", "м Фидель", "м Феоктист", "м Даниил", "м Данила"}},
      {"цвет",
       {"ж Анфиса", "ж Заира", "ж Зара", "ж Иоланта", "ж Камелия", "ж Лилия", "ж Роза", "ж Талия",
        "ж Флора", "ж Хрисанта", "ж Цвета", "м Акинфий", "м Анфим", "м Иакинф", "м Кирсан",
        "м Фаллелей", "м Флор", "м Фрол"},
       {}},
      {"слава",
       {"ж Берислава", "ж Бранислава", "ж Велислава",  "ж Владислава", "ж Всеслава",  "ж Глория",
        "ж Горислава", "ж Клеопатра",  "ж Луиза",      "ж Людвига",    "ж Мирослава", "ж Преслава",
        "ж Роланда",   "ж Ростислава", "ж Станислава", "ж Фёкла",      "ж Ярослава",  "м Берислав",
        "м Болеслав",  "м Борислав",   "м Бронислав",  "м Владислав",  "м Вячеслав",  "м Герберт",
        "м Евдоким",   "м Изяслав",    "м Ираклий",    "м Луи",        "м Любослав",  "м Мечислав",
        "м Мирослав",  "м Мстислав",   "м Радослав",   "м Роберт",     "м Родерик",   "м Роланд",
        "м Ростислав", "м Рудольф",    "м Рюрик",      "м Славомир",   "м Станислав", "м Святослав",
        "м Часлав",    "м Ярослав"},
       // от Борислава, от Владислава, and the mark (слав.), which is no meaning
       {"ж Боряна", "м Борис", "ж Влада", "ж Бела", "ж Веда", "ж Злата", "ж Людмила", "ж Светлана",
        "м Богдан", "м Владимир", "м Милан", "м Светозар", "м Тихомир", "ж Вера"}},
      {"победа",
       {"ж Вероника", "ж Виктория", "ж Ника", "м Андроник", "м Викентий", "м Виктор", "м Винсент",
        "м Зигмунд", "м Зигфрид", "м Калина", "м Никанор", "м Никита", "м Никифор", "м Никодим",
        "м Николай", "м Никон"},
       {"ж Хлоя"}},                                                          // побег
      {"друг", {"ж Руфь", "м Оскар", "м Филон"}, {"ж Алла", "ж Элеонора"}},  // другая
      {"воскресение", {"ж Анастасия", "м Анастас"}, {"м Неделя"}},  // воскресенье: Sunday
      {"солнце",
       {"ж Гелия", "ж Елена", "ж Сольвейг", "м Аполлон", "м Гелий", "м Кир", "м Самсон",
        "м Яромир"},
       {}},
      {"воин",
       {"ж Бояна", "м Боян", "м Гавриил", "м Герберт", "м Герман", "м Евстратий", "м Каллистрат",
        "м Луи", "м Маркел", "м Ратибор", "м Рунар", "м Вальтер", "м Гарольд", "м Святополк",
        "м Ярополк"},   // войско
       {"м Автоном"}},  // своим
      {"святой",
       {"ж Августа", "ж Ольга", "ж Хельга", "м Август", "м Иероним", "м Олег", "м Онуфрий",
        "м Святополк", "м Святослав", "м Севастьян", "м Туссэн"},
       // посвященный (dedicated to); the saint of a legend told about the name
       {"ж Аполлинария", "ж Кристина", "ж Нонна", "ж Таисия", "ж Христина", "м Артамон", "м Денис",
        "м Димитрий", "м Ерофей", "м Марк", "м Назар", "м Серапион", "м Коприй"},
       true},  // по преданию, святой был найден младенцем на гноище: an editor's note
      {"счастье",
       {"ж Беатриса", "ж Фелица", "м Макар", "м Тихон", "м Фауст", "м Феликс", "м Фортунат"},
       {}},
      {"лев",
       {"м Асад", "м Аслан", "м Гур", "м Гурий", "м Леандр", "м Лев", "м Леонид", "м Леонтий",
        "м Руслан"},
       {"ж Алевтина", "ж Регина", "м Вильгельм", "м Сальвадор"}},
      {"чистый",
       {"ж Агнеса", "ж Агния", "ж Екатерина", "ж Феврония", "м Парфен", "м Таир", "м Тахир"},
       {"м Барат"}},  // ночь очищения: born that night
      {"правитель",
       {"ж Фредерика", "ж Эвридика", "ж Эрика", "м Вальтер", "м Генрих", "м Ричард", "м Родерик",
        "м Рюрик", "м Эрик"},
       // правой руки, справедливый, праведный
       {"ж Вениамина", "м Вениамин", "ж Устинья", "м Устин", "м Садко"}},
      {"отец",
       {"ж Клеопатра", "м Абрам", "м Авенир", "м Авраам", "м Антип", "м Аттила", "м Прокл"},
       {}},
      // A word on its way to почитающая / почитающий.
      {"почитающ", {"ж Елизавета", "м Тимофей"}, {}, true, true},
      // False friends users met: a word the stemmer joins with a word of another meaning, an
      // editor's note read as a meaning.
      {"голубой",
       {},
       {"ж Голуба", "ж Коломбина", "ж Палома", "ж Семирамида", "м Иона"},
       true},  // голубь, голубка
      {"левый",
       {},
       {"м Асад", "м Аслан", "м Гур", "м Гурий", "м Леандр", "м Лев", "м Леонид", "м Леонтий",
        "м Руслан"},
       true},                                                                        // лев
      {"горе", {}, {"ж Ида", "ж Кармен", "м Аарон", "м Афон"}, true},                // гора
      {"горн", {}, {"ж Ида", "ж Кармен", "м Аарон", "м Афон"}, true},                // горный
      {"другие", {"ж Алла", "ж Элеонора"}, {"ж Руфь", "м Оскар", "м Филон"}, true},  // друг
      {"другого", {"ж Алла", "ж Элеонора"}, {"ж Руфь", "м Оскар", "м Филон"}, true},
      {"другим", {"ж Алла", "ж Элеонора"}, {"ж Руфь", "м Оскар", "м Филон"}, true},
      {"другому", {"ж Алла", "ж Элеонора"}, {"ж Руфь", "м Оскар", "м Филон"}, true},
      {"другую", {"ж Алла", "ж Элеонора"}, {"ж Руфь", "м Оскар", "м Филон"}, true},
      {"родилась",
       {"ж Афродита", "ж Зинаида", "ж Ифигения", "м Афиноген", "м Барат", "м Бектуган", "м Неделя",
        "м Прокл", "м Туссэн"},
       {"ж Аделаида", "ж Женевьева", "ж Ливия", "ж Ульяна", "ж Юлиана", "м Емельян", "м Патрикей",
        "м Юлиан"},
       true},  // рода, роду, родом
      {"родился",
       {"ж Афродита", "ж Зинаида", "ж Ифигения", "м Афиноген", "м Барат", "м Бектуган", "м Неделя",
        "м Прокл", "м Туссэн"},
       {"ж Аделаида", "ж Женевьева", "ж Ливия", "ж Ульяна", "ж Юлиана", "м Емельян", "м Патрикей",
        "м Юлиан"},
       true},
      {"дань",
       {},
       {"ж Дана",    "ж Дарена",   "ж Дора",  "ж Дорофея", "ж Пандора", "ж Федора",
        "ж Федосья", "м Богдан",   "м Донат", "м Дорофей", "м Зиновий", "м Исидор",
        "м Матвей",  "м Натан",    "м Сидор", "м Теодор",  "м Федосей", "м Федот",
        "м Феодор",  "м Феодосий", "м Фёдор", "м Харитон", "м Юхан"},
       true},                                                           // данный
      {"пока", {}, {"ж Галина", "ж Ирина", "ж Фрида", "м Ной"}, true},  // покой
      {"господа",
       {"ж Гера", "ж Домна", "ж Кира", "ж Марта", "ж Марфа", "ж Сарра", "м Бектуган", "м Кир",
        "м Кирилл", "м Мар"},
       {"ж Доминика"},
       true},  // господу (Доминика)
      {"герой",
       {"ж Аида", "ж Арабелла", "ж Гертруда", "м Родион", "м Рустам", "м Садко", "м Фархад"},
       {"м Ираклий"},
       true},  // слава Геры
      {"новый",
       {"ж Новелла", "м Неон", "м Неофит"},
       {"ж Аэлита", "ж Есения"},
       true},  // новое имя из романа, новое имя, по героине
      {"малая",
       {"ж Павла", "ж Полетта", "ж Полина", "м Павел"},
       {"ж Лидия"},
       true},  // (область в Малой Азии)
      // Families the stemmer does not join, and forms of one word it leaves apart.
      {"богатство", {"ж Эдит", "м Боян", "м Ульрих", "м Эдвард"}, {"м Рустам"}, true},  // богатырь
      {"богатый", {"ж Эдит", "м Боян", "м Ульрих", "м Эдвард"}, {"м Рустам"}, true},
      {"великий",
       {"ж Вела", "ж Велислава", "м Август", "м Максим"},
       {"м Рустам"},
       true},  // великан
      {"величайший", {"ж Вела", "ж Велислава", "м Август", "м Максим"}, {"м Рустам"}, true},
      {"величественный", {"ж Вела", "ж Велислава", "м Август", "м Максим"}, {"м Рустам"}, true},
      {"высокий", {"м Аарон", "м Ипатий", "м Конан"}, {"м Сергей"}, true},  // высокочтимый
      {"высочайший", {"м Аарон", "м Ипатий", "м Конан"}, {"м Сергей"}, true},
      {"тихий", {"ж Галина", "м Тихомир"}, {}, true},
      {"тишина", {"ж Галина", "м Тихомир"}, {}, true},
      {"ясный", {"ж Клара", "ж Рогенда"}, {}, true},
      {"ясность", {"ж Клара", "ж Рогенда"}, {}, true},
      {"сердце", {"ж Корделия"}, {}, true},
      {"сердечный", {"ж Корделия"}, {}, true},
      {"снег", {"ж Снежана"}, {}, true},
      {"снежный", {"ж Снежана"}, {}, true},
      {"вода", {"ж Ундина", "м Моисей"}, {}, true},
      {"водяной", {"ж Ундина", "м Моисей"}, {}, true},
      {"железо", {"ж Дамира", "м Тимур"}, {}, true},
      {"железный", {"ж Дамира", "м Тимур"}, {}, true},
      {"князь", {"ж Сарра", "м Аскольд", "м Рюрик"}, {}, true},
      {"княгиня", {"ж Сарра", "м Аскольд", "м Рюрик"}, {}, true},
      {"дева",
       {"ж Виргиния", "ж Зита", "ж Кора", "ж Нина", "ж Ундина", "м Парфен"},
       {"ж Нонна"},
       true},  // девятая
      {"девушка",
       {"ж Виргиния", "ж Зита", "ж Кора", "ж Нина", "ж Ундина", "м Парфен"},
       {"ж Нонна"},
       true},
      {"девочка",
       {"ж Виргиния", "ж Зита", "ж Кора", "ж Нина", "ж Ундина", "м Парфен"},
       {"ж Нонна"},
       true},
      {"героиня",
       {"ж Аида", "ж Арабелла", "ж Гертруда", "м Родион", "м Рустам", "м Садко", "м Фархад"},
       {"ж Есения", "м Ираклий"},
       true},
      {"рожденный",
       {"ж Афродита", "ж Зинаида", "ж Ифигения", "м Афиноген", "м Барат", "м Бектуган", "м Неделя",
        "м Прокл", "м Туссэн"},
       {"ж Аделаида", "ж Женевьева", "ж Ливия", "ж Ульяна", "ж Юлиана", "м Емельян", "м Патрикей",
        "м Юлиан"},
       true},
      {"родившийся",
       {"ж Афродита", "ж Зинаида", "ж Ифигения", "м Афиноген", "м Барат", "м Бектуган", "м Неделя",
        "м Прокл", "м Туссэн"},
       {"ж Аделаида", "ж Женевьева", "ж Ливия", "ж Ульяна", "ж Юлиана", "м Емельян", "м Патрикей",
        "м Юлиан"},
       true},
      {"родиться",
       {"ж Афродита", "ж Зинаида", "ж Ифигения", "м Афиноген", "м Барат", "м Бектуган", "м Неделя",
        "м Прокл", "м Туссэн"},
       {"ж Аделаида", "ж Женевьева", "ж Ливия", "ж Ульяна", "ж Юлиана", "м Емельян", "м Патрикей",
        "м Юлиан"},
       true},
      {"повелитель", {"ж Кира", "м Гарольд", "м Дормидонт", "м Кир", "м Султан"}, {}, true},
      {"повелевающий", {"ж Кира", "м Гарольд", "м Дормидонт", "м Кир", "м Султан"}, {}, true},
      {"вестник", {"ж Ангелина", "ж Анжела", "м Ангел", "м Расул"}, {}, true},
      {"вестница", {"ж Ангелина", "ж Анжела", "м Ангел", "м Расул"}, {}, true},
      {"начальник", {"ж Раиса", "м Аристарх", "м Архип"}, {}, true},
      {"начальница", {"ж Раиса", "м Аристарх", "м Архип"}, {}, true},
      {"совет",
       {"ж Моника", "м Альфред", "м Конрад"},
       {"ж Нинель", "м Виль", "м Ким", "м Ленар", "м Радий", "м Рево", "м Рем", "м Ренат",
        "ж Дамира", "м Дамир"},
       true},  // советское имя
      {"советник", {"ж Моника", "м Альфред", "м Конрад"}, {"ж Нинель", "м Рем"}, true},
      {"советчик", {"ж Моника", "м Альфред", "м Конрад"}, {"ж Нинель", "м Рем"}, true},
      {"житель",
       {"ж Агриппина", "ж Магдалина", "м Аркадий", "м Лаврентий", "м Родион", "м Фока"},
       {"м Ферапонт", "м Омар"},
       true},  // служитель, долгожитель
      {"жительница",
       {"ж Агриппина", "ж Магдалина", "м Аркадий", "м Лаврентий", "м Родион", "м Фока"},
       {"м Ферапонт", "м Омар"},
       true},
      {"уроженец", {"ж Лидия", "м Куприян", "м Тарас"}, {}, true},
      {"уроженка", {"ж Лидия", "м Куприян", "м Тарас"}, {}, true},
      {"чужеземец",
       {"ж Варвара", "ж Ксения", "м Потап"},
       {"ж Алевтина"},
       true},  // чуждая (дурного)
      {"чужеземка", {"ж Варвара", "ж Ксения", "м Потап"}, {"ж Алевтина"}, true},
      {"конь", {"ж Ипполита", "м Архип", "м Ипполит", "м Филипп"}, {"м Гастон"}, true},
      {"конница", {"ж Ипполита", "м Архип", "м Ипполит", "м Филипп"}, {"м Гастон"}, true},
      {"борьба",
       {"ж Боряна", "ж Эдит", "ж Ядвига", "м Борис", "м Борислав", "м Ратибор"},
       {},
       true},
      {"борец", {"ж Боряна", "ж Эдит", "ж Ядвига", "м Борис", "м Борислав", "м Ратибор"}, {}, true},
      {"борющийся",
       {"ж Боряна", "ж Эдит", "ж Ядвига", "м Борис", "м Борислав", "м Ратибор"},
       {},
       true},
      {"мужчина",
       {"м Андроник", "м Карл", "м Марий", "м Никанор"},
       {"ж Инна", "ж Каролина", "м Андрей", "м Арсений"},
       true},  // мужское имя; мужественный
      {"муж",
       {"м Андроник", "м Карл", "м Марий", "м Никанор"},
       {"ж Инна", "ж Каролина", "м Андрей", "м Арсений"},
       true},
      {"новообращенный", {"ж Новелла", "м Неон", "м Неофит"}, {}, true},
      {"умный", {"ж Медея", "м Софрон"}, {"м Ростислав", "м Иосиф"}, true},
      {"благоразумный", {"ж Медея", "м Софрон"}, {}, true},
      {"хитроумная", {"ж Медея", "м Софрон"}, {}, true},
      {"охота", {"ж Диана", "ж Тереза"}, {}, true},
      {"охотница", {"ж Диана", "ж Тереза"}, {}, true},
      {"лед", {"ж Изольда"}, {}, true},
      {"ледяной", {"ж Изольда"}, {}, true},
      {"утро", {"ж Аврора"}, {}, true},
      {"утренний", {"ж Аврора"}, {}, true},
      {"львы",
       {"м Асад", "м Аслан", "м Гур", "м Гурий", "м Леандр", "м Лев", "м Леонид", "м Леонтий",
        "м Руслан"},
       {"ж Алевтина", "ж Регина", "м Вильгельм", "м Сальвадор"},
       true},
      {"львом",
       {"м Асад", "м Аслан", "м Гур", "м Гурий", "м Леандр", "м Лев", "м Леонид", "м Леонтий",
        "м Руслан"},
       {"ж Алевтина", "ж Регина", "м Вильгельм", "м Сальвадор"},
       true},
      {"львица",
       {"м Асад", "м Аслан", "м Гур", "м Гурий", "м Леандр", "м Лев", "м Леонид", "м Леонтий",
        "м Руслан"},
       {"ж Алевтина", "ж Регина", "м Вильгельм", "м Сальвадор"},
       true},
      {"огня", {"ж Серафима", "м Игнатий", "м Серафим"}, {}, true},
      {"огнем", {"ж Серафима", "м Игнатий", "м Серафим"}, {}, true},
      {"огни", {"ж Серафима", "м Игнатий", "м Серафим"}, {}, true},
      {"небеса", {"ж Селестина", "ж Урания"}, {"м Павел"}, true},
      {"друзья", {"ж Руфь", "м Оскар", "м Филон"}, {"ж Алла", "ж Элеонора"}, true},
      {"войско",
       {"ж Бояна", "м Боян", "м Вальтер", "м Гавриил", "м Гарольд", "м Герберт", "м Герман",
        "м Евстратий", "м Каллистрат", "м Луи", "м Маркел", "м Ратибор", "м Рунар", "м Святополк",
        "м Ярополк"},
       {},
       true},
      {"дал",
       {"ж Дана",    "ж Дарена", "ж Дора",     "ж Дорофея", "ж Пандора", "ж Федора",
        "ж Федосья", "м Богдан", "м Донат",    "м Дорофей", "м Зиновий", "м Исидор",
        "м Матвей",  "м Натан",  "м Нафанаил", "м Сидор",   "м Теодор",  "м Федосей",
        "м Федот",   "м Феодор", "м Феодосий", "м Фёдор",   "м Харитон", "м Юхан"},
       {},
       true},
      {"дать",
       {"ж Дана",    "ж Дарена", "ж Дора",     "ж Дорофея", "ж Пандора", "ж Федора",
        "ж Федосья", "м Богдан", "м Донат",    "м Дорофей", "м Зиновий", "м Исидор",
        "м Матвей",  "м Натан",  "м Нафанаил", "м Сидор",   "м Теодор",  "м Федосей",
        "м Федот",   "м Феодор", "м Феодосий", "м Фёдор",   "м Харитон", "м Юхан"},
       {},
       true},
      {"очищенный", {"ж Феврония", "м Барат"}, {}, true},
      {"очищение", {"ж Феврония", "м Барат"}, {}, true},
  };
  return words;
}

std::string Labelled(bool female, const NameRecord& record) {
  std::string name = Utf8(record.Name.view());
  while (name.ends_with(' ')) name.pop_back();
  return (female ? "ж " : "м ") + name;
}

std::string Labelled(const SearchHit& hit) { return Labelled(hit.female, Index().Record(hit)); }

// The words of the misses and wrong finds users met: each of them finds exactly what it must.
// Recall (of the records a word must find, the share found) and precision (of the records
// found, the share that it must find: a found record the table does not judge counts as wrong)
// over the whole table, 95 % or more each; every miss and every wrong find is named.
TEST(NameSearch, JudgedWordsFindWhatTheirMeaningsHold) {
  int wanted = 0;
  int found = 0;
  int found_wanted = 0;
  for (const JudgedWord& judged : JudgedWords()) {
    SearchQuery query;
    query.meaning = Cp(judged.word) + (judged.typing ? "" : " ");
    std::set<std::string> results;
    for (const SearchHit& hit : Index().Search(query)) results.insert(Labelled(hit));
    std::vector<std::string> faults;
    for (const char* name : judged.finds) {
      ++wanted;
      if (results.erase(name) > 0) {
        ++found_wanted;
      } else {
        faults.push_back(std::string("misses ") + name);
      }
    }
    found += static_cast<int>(results.size());
    for (const std::string& name : results) {
      const bool judged_wrong =
          std::find_if(judged.misses.begin(), judged.misses.end(),
                       [&name](const char* miss) { return name == miss; }) != judged.misses.end();
      faults.push_back("finds " + name + (judged_wrong ? ", which it must not" : ", unjudged"));
    }
    for (const std::string& fault : faults) {
      if (judged.mended) {
        ADD_FAILURE() << judged.word << " " << fault;
      } else {
        std::cout << judged.word << " " << fault << "\n";
      }
    }
  }
  found += found_wanted;
  ASSERT_GT(wanted, 0);
  ASSERT_GT(found, 0);
  const double recall = 100.0 * found_wanted / wanted;
  const double precision = 100.0 * found_wanted / found;
  std::cout << "Judged words: recall " << recall << " % (" << found_wanted << " of " << wanted
            << "), precision " << precision << " % (" << found_wanted << " of " << found << ")\n";
  EXPECT_GE(recall, 95.0);
  EXPECT_GE(precision, 95.0);
}

// The table's judgements stand on their own: no record is both wanted and unwanted, and every
// name in it is a record.
TEST(NameSearch, JudgedWordsNameRealRecordsOnce) {
  std::set<std::string> records;
  for (const auto& [what, table] : BothTables()) {
    for (int number = 1; number <= table.Size(); ++number) {
      records.insert(Labelled(&table == &Tables().FemaleNames, *table.Record(number)));
    }
  }
  for (const JudgedWord& judged : JudgedWords()) {
    std::set<std::string> seen;
    for (const auto* list : {&judged.finds, &judged.misses}) {
      for (const std::string name : *list) {
        EXPECT_TRUE(seen.insert(name).second) << judged.word << ": " << name << " twice";
        EXPECT_TRUE(records.contains(name)) << judged.word << ": no record " << name;
      }
    }
  }
}

// Notes on the name's form are no meaning, whatever is typed.
TEST(NameSearch, NotesOnTheNamesFormAreNoMeaning) {
  for (const char* note : {"форма", "народная", "разг", "укр", "женск", "уменьш", "калька", "см"}) {
    EXPECT_EQ(Names(note), NameList{}) << note;
  }
}

// The word still being typed, the last one with nothing after it, also finds the words it
// begins, after every record its whole word finds.
TEST(NameSearch, TheWordBeingTypedFindsTheWordsItBegins) {
  const auto typing = [](const char* meaning) {
    SearchQuery query;
    query.meaning = Cp(meaning);
    return Index().Search(query);
  };
  EXPECT_EQ(NamesOf(typing("почитающ")), (NameList{"Елизавета", "Тимофей"}));
  EXPECT_EQ(Names("почитающ"), NameList{}) << "a finished word is a whole word";
  EXPECT_EQ(NamesOf(typing("почита")), (NameList{"Ариадна", "Елизавета", "Евдоким", "Тимофей"}));
  EXPECT_EQ(NamesOf(typing("бог почитающ")), (NameList{"Елизавета", "Тимофей"}));
  EXPECT_EQ(NamesOf(typing("почитающ бог")), NameList{}) << "only the last word is unfinished";
  ASSERT_EQ(typing("почитающ").size(), 2u);
  EXPECT_EQ(typing("почитающ")[0].match, MatchKind::Beginning);

  // бог, on its way to богатый: the names of бог first, then those of words that begin so.
  const std::vector<std::string> whole = Names("бог");
  const std::vector<std::string> names = NamesOf(typing("бог"));
  ASSERT_EQ(names.size(), whole.size() + 5);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + whole.size()), whole);
  EXPECT_EQ(std::vector<std::string>(names.begin() + whole.size(), names.end()),
            (NameList{"Эдит", "Боян", "Рустам", "Ульрих", "Эдвард"}));
}

TEST(NameSearch, ARecordWithTwoMarksIsFoundByEither) {
  for (const char* mark : {"(греч.)", "(лат.)"}) {
    SearchQuery query;
    query.origins = {Cp(mark)};
    query.lists = NameLists::Female;
    const std::vector<std::string> names = NamesOf(Index().Search(query));
    EXPECT_NE(std::find(names.begin(), names.end(), "Агния"), names.end()) << mark;
  }
}

// A sound criterion orders by the weakest of the chosen scales: the name must stand out on all.
TEST(NameSearch, SoundOrdersByTheSmallestDistancePastTheBand) {
  SearchQuery query;
  query.sounds = {{0, Side::Left}, {4, Side::Left}};
  const std::vector<SearchHit> hits = Index().Search(query);
  ASSERT_FALSE(hits.empty());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const NameRecord& record = Index().Record(hits[i]);
    const int good = *ScoreName(record.Name.view(), record.Stress, 0);
    const int light = *ScoreName(record.Name.view(), record.Stress, 4);
    EXPECT_LT(good, 2650);
    EXPECT_LT(light, 2650);
    EXPECT_EQ(hits[i].strength, std::min(2650 - good, 2650 - light));
    if (i > 0) {
      EXPECT_GE(hits[i - 1].strength, hits[i].strength);
    }
  }
}

// With a patronymic, a female name is heard with the female form and a male name with the male
// one, with the notes on where the two words meet; «без столкновений на стыке» keeps the clean.
TEST(NameSearch, APatronymicIsHeardInTheFormOfEachList) {
  SearchQuery query;
  query.meaning = Cp("победа ");
  query.patronymic = Pair("Андре́евич", "Андре́евна");
  const std::vector<SearchHit> hits = Index().Search(query);
  const auto hit_of = [&hits](const std::vector<SearchHit>& of, const char* name) {
    const auto found = std::find_if(of.begin(), of.end(), [name](const SearchHit& hit) {
      return Utf8(Index().Record(hit).Name.view()) == name;
    });
    return found == of.end() ? nullptr : &*found;
  };
  const SearchHit* nika = hit_of(hits, "Ника");
  ASSERT_NE(nika, nullptr);
  ASSERT_TRUE(nika->whole);
  EXPECT_EQ(Utf8(nika->whole->patronymic.word), "Андреевна");
  EXPECT_EQ(nika->whole->patronymic.stress, 5);
  EXPECT_FALSE(nika->whole->clean);
  EXPECT_EQ(nika->whole->notes,
            (std::vector<JunctionNote>{
                {JunctionNoteKind::VowelsMeet,
                 Cp("На стыке имени и отчества встречаются две гласные: «а А»."),
                 Cp("две гласные «а А»")},
                {JunctionNoteKind::SameSound,
                 Cp("Имя кончается той же гласной, с которой начинается отчество: «а А»."),
                 Cp("та же гласная")}}));
  EXPECT_TRUE(nika->whole->scores.empty()) << "no sound criterion";
  EXPECT_EQ(nika->whole->strength, 0);

  const SearchHit* viktor = hit_of(hits, "Виктор");
  ASSERT_NE(viktor, nullptr);
  ASSERT_TRUE(viktor->whole);
  EXPECT_EQ(Utf8(viktor->whole->patronymic.word), "Андреевич");
  EXPECT_TRUE(viktor->whole->clean);
  EXPECT_EQ(viktor->whole->notes,
            (std::vector<JunctionNote>{{JunctionNoteKind::Clean,
                                        Cp("На стыке имени и отчества ничего не сталкивается."),
                                        Cp("ничего не сталкивается")}}));

  query.clean_junctions = true;
  const std::vector<SearchHit> clean = Index().Search(query);
  EXPECT_EQ(hit_of(clean, "Ника"), nullptr);
  EXPECT_NE(hit_of(clean, "Виктор"), nullptr);
  EXPECT_LT(clean.size(), hits.size());
  for (const SearchHit& hit : clean) EXPECT_TRUE(hit.whole->clean) << Labelled(hit);

  query.patronymic.reset();
  EXPECT_EQ(Index().Search(query).size(), hits.size()) << "without a patronymic, nothing to keep";
  EXPECT_FALSE(Index().Search(query).front().whole);
}

// Ordered by the whole name's sound: the whole name the farthest past the band on the pole
// wanted first, down to those that fall short of it, while the name alone qualifies.
TEST(NameSearch, TheWholeNameOrdersByItsOwnDistancePastTheBand) {
  SearchQuery query;
  query.sounds = {{0, Side::Left}};
  query.patronymic = Pair("Серге́евич", "Серге́евна");
  query.order = SoundOrder::WholeName;
  const std::vector<SearchHit> hits = Index().Search(query);
  ASSERT_GT(hits.size(), 2u);
  bool short_of_it = false;
  bool past_it = false;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    ASSERT_TRUE(hits[i].whole);
    ASSERT_EQ(hits[i].whole->scores.size(), 1u);
    EXPECT_EQ(hits[i].whole->strength, 2650 - hits[i].whole->scores[0].score);
    EXPECT_GT(hits[i].strength, 0) << "the name alone meets the criterion";
    if (i > 0) {
      EXPECT_GE(hits[i - 1].whole->strength, hits[i].whole->strength);
    }
    short_of_it |= hits[i].whole->strength <= 0;
    past_it |= hits[i].whole->strength > 0;
  }
  EXPECT_TRUE(short_of_it) << "some names fall short with the patronymic";
  EXPECT_TRUE(past_it) << "and some do not";

  query.order = SoundOrder::Name;
  const std::vector<SearchHit> by_name = Index().Search(query);
  ASSERT_EQ(by_name.size(), hits.size()) << "the order alone changes";
  EXPECT_NE(NamesOf(by_name), NamesOf(hits));
}

TEST(NameSearch, TextsOfAWholeName) {
  WholeNameHit whole;
  whole.patronymic = Stressed("Серге́евна");
  whole.scores = {{{0, Side::Left}, 2104},
                  {{4, Side::Left}, 3020},
                  {{19, Side::Right}, 3400},
                  {{12, Side::Right}, 2000}};
  whole.strength = -1350;
  whole.notes = {{JunctionNoteKind::VowelsMeet, Cp("Первая заметка."), Cp("первая")},
                 {JunctionNoteKind::SameSound, Cp("Вторая заметка."), Cp("вторая")}};
  whole.clean = false;
  WholeNameTexts texts = TextsOfWholeName(Cp("Анна"), whole);
  EXPECT_EQ(Utf8(texts.whole_name), "Анна Сергеевна");
  EXPECT_EQ(Utf8(texts.shown),
            "Анна Сергеевна — Хороший: 2.104, хорошее; Светлый: 3.020, нейтральное; Тихий: 3.400, "
            "тихое; Тяжелый: 2.000, лёгкое; на стыке: первая, вторая");
  EXPECT_EQ(Utf8(texts.spoken),
            "Хороший: 2.104, хорошее; Светлый: 3.020, нейтральное; Тихий: 3.400, тихое; Тяжелый: "
            "2.000, лёгкое. Первая заметка. Вторая заметка.");

  whole.scores.clear();
  whole.notes = {{JunctionNoteKind::Clean, Cp("На стыке имени и отчества ничего не сталкивается."),
                  Cp("ничего не сталкивается")}};
  whole.clean = true;
  whole.patronymic = Stressed("Ильи́ч");
  texts = TextsOfWholeName(Cp("Илья"), whole);
  EXPECT_EQ(Utf8(texts.shown), "Илья Ильич — на стыке ничего не сталкивается");
  EXPECT_EQ(Utf8(texts.spoken), "На стыке имени и отчества ничего не сталкивается.");
}

}  // namespace
}  // namespace onomel
