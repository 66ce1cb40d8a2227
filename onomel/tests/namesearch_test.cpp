#include "core/search/namesearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "core/perception/score.h"
#include "tables.h"
#include "text.h"

namespace onomel {

void PrintTo(const SearchHit& hit, std::ostream* out) {
  *out << (hit.female ? "female " : "male ") << hit.record << " (" << hit.strength << ")";
}

namespace {

const NameIndex& Index() {
  static const NameIndex index(Tables());
  return index;
}

const NameRecord& Find(bool female, std::string_view utf8_name) {
  const NameTable& table = female ? Tables().FemaleNames : Tables().MaleNames;
  for (int number = 1; number <= table.Size(); ++number) {
    if (table.Record(number)->Name == Cp(utf8_name)) return *table.Record(number);
  }
  ADD_FAILURE() << "no record " << utf8_name;
  return *table.Record(1);
}

// ---------------------------------------------------------------------------------------------
// The brute-force reading: every record read straight from the tables, in UTF-8, with a regular
// expression for the marks and code points for the words.

const std::regex kMark(R"(\([^()\n]*\.\))");

std::string JoinedUtf8(const NameRecord& record) {
  std::string text;
  for (const auto& line : record.Lines) text += Utf8(line.view()) + "\n";
  return text;
}

std::u32string CodePoints(std::string_view utf8) {
  std::u32string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character character = DecodeUtf8(utf8, i);
    text += character.code_point.value_or(U'?');
    i += character.length;
  }
  return text;
}

// Words of UTF-8 text as runs of Cyrillic letters, Latin letters and digits, in small letters
// with ё read as е.
std::vector<std::u32string> BruteWords(std::string_view utf8) {
  std::vector<std::u32string> words;
  std::u32string word;
  for (char32_t c : CodePoints(utf8) + U" ") {
    const bool cyrillic = (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
    const bool latin_or_digit = c < 0x80 && std::isalnum(static_cast<int>(c));
    if (!cyrillic && !latin_or_digit) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      continue;
    }
    if (c >= U'А' && c <= U'Я') c += U'а' - U'А';
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    if (c == U'Ё' || c == U'ё') c = U'е';
    word += c;
  }
  return words;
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

// The record's meaning words: what follows its first mark, the other marks left out.
std::vector<std::u32string> BruteMeaningWords(const NameRecord& record) {
  std::string text = JoinedUtf8(record);
  std::smatch first;
  if (std::regex_search(text, first, kMark)) text = first.suffix();
  return BruteWords(std::regex_replace(text, kMark, " "));
}

int BruteDistance(int score, Side pole) {
  if (pole == Side::Left) return score < 2650 ? 2650 - score : -1;
  return score > 3350 ? score - 3350 : -1;
}

std::vector<SearchHit> BruteSearch(const SearchQuery& query) {
  std::vector<std::u32string> stems;
  for (const std::u32string& word : BruteWords(Utf8(query.meaning))) {
    std::string cp1251;
    for (char32_t c : word) cp1251 += UnicodeToCp1251(c).value_or('?');
    stems.push_back(CodePoints(Utf8(SearchStem(cp1251))));
  }
  std::vector<SearchHit> hits;
  for (const bool female : {true, false}) {
    if (query.lists == (female ? NameLists::Male : NameLists::Female)) continue;
    const NameTable& table = female ? Tables().FemaleNames : Tables().MaleNames;
    for (int number = 1; number <= table.Size(); ++number) {
      const NameRecord& record = *table.Record(number);
      const std::vector<std::u32string> words = BruteMeaningWords(record);
      bool qualifies = true;
      for (const std::u32string& stem : stems) {
        qualifies &= std::any_of(words.begin(), words.end(),
                                 [&stem](const std::u32string& w) { return w.starts_with(stem); });
      }
      if (!query.origins.empty()) {
        const std::set<std::string> marks = BruteMarks(record);
        qualifies &=
            std::any_of(query.origins.begin(), query.origins.end(),
                        [&marks](const std::string& mark) { return marks.contains(Utf8(mark)); });
      }
      int strength = 0;
      bool any_sound = false;
      for (const SoundCriterion& sound : query.sounds) {
        if (sound.scale < 0 || sound.scale > 24 || sound.pole == Side::Neutral) continue;
        const int distance =
            BruteDistance(*ScoreName(record.Name.view(), record.Stress, sound.scale), sound.pole);
        strength = any_sound ? std::min(strength, distance) : distance;
        any_sound = true;
      }
      if (qualifies && strength >= 0) hits.push_back({female, number, strength});
    }
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const SearchHit& a, const SearchHit& b) { return a.strength > b.strength; });
  return hits;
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
};

void PrintTo(const QueryCase& c, std::ostream* out) { *out << c.what; }

SearchQuery ToQuery(const QueryCase& c) {
  SearchQuery query;
  query.meaning = Cp(c.meaning);
  for (const char* mark : c.origins) query.origins.push_back(Cp(mark));
  query.sounds = c.sounds;
  query.lists = c.lists;
  return query;
}

class SearchAgainstBruteForce : public testing::TestWithParam<QueryCase> {};

TEST_P(SearchAgainstBruteForce, FindsWhatReadingTheTablesFinds) {
  const SearchQuery query = ToQuery(GetParam());
  const std::vector<SearchHit> expected = BruteSearch(query);
  const std::vector<SearchHit> found = Index().Search(query);
  EXPECT_EQ(NamesOf(found), NamesOf(expected));
  EXPECT_EQ(found, expected) << "lists, record numbers and strengths";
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
        QueryCase{"MeaningIsNotTheMark", "греч", {}, {}}, QueryCase{"MeaningLatin", "xyz", {}, {}},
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
        QueryCase{
            "Everything", "добр", {"(греч.)", "(слав.)"}, {{0, L}, {22, L}}, NameLists::Male}),
    [](const testing::TestParamInfo<QueryCase>& info) { return info.param.what; });

TEST(NameSearch, EmptySearchFindsEveryNameInListOrder) {
  const std::vector<SearchHit> all = Index().Search({});
  ASSERT_EQ(all.size(), 884u);
  EXPECT_EQ(all.front(), (SearchHit{true, 1, 0}));
  EXPECT_EQ(all[362], (SearchHit{true, 363, 0}));
  EXPECT_EQ(all[363], (SearchHit{false, 1, 0}));
  EXPECT_EQ(all.back(), (SearchHit{false, 521, 0}));
}

// Named results, so that the brute force and the index cannot agree on nothing.
TEST(NameSearch, MeaningFindsEveryWordForm) {
  const auto names = [](const char* meaning, NameLists lists) {
    SearchQuery query;
    query.meaning = Cp(meaning);
    query.lists = lists;
    return NamesOf(Index().Search(query));
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names("побед", NameLists::Female), (Names{"Вероника", "Виктория", "Ника"}));
  EXPECT_EQ(names("ПОБЕДА", NameLists::Male), (Names{"Андроник", "Виктор", "Зигмунд", "Зигфрид",
                                                     "Калина", "Никита", "Никифор", "Николай"}));
  // свет: the words that begin so, whatever their form (света, светом, светловолосый)
  EXPECT_EQ(names("свет", NameLists::Male), (Names{"Авенир", "Беляй", "Евлампий", "Лука", "Лукьян",
                                                   "Светозар", "Фотий", "Шерлок"}));
  // светлая: every form of светлый, and no longer свет itself
  EXPECT_EQ(names("Светлая", NameLists::Male),
            (Names{"Беляй", "Евлампий", "Лука", "Лукьян", "Фотий", "Шерлок"}));
  EXPECT_EQ(names("светлый заря", NameLists::Both), (Names{"Светлозара"}));
  EXPECT_EQ(names("краснозём", NameLists::Male), (Names{"Адам"}));
  EXPECT_EQ(names("краснозем", NameLists::Male), (Names{"Адам"}));
  EXPECT_EQ(names("агния", NameLists::Female), (Names{"Агнеса"})) << "the rest of the mark's line";
  // Лукьян is "разг. форма имени", "Лукиан - (лат.)", "светлый": what stands before the mark is
  // no meaning; Анисья, without any mark, means all its lines.
  const Names forms = names("форма", NameLists::Both);
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "Лукьян"), 0);
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "Анисья"), 1);
}

TEST(NameSearch, SearchStemCutsOneEnding) {
  const std::pair<const char*, const char*> cases[] = {{"светлая", "светл"},
                                                       {"светлый", "светл"},
                                                       {"светлого", "светл"},
                                                       {"Светлыми", "светл"},
                                                       {"победа", "побед"},
                                                       {"побед", "побед"},
                                                       {"свет", "свет"},
                                                       {"ПОБЕДИТЕЛЬ", "победител"},
                                                       {"Ёлка", "елк"},
                                                       {"мира", "мир"},
                                                       {"мир", "мир"},
                                                       {"герой", "геро"},
                                                       {"злой", "зло"},
                                                       {"ия", "ия"},
                                                       {"", ""}};
  for (const auto& [word, stem] : cases) EXPECT_EQ(Utf8(SearchStem(Cp(word))), stem) << word;
}

TEST(NameSearch, OriginsAreTheMarksOfBothListsWithTheirNames) {
  std::map<std::string, int> expected;  // UTF-8 mark -> records
  for (const auto& [what, table] : BothTables()) {
    for (int number = 1; number <= table.Size(); ++number) {
      for (const std::string& mark : BruteMarks(*table.Record(number))) ++expected[mark];
    }
  }
  std::map<std::string, int> listed;
  int previous = 884;
  for (const OriginCount& origin : Index().Origins()) {
    listed[Utf8(origin.mark)] = origin.names;
    EXPECT_LE(origin.names, previous) << "the most common first";
    previous = origin.names;
  }
  EXPECT_EQ(listed, expected);
  ASSERT_FALSE(Index().Origins().empty());
  EXPECT_EQ(Utf8(Index().Origins().front().mark), "(греч.)");
  EXPECT_FALSE(listed.contains("(?)"));
  EXPECT_FALSE(listed.contains("(цветок)"));
  EXPECT_TRUE(listed.contains("(франц. из греч.)"));
}

struct RecordCase {
  bool female;
  const char* name;
  std::vector<std::string> marks;
  std::vector<std::string> meaning;
  const char* first_line;
};

TEST(NameSearch, MarksMeaningAndFirstLineOfRecords) {
  const RecordCase cases[] = {
      {true,
       "Агния",
       {"(греч.)", "(лат.)"},
       {"чистая, непорочная;", "или (?) - (лат.)", "агнец, ягненок"},
       "чистая, непорочная"},
      {true, "Агнеса", {"(греч.)"}, {"от Агния;", "чистая, непорочная"}, "чистая, непорочная"},
      {true, "Аврора", {"(лат.)"}, {"утренняя заря;", "имя римской богини зари"}, "утренняя заря"},
      {true,
       "Алевтина",
       {"(лат.)", "(греч.)"},
       {"от Валентина;", "или (?) - (греч.)", "чуждая дурного;", "натирающая", "благовониями"},
       "чуждая дурного"},
      {true, "Маланья", {"(греч.)"}, {"темная, черная"}, "темная, черная"},
      {true, "Авдотья", {}, {"русская народная форма", "имени Евдокия"}, "русская народная форма"},
      {true, "Анета", {}, {"от Анна"}, "от Анна"},
      {false, "Лукьян", {"(лат.)"}, {"светлый"}, "светлый"},
      {true, "Алёна", {}, {"от Елена"}, "от Елена"},
      {true,
       "Аэлита",
       {"(рус.)"},
       {"новое имя из", "романа А. Толстого;", "видимый в последний", "раз свет звезды"},
       "новое имя из"},
  };
  for (const RecordCase& c : cases) {
    const NameRecord& record = Find(c.female, c.name);
    std::vector<std::string> marks, meaning;
    for (const std::string& mark : OriginMarks(record)) marks.push_back(Utf8(mark));
    for (const std::string& line : MeaningLines(record)) meaning.push_back(Utf8(line));
    EXPECT_EQ(marks, c.marks) << c.name;
    EXPECT_EQ(meaning, c.meaning) << c.name;
    EXPECT_EQ(Utf8(FirstMeaningLine(record)), c.first_line) << c.name;
  }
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

}  // namespace
}  // namespace onomel
