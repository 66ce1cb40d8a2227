/*
 * Drives the command-line program inside the test process at three depths: ReadName for one typed
 * name, AnswerCommand or CommandOutcome for the words of one command, and Main with string streams
 * for whole runs and batches. Many expectations are not constants: the JSON is parsed back and
 * compared with what the dictionary, scoring, number and patronymic functions return for the same
 * name. The commands speak UTF-8 and count scales from 1, while those functions take CP1251 and
 * count scales from 0, so the tests convert between the two. Whole names go through one comparing
 * function that reports the first difference.
 */
#include "cli/namecli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/dictionary/recordtext.h"
#include "core/letters/letters.h"
#include "core/namenumber/namenumber.h"
#include "core/perception/profile.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "core/wholename/junction.h"
#include "core/wholename/patronymic.h"
#include "core/wholename/wholename.h"
#include "kit/cli/csv.h"
#include "text.h"

namespace onomel::cli {
namespace {

using kit::cli::Json;

// One book for every test: the dictionary and its index are made once.
NameBook& Book() {
  static NameBook book;
  return book;
}

// The JSON a command's words give, as the program writes it, read back.
Json JsonOf(const std::vector<std::string>& words) {
  // Without a line number the JSON has no line key; the exact comparisons below rely on that.
  std::string text;
  kit::cli::AppendOutcome(text, kit::cli::Format::Json, kProgram, std::nullopt,
                          CommandOutcome(words, Book()));
  return Json::parse(text);
}

// The message of a command that cannot be done.
std::string FailureOf(const std::vector<std::string>& words) {
  const auto answer = AnswerCommand(words, Book());
  if (const auto* failure = std::get_if<kit::cli::Failure>(&answer)) return failure->message;
  // A marker that equals none of the expected messages, so a command that succeeds where it should
  // fail shows up in the comparison.
  return "(done)";
}

// What one run of Main leaves behind. The two streams are kept apart because a failure in JSON is
// written to both.
struct MainRun {
  int code;
  std::string out, err;
};
MainRun RunMain(const std::vector<std::string>& arguments, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = Main(arguments, in, out, err);
  return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // getline drops the newline, and a final one opens no extra line, so the count equals the number
  // of results as long as none spans two lines.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Every record of both tables, typed as its name, on every scale, in its profile, its meaning and
// its number: what the JSON says is what the cores say of the record, read back key by key.
TEST(NameCli, JsonOfEveryRecordOnEveryScaleIsWhatTheCoresSay) {
  const NameTables& tables = Book().Tables();
  for (const bool female : {true, false}) {
    const NameTable& table = female ? tables.FemaleNames : tables.MaleNames;
    for (int number = 1; number <= table.Size(); ++number) {
      const NameRecord& record = *table.Record(number);
      // subject.name goes to the commands, while subject.word and subject.stress go to the scoring
      // functions, so the commands have to find the word and its stress from the name alone.
      const ScoreSubject subject = SubjectOfRecord(record);
      const std::string name = Utf8(subject.name);
      SCOPED_TRACE(name);

      Json meaning = JsonOf({"meaning", name});
      ASSERT_EQ(meaning["schema"], "onomel-cli/1");
      // This is the stored name, which may end in a blank as that of Грация does; the profile
      // below gives subject.name instead.
      EXPECT_EQ(meaning["name"], Utf8(record.Name.view()));
      EXPECT_EQ(meaning["list"], female ? "female" : "male");
      EXPECT_EQ(meaning["record"], number);
      ASSERT_EQ(meaning["lines"].size(), 5u);
      for (std::size_t line = 0; line < 5; ++line) {
        EXPECT_EQ(meaning["lines"][line], Utf8(record.Lines[line].view()));
      }

      Json name_number = JsonOf({"number", name});
      const NameNumberDisplay display = ComputeNameNumber(subject.name);
      EXPECT_EQ(name_number["number"], display.number);
      EXPECT_EQ(name_number["reading"], Utf8(ReadingOfNameNumber(display.number)->text));
      // Empty for each record: a name of the dictionary holds no character that draws a warning
      // from the sum.
      EXPECT_EQ(name_number["warnings"], Json::array());

      const ScaleScores scores = ScoreAllScales(subject.word, subject.stress).value();
      for (int scale = 0; scale < kScaleCount; ++scale) {
        // The command counts scales from 1 and the cores from 0, so scale 0 is asked for as
        // --scale 1.
        Json score = JsonOf({"score", name, "--scale", std::to_string(scale + 1)});
        const ScoreDisplay expected = ScorePerception(subject.word, subject.stress, scale).value();
        ASSERT_EQ(score["stress"], subject.stress);
        ASSERT_EQ(score["scale"], scale + 1);
        ASSERT_EQ(score["scale_name"], Utf8(ScaleName(scale)));
        ASSERT_EQ(score["score"], expected.score);
        ASSERT_EQ(score["mark_hint"], Utf8(expected.mark_hint));
        ASSERT_EQ(score["verdict"], Utf8(expected.verdict));
        // The score was checked against ScorePerception above; here it is also held to
        // ScoreAllScales, so the two core functions must agree.
        ASSERT_EQ(score["score"], scores[scale]);
      }

      Json profile = JsonOf({"profile", name});
      ASSERT_EQ(profile["name"], name);
      ASSERT_EQ(profile["stress"], subject.stress);
      ASSERT_EQ(profile["scales"].size(), static_cast<std::size_t>(kScaleCount));
      for (int scale = 0; scale < kScaleCount; ++scale) {
        const Json& row = profile["scales"][static_cast<std::size_t>(scale)];
        ASSERT_EQ(row["scale"], scale + 1);
        ASSERT_EQ(row["name"], Utf8(ScaleName(scale)));
        ASSERT_EQ(row["score"], scores[scale]);
        ASSERT_EQ(row["score_text"], Utf8(ScoreText(scores[scale])));
        ASSERT_EQ(row["verdict"], Utf8(ShortVerdict(scale, scores[scale])));
      }
      ASSERT_EQ(profile["summary"], Utf8(SummaryLine(subject.name, scores)));
      ASSERT_EQ(profile["note"], Utf8(ProfileNote()));
    }
  }
}

TEST(NameCli, ScoreSaysTheScaleAndThePoleAsTheTabDoes) {
  // Scores are in thousandths: 2106 is shown as 2.106. The word Хороший picks the scale whose left
  // end it is, and here the score leans to that same side.
  Json score = JsonOf({"score", "Мари́я", "--scale", "Хороший"});
  EXPECT_EQ(score, Json::parse(R"j({"schema": "onomel-cli/1", "command": "score",
      "name": "Мария", "stressed": "Мари́я", "stress": 4, "scale": 1,
      "scale_name": "Хороший - Плохой", "score": 2106, "mark_hint": "Оценка: 2.106",
      "verdict": "Преобладание признака \"Хороший \"", "pole": "left"})j"));
  // Иван on the sixth scale, stressed on а: 2.626, just short of the neutral band.
  Json ivan = JsonOf({"score", "иван", "--stress", "3", "--scale", "активный-пассивный"});
  // The scale was named by both its words, in small letters and with a bare hyphen between them.
  EXPECT_EQ(ivan["score"], 2626);
  EXPECT_EQ(ivan["verdict"], "Преобладание признака \"Активный \"");
  EXPECT_EQ(ivan["name"], "Иван");
  // Without a scale, the first, as the tab takes it.
  EXPECT_EQ(JsonOf({"score", "Пётр"})["score"], 2903);
  // Neither a mark nor --stress is given: the ё settles the stress.
  EXPECT_EQ(JsonOf({"score", "Пётр"})["pole"], "neutral");
}

struct NameCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must differ between cases.
  const char* what;
  const char* typed;
  // The CP1251 text expected from ReadName, written in UTF-8; the stress mark is taken out of it.
  const char* cp1251_as_utf8;
  int stress;
};

class TypedNames : public testing::TestWithParam<NameCase> {};

TEST_P(TypedNames, AreReadWithTheirStressMark) {
  const auto read = ReadName(GetParam().typed);
  // ReadName gives a name or a message. The text after << is evaluated only when the check fails,
  // and the string is then what the variant holds.
  ASSERT_TRUE(std::holds_alternative<TypedName>(read)) << std::get<std::string>(read);
  EXPECT_EQ(Utf8(std::get<TypedName>(read).text), GetParam().cp1251_as_utf8);
  EXPECT_EQ(std::get<TypedName>(read).stress, GetParam().stress);
}

// The mark stresses the letter before it, counted from 1. In Анна Мари'я the blank counts too:
// four letters, the blank, and М, а, р, и make 9. For Алёна the stress stays 0, because ReadName
// reports a typed mark and leaves the ё to later steps.
INSTANTIATE_TEST_SUITE_P(NameCli, TypedNames,
                         testing::Values(NameCase{"Plain", "Мария", "Мария", 0},
                                         NameCase{"Acute", "Мари\xCC\x81я", "Мария", 4},
                                         NameCase{"Apostrophe", "Мари'я", "Мария", 4},
                                         NameCase{"SpacingAcute", "Мари\xC2\xB4я", "Мария", 4},
                                         NameCase{"TypographicApostrophe", "А’нна", "Анна", 1},
                                         NameCase{"CapitalVowel", "И'ван", "Иван", 1},
                                         NameCase{"TwoWords", "Анна Мари'я", "Анна Мария", 9},
                                         NameCase{"Yo", "Алёна", "Алёна", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(NameCli, SaysWhyATypedNameIsNone) {
  // Offending characters are named whole, not byte by byte. Zoë is refused for its ë alone: Z and
  // o pass here, and Latin letters are refused only when the name is verified. The last name has
  // 18 letters against a limit of 15.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "не указано имя"},
      {"'Анна", "знак ударения в «'Анна» должен стоять после гласной"},
      {"Мар'ия", "знак ударения в «Мар'ия» должен стоять после гласной"},
      {"Ма'ри'я", "в «Ма'ри'я» два знака ударения"},
      {"Мар😀я", "в «Мар😀я» есть знак «😀», которого нет в кириллице"},
      {"Zoë", "в «Zoë» есть знак «ë», которого нет в кириллице"},
      {"Аполлинариядлинная", "имя «Аполлинариядлинная» длиннее 15 знаков"},
  };
  for (const auto& [typed, message] : cases) {
    const auto read = ReadName(typed);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << typed;
    EXPECT_EQ(std::get<std::string>(read), message);
  }
}

TEST(NameCli, TheStressIsTheLettersThenTheOneTypedThenTheDictionarys) {
  // words is taken by value so that the command can be put in front. A failed command has no
  // stress key and gives -1, which matches no letter.
  const auto stress_of = [](std::vector<std::string> words) {
    words.insert(words.begin(), "score");
    Json json = JsonOf(words);
    return json.contains("stress") ? json["stress"].get<int>() : -1;
  };
  EXPECT_EQ(stress_of({"Мария"}), 4);   // the dictionary's
  EXPECT_EQ(stress_of({"Ма'рия"}), 2);  // typed, over the dictionary's
  EXPECT_EQ(stress_of({"Мария", "--stress", "2"}), 2);
  EXPECT_EQ(stress_of({"Глеб"}), 3);      // one vowel
  EXPECT_EQ(stress_of({"Ёла"}), 1);       // a capital Ё
  EXPECT_EQ(stress_of({"Зурабий'"}), 7);  // й, a vowel to the letter rules

  // Several vowels, no ё, no mark and no record leave nothing to go by, so the command asks for
  // the stress instead of guessing.
  EXPECT_EQ(FailureOf({"score", "Зурабий"}),
            "в имени «Зурабий» нужно указать ударение: знаком ударения после гласной (Мари́я), "
            "апострофом (Мари'я) или номером буквы (--stress 4)");
  EXPECT_EQ(FailureOf({"score", "Мария", "--stress", "1"}),
            "«Мария», 1-я буква: Ударение может падать только на гласный звук !");
  // A number past the last of the five letters is refused with the same message as a consonant.
  EXPECT_EQ(FailureOf({"score", "Мария", "--stress", "9"}),
            "«Мария», 9-я буква: Ударение может падать только на гласный звук !");
  // Letters that settle the stress beat --stress, and a number that contradicts them is an error
  // rather than being ignored.
  EXPECT_EQ(FailureOf({"score", "Пётр", "--stress", "1"}),
            "в имени «Пётр» ударение определяют его буквы: оно на 2-й букве, «ё»");
  // The mark says 4 and the option 2, and neither takes precedence.
  EXPECT_EQ(FailureOf({"score", "Мари'я", "--stress", "2"}),
            "ударение в «Мария» указано дважды, и по-разному");
  // 0 stands for an unknown stress in the cores, but it cannot be typed to mean that.
  EXPECT_EQ(FailureOf({"score", "Мария", "--stress", "0"}),
            "--stress 0: номер ударной буквы — число от 1 до 15");
  // The name after --compare goes through the same stress rules as the first.
  EXPECT_EQ(FailureOf({"profile", "Анна", "--compare", "Зурабий"}),
            "в имени «Зурабий» нужно указать ударение: знаком ударения после гласной (Мари́я), "
            "апострофом (Мари'я) или номером буквы (--stress 4)");
}

TEST(NameCli, SaysWhyACommandCannotBeDone) {
  // Мариан is a readable name without a record, while Я has a right letter but is too short to be
  // accepted. search refuses a scale number that score accepts, because it looks for names on one
  // side of a scale and a number names no side.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "не указана команда: meaning, number, score, profile, search или whole"},
      {{"wholename", "Анна"},
       "неизвестная команда «wholename»: meaning, number, score, profile, search или whole"},
      {{"meaning"}, "не указано имя"},
      {{"meaning", "Мариан"}, "имени «Мариан» нет в справочнике"},
      {{"meaning", "Анна", "Мария"},
       "лишнее слово «Мария»: имя из нескольких слов берут в кавычки"},
      {{"meaning", "Анна", "--scale", "1"}, "meaning: неизвестный параметр --scale"},
      {{"number", "Я"}, "Я: Имя введено с ошибками."},
      {{"number", "Ан2а"}, "Ан2а: Использование в имени цифр не допускается"},
      {{"score", "Anna"}, "Anna: " + Utf8(*NameVerification(Cp("Anna"), 4).warning)},
      {{"score", "Мария", "--scale", "26"},
       "нет такой шкалы: «26»; шкала — это номер от 1 до 25, слово шкалы («Хороший») или вся "
       "шкала"},
      {{"search", "--origin", "(марс.)"},
       "нет такого происхождения: «(марс.)»; происхождение пишут как в справочнике, «(греч.)», "
       "или словом, «греческое»"},
      {{"search", "--scale", "1"},
       "нет такого слова шкалы: «1»; имена ищут по одному из двух слов шкалы, например "
       "«Хороший»"},
      {{"search", "--list", "women"}, "--list women: списки — female, male или both"},
  };
  for (const auto& [words, message] : cases) EXPECT_EQ(FailureOf(words), message);
}

TEST(NameCli, MeaningIsTheRecordAsTheTabShowsIt) {
  // The name is typed in small letters and without its trailing blank, and the answer keeps the
  // stored form, blank included. Unused lines of a record are single blanks, not empty texts.
  Json gracia = JsonOf({"meaning", "грация"});
  EXPECT_EQ(gracia, Json::parse(R"j({"schema": "onomel-cli/1", "command": "meaning",
      "name": "Грация ", "list": "female", "record": 111,
      "lines": ["(лат.)", "совершенная,", "прелестная", " ", " "]})j"));
  // meaning does not follow the reference to Иосиф: it prints the record as stored, the name and
  // then its five lines.
  const MainRun text = RunMain({"meaning", "Осип"});
  EXPECT_EQ(text.code, kit::cli::kDone);
  EXPECT_EQ(text.out, "Осип\nсм. Иосиф\n \n \n \n \n");
}

TEST(NameCli, NumberKeepsTheWarningsOfTheSum) {
  // The hyphen only warns, and the command still gives a number. The capital goes to the first
  // letter of the whole text, not to that of each part.
  Json json = JsonOf({"number", "анна-мария"});
  EXPECT_EQ(json["name"], "Анна-мария");
  EXPECT_EQ(json["number"], 7);
  EXPECT_EQ(json["warnings"],
            Json::array({"- - Недопустимый символ Это повлияет на правильность вычислений"}));
  // 11 and 22 are kept and not reduced further to 2 and 4.
  EXPECT_EQ(JsonOf({"number", "Ангелина"})["number"], 11);
  EXPECT_EQ(JsonOf({"number", "Жанна"})["number"], 22);
}

TEST(NameCli, ProfileComparesTwoNames) {
  Json json = JsonOf({"profile", "Мария", "--compare", "А'нна"});
  // The expected scores are made from the small-letter words with their stresses: 4 from the
  // dictionary for Мария, 1 from the typed mark for Анна.
  const ScaleScores maria = ScoreAllScales(Cp("мария"), 4).value();
  const ScaleScores anna = ScoreAllScales(Cp("анна"), 1).value();
  const Json& comparison = json["comparison"];
  EXPECT_EQ(comparison["name"], "Анна");
  EXPECT_EQ(comparison["stressed"], "А́нна");
  EXPECT_EQ(comparison["scales"][1]["score"], anna[1]);
  EXPECT_EQ(comparison["summary"], Utf8(SummaryLine(Cp("Анна"), anna)));
  // OppositeScales counts scales from 0 and the JSON from 1.
  Json opposite = Json::array();
  for (const int scale : OppositeScales(maria, anna)) opposite.push_back(scale + 1);
  EXPECT_EQ(comparison["opposite_scales"], opposite);
  EXPECT_EQ(comparison["opposite"], Utf8(OppositeScalesLine(maria, anna)));
  // The note comes last, after the comparison.
  EXPECT_EQ(std::prev(json.end()).key(), "note");
}

TEST(NameCli, SearchFindsByMeaningOriginSoundAndList) {
  Json love = JsonOf({"search", "любовь", "--origin", "(греч.)"});
  // The same search put to the index directly: the JSON must list its hits, in the same order.
  SearchQuery query;
  query.meaning = Cp("любовь");
  query.origins = {Cp("(греч.)")};
  const std::vector<SearchHit> hits = Book().Index().Search(query);
  ASSERT_EQ(love["count"], hits.size());
  ASSERT_EQ(love["names"].size(), hits.size());
  // Guards the checks that follow: an empty result on both sides would let the loop pass.
  ASSERT_GT(hits.size(), 3u);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(love["names"][i]["record"], hits[i].record);
    EXPECT_EQ(love["names"][i]["list"], hits[i].female ? "female" : "male");
  }
  EXPECT_EQ(love["names"][0]["name"], "Афродита");
  EXPECT_EQ(love["names"][0]["phrases"], Json::array({"имя богини любви"}));
  // An origin in words finds what its mark finds.
  EXPECT_EQ(JsonOf({"search", "любовь", "--origin", "Греческое"})["names"], love["names"]);

  // хороший is the left word of scale 1, so every name found must score on the left in scores[0].
  // The score is worked out again from the record's own stress.
  Json light = JsonOf({"search", "свет", "--scale", "хороший", "--list", "female"});
  for (const Json& name : light["names"]) {
    EXPECT_EQ(name["list"], "female");
    // The view points into the temporary made by LowCaseRus, which lasts until this statement
    // ends.
    const ScaleScores scores =
        ScoreAllScales(LowCaseRus(Cp(name["name"].get<std::string>())).view(),
                       Book().Tables().FemaleNames.Record(name["record"])->Stress)
            .value();
    EXPECT_EQ(SideOfScore(scores[0]), Side::Left) << name["name"];
  }
  // свет is not itself a word of this phrase but shares its root with рассвет, and match says so;
  // a hit on the word itself is marked exact.
  EXPECT_EQ(light["names"][1], Json::parse(R"j({"name": "Альба", "list": "female", "record": 25,
      "match": "same_root", "phrases": ["рассвет, заря"]})j"));
  // Without words the first phrase of a meaning.
  Json slavic = JsonOf({"search", "--origin", "(слав.)", "--list", "male"});
  // Keeps the loop below from passing on an empty list.
  EXPECT_GT(slavic["count"].get<int>(), 5);
  for (const Json& name : slavic["names"]) EXPECT_EQ(name["phrases"].size(), 1u) << name["name"];
}

// A batch's CSV record holds the values of its JSON line in their order, whichever way the
// command writes them.
TEST(NameCli, CsvRecordIsTheJsonValuesInTheirOrder) {
  const std::string batch =
      "profile,Мария,--compare,А'нна\n"
      "profile,Глеб\n"
      "score,Анна,--scale,3\n"
      "meaning,Анна\n"
      "number,анна-мария\n"
      "whole,Анна,--father,Юрий,--surname,Ивано'ва\n";
  const std::vector<std::string> json =
      Lines(RunMain({"--batch", "-", "--format", "json"}, batch).out);
  const std::vector<std::string> csv =
      Lines(RunMain({"--batch", "-", "--format", "csv"}, batch).out);
  ASSERT_EQ(json.size(), 6u);
  // Holds only while no CSV field contains a line break, since Lines would split the record there.
  ASSERT_EQ(csv.size(), 6u);
  for (std::size_t i = 0; i < json.size(); ++i) {
    Json values = Json::parse(json[i]);
    // A line that failed has an error in place of its values, and the comparison would then say
    // nothing about them.
    ASSERT_FALSE(values.contains("error")) << json[i];
    // The CSV record has no schema field, and its line number is written first, before the ok, so
    // both keys go and the rest keeps its order.
    values.erase("schema");
    values.erase("line");
    std::string expected;
    kit::cli::CsvRecordWriter record(expected);
    record.Field(std::to_string(i + 1));
    record.Field("ok");
    kit::cli::AppendCsvValues(record, values);
    EXPECT_EQ(csv[i], expected);
  }
}

TEST(NameCli, EveryPoleWordNamesOneScale) {
  std::vector<std::string> words;
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const PoleWords poles = PoleWordsOfScale(scale);
    // Each of the two words of a scale must select that scale when typed alone.
    for (const std::string& word : {poles.left, poles.right}) {
      Json json = JsonOf({"score", "Анна", "--scale", Utf8(word)});
      EXPECT_EQ(json["scale"], scale + 1) << Utf8(word);
      words.push_back(NormalisedWord(word));
    }
  }
  // Sorting puts equal words side by side, where adjacent_find looks. None may be found, because a
  // word shared by two scales could select only one of them.
  std::sort(words.begin(), words.end());
  EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
}

TEST(NameCli, ABadCommandLineIsUsageAndDoesNothing) {
  // These faults lie in the command line itself, so they end with kBadUsage, write nothing to the
  // output and point to --help. A command that is well formed but cannot be answered ends with
  // kSomeFailed instead.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "не указана команда: meaning, number, score, profile, search или whole"},
      {{"--colour", "meaning", "Анна"}, "неизвестный параметр --colour"},
      {{"--format", "yaml", "meaning", "Анна"}, "неизвестный формат «yaml»: text, json или csv"},
      {{"--batch", "-", "meaning", "Анна"},
       "с --batch команды читаются из файла, а не из командной строки"},
      {{"--batch"}, "после --batch нужно значение"},
      {{"meaning", "\xC0\xED\xED\xE0"}, "аргумент 2: текст не в кодировке UTF-8"},
  };
  for (const auto& [arguments, message] : cases) {
    const MainRun run = RunMain(arguments);
    EXPECT_EQ(run.code, kit::cli::kBadUsage) << message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "onomel-cli: " + message + "\nПодробнее: onomel-cli --help\n");
  }
  // --help is answered although meaning lacks its name: the rest of the line is not judged.
  const MainRun help = RunMain({"--help", "meaning"});
  EXPECT_EQ(help.code, kit::cli::kDone);
  EXPECT_TRUE(
      help.out.starts_with("Использование:\n  onomel-cli [--format text|json|csv] КОМАНДА"));
  EXPECT_TRUE(RunMain({"--version"}).out.starts_with("onomel-cli 3.0.2.0 — Ономель"));
}

TEST(NameCli, OneCommandEndsWithItsCode) {
  const MainRun score = RunMain({"score", "Мари'я"});
  EXPECT_EQ(score.code, kit::cli::kDone);
  EXPECT_EQ(score.out,
            "Мари́я — Хороший - Плохой\nОценка: 2.106\nПреобладание признака \"Хороший \"\n");
  // In JSON a failure is written twice: as an object for the reader of the output and as a message
  // on the error stream.
  const MainRun unknown = RunMain({"--format", "json", "meaning", "Мариан"});
  EXPECT_EQ(unknown.code, kit::cli::kSomeFailed);
  EXPECT_EQ(Json::parse(unknown.out)["error"], "имени «Мариан» нет в справочнике");
  EXPECT_EQ(unknown.err, "onomel-cli: имени «Мариан» нет в справочнике\n");
}

// A batch with a line of each kind that cannot be done: every other line is done, in its place.
TEST(NameCli, BatchGoesOnPastEveryKindOfBadLine) {
  const std::string input =
      "meaning,Мария\n"
      "\n"
      "meaning," +
      std::string(5000, 'a') +
      "\n"
      "meaning,\xCC\xE0\xF0\xE8\xFF\n"
      "number,Ан2а\n"
      "score;Мари́я;--scale;1\n"
      "score,Зурабий\n"
      "frobnicate\n"
      "\"profile\",\"Анна\",\"--compare\",\"Мария\"\n"
      "search,свет,--scale,Хороший,,\n";
  const MainRun run = RunMain({"--batch", "-"}, input);
  EXPECT_EQ(run.code, kit::cli::kSomeFailed);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_TRUE(lines[0].starts_with("1,ok,meaning,Мария,female,220,(др.-евр.),"));
  EXPECT_EQ(lines[1], "2,error,пустая строка");
  EXPECT_EQ(lines[2], "3,error,строка длиннее 4096 байт");
  EXPECT_EQ(lines[3], "4,error,текст не в кодировке UTF-8");
  EXPECT_EQ(lines[4], "5,error,Ан2а: Использование в имени цифр не допускается");
  // The verdict holds quotes itself, so its field is quoted and they are doubled.
  EXPECT_EQ(lines[5],
            "6,ok,score,Мария,Мари́я,4,1,Хороший - Плохой,2106,Оценка: 2.106,"
            "\"Преобладание признака \"\"Хороший \"\"\",left");
  EXPECT_TRUE(lines[6].starts_with("7,error,\"в имени «Зурабий» нужно указать ударение"));
  EXPECT_EQ(lines[7],
            "8,error,\"неизвестная команда «frobnicate»: meaning, number, score, "
            "profile, search или whole\"");
  EXPECT_TRUE(
      lines[8].starts_with("9,ok,profile,Анна,А́нна,1,1,Хороший - Плохой,1684,1.684,"
                           "хорошее,left,2,"));
  EXPECT_TRUE(lines[9].starts_with("10,ok,search,9,Аэлита,female,54,exact,"));
  // Only the six failures go to the error stream, with the number of their input line.
  EXPECT_EQ(Lines(run.err).size(), 6u);
  EXPECT_EQ(Lines(run.err)[0], "onomel-cli: строка 2: пустая строка");
}

// A word of a whole name as the cores take it, written in small letters in UTF-8.
NameWord Word(WordRole role, std::string_view utf8, std::uint8_t stress) {
  return MakeNameWord(role, Cp(utf8), stress);
}

std::string RoleOf(WordRole role) {
  // Any role but the two named here counts as the surname, so a new role needs its own branch.
  return role == WordRole::FirstName    ? "first_name"
         : role == WordRole::Patronymic ? "patronymic"
                                        : "surname";
}

std::string KindOf(JunctionNoteKind kind) {
  // There is no default label, so a compiler can warn when a new kind has no name here; the mark
  // returned at the end equals none of the names above.
  switch (kind) {
    case JunctionNoteKind::Clean:
      return "clean";
    case JunctionNoteKind::VowelsMeet:
      return "vowels_meet";
    case JunctionNoteKind::SameSound:
      return "same_sound";
    case JunctionNoteKind::Consonants:
      return "consonants";
    case JunctionNoteKind::SameStress:
      return "same_stress";
    case JunctionNoteKind::LongWords:
      return "long_words";
  }
  return "?";
}

// Whether the JSON of a whole name on all scales says what the cores say of its words, key by
// key: each word's stress, number and scores alone, the whole name's scores, summary and number,
// and the notes of each junction. The first difference is reported.
testing::AssertionResult WholeSaysWhatTheCoresSay(const Json& json,
                                                  const std::vector<NameWord>& words,
                                                  std::string_view name_cp1251) {
  // A failure carries the whole JSON, so that the difference can be looked up without another run.
  const auto differs = [&json](std::string_view what) {
    return testing::AssertionFailure() << what << " differs in " << json.dump();
  };
  if (json["schema"] != "onomel-cli/1" || json["command"] != "whole") return differs("command");
  if (json["name"] != Utf8(name_cp1251)) return differs("name");
  if (json["words"].size() != words.size()) return differs("words");
  // Checks what the rows of a word and of the whole name share. A word's rows carry no scale name,
  // so that is compared only for the whole name.
  const auto same_row = [](const Json& row, int scale, int score) {
    return row["scale"] == scale + 1 && row["score"] == score &&
           row["score_text"] == Utf8(ScoreText(score)) &&
           row["verdict"] == Utf8(ShortVerdict(scale, score)) &&
           row["pole"] == (SideOfScore(score) == Side::Left    ? "left"
                           : SideOfScore(score) == Side::Right ? "right"
                                                               : "neutral");
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Json& word = json["words"][i];
    if (word["role"] != RoleOf(words[i].role) || word["stress"] != words[i].stress) {
      return differs("a word's role or stress");
    }
    // A word's number is made in three steps: the letters it is read by, their sum, and the
    // reduction of that sum.
    if (word["number"] != ReduceNameNumber(SumLetterValues(LettersRead(words[i])).sum)) {
      return differs("a word's number");
    }
    if (word["scales"].size() != static_cast<std::size_t>(kScaleCount)) return differs("scales");
    for (int scale = 0; scale < kScaleCount; ++scale) {
      if (!same_row(word["scales"][static_cast<std::size_t>(scale)], scale,
                    ScoreWordAlone(words[i], scale).value())) {
        return differs("a word's score on scale " + std::to_string(scale + 1));
      }
    }
  }
  ScaleScores whole{};
  if (json["scales"].size() != static_cast<std::size_t>(kScaleCount)) return differs("scales");
  for (int scale = 0; scale < kScaleCount; ++scale) {
    // Kept for each scale, because the summary below is worked out from all of them.
    whole[scale] = ScoreWholeName(words, scale).value();
    const Json& row = json["scales"][static_cast<std::size_t>(scale)];
    if (!same_row(row, scale, whole[scale]) || row["name"] != Utf8(ScaleName(scale))) {
      return differs("the whole name's score on scale " + std::to_string(scale + 1));
    }
  }
  if (json["summary"] != Utf8(SummaryLine(name_cp1251, whole))) return differs("summary");
  const WholeNameNumber number = NumberOfWholeName(words);
  // Compared as one object, so a missing or additional key fails as well.
  if (json["number"] != Json{{"sum", number.sum},
                             {"number", number.number},
                             {"reading", Utf8(number.reading.text)},
                             {"uncounted", Utf8(number.invalid_characters)}}) {
    return differs("number");
  }
  const std::vector<Junction> junctions = JunctionsOfWholeName(words);
  if (json["junctions"].size() != junctions.size()) return differs("junctions");
  for (std::size_t i = 0; i < junctions.size(); ++i) {
    const Json& junction = json["junctions"][i];
    if (junction["before"] != RoleOf(junctions[i].before) ||
        junction["after"] != RoleOf(junctions[i].after) ||
        junction["notes"].size() != junctions[i].notes.size()) {
      return differs("junction " + std::to_string(i + 1));
    }
    for (std::size_t n = 0; n < junctions[i].notes.size(); ++n) {
      if (junction["notes"][n]["kind"] != KindOf(junctions[i].notes[n].kind) ||
          junction["notes"][n]["text"] != Utf8(junctions[i].notes[n].text)) {
        return differs("a note of junction " + std::to_string(i + 1));
      }
    }
  }
  if (json["note"] != Utf8(ProfileNote())) return differs("note");
  return testing::AssertionSuccess();
}

Json FormsOf(const std::vector<Patronymic>& forms) {
  Json json = Json::array();
  for (const Patronymic& form : forms) {
    // CP1251 has one byte for a letter, so cutting after stress bytes cuts after the stressed
    // letter, and the combining acute goes there: with 5, Серге, the mark, then евна. The stress
    // must not exceed the word's length, or substr throws.
    json.push_back({{"word", Utf8(form.word)},
                    {"stressed", Utf8(form.word.substr(0, form.stress)) + "\xCC\x81" +
                                     Utf8(form.word.substr(form.stress))},
                    {"stress", form.stress},
                    {"second_stress", form.second_stress}});
  }
  return json;
}

// Every male name of the dictionary as the father of Анна Ивано́ва and of Глеб Ивано́в: the
// patronymics the JSON lists are the core's, the one in the name is the first of the first name's
// list, and every score, number and note is what the cores say of the three words.
TEST(NameCliWhole, EveryMaleNameAsTheFatherOfADaughterAndASonIsWhatTheCoresSay) {
  const NameTable& males = Book().Tables().MaleNames;
  for (int number = 1; number <= males.Size(); ++number) {
    const std::string father(FirstWordOfName(males.Record(number)->Name.view()));
    SCOPED_TRACE(Utf8(father));
    // A father's name is found as its first record in the male list.
    const NameRecord* record = males.Record(number);
    // If male records share a first word, the command answers from the first of them. The search
    // therefore goes up from record 1 and stops at the first match, so that the expected forms and
    // stress come from the same record.
    for (int earlier = 1; earlier < number; ++earlier) {
      if (FirstWordOfName(males.Record(earlier)->Name.view()) == father) {
        record = males.Record(earlier);
        break;
      }
    }
    const Patronymics forms = PatronymicsOf(*record);
    ASSERT_FALSE(forms.male.empty());
    for (const bool daughter : {true, false}) {
      // The first name's list decides between the female and male forms. The surname needs its
      // typed mark, since its letters, with several vowels and no ё, do not settle the stress.
      const Json json = JsonOf({"whole", daughter ? "Анна" : "Глеб", "--father", Utf8(father),
                                "--surname", daughter ? "Ивано'ва" : "Ивано'в"});
      ASSERT_EQ(json["list"], daughter ? "female" : "male") << json.dump();
      ASSERT_EQ(json["father"]["name"], Utf8(father));
      ASSERT_EQ(json["father"]["stress"], record->Stress);
      ASSERT_EQ(json["father"]["male"], FormsOf(forms.male));
      ASSERT_EQ(json["father"]["female"], FormsOf(forms.female));
      const Patronymic& patronymic = daughter ? forms.female[0] : forms.male[0];
      // The expected words with their stresses: анна 1, глеб 3, and the fifth letter of иванов and
      // иванова. The patronymic keeps the capital that its form comes with.
      const std::vector<NameWord> words = {
          daughter ? Word(WordRole::FirstName, "анна", 1) : Word(WordRole::FirstName, "глеб", 3),
          MakeNameWord(WordRole::Patronymic, patronymic.word, patronymic.stress),
          daughter ? Word(WordRole::Surname, "иванова", 5) : Word(WordRole::Surname, "иванов", 5)};
      ASSERT_TRUE(WholeSaysWhatTheCoresSay(json, words,
                                           Cp(daughter ? "Анна " : "Глеб ") + patronymic.word +
                                               Cp(daughter ? " Иванова" : " Иванов")));
    }
  }
}

TEST(NameCliWhole, AFirstNameAloneInAWholeNameScoresAsItsProfile) {
  // The patronymic carries no mark: its stress comes from the father's name in the dictionary.
  // Only the first word is compared, since a word's own scores must not change with the words
  // beside it.
  const Json json = JsonOf({"whole", "Мария Ивановна"});
  const ScaleScores maria = ScoreAllScales(Cp("мария"), 4).value();
  for (int scale = 0; scale < kScaleCount; ++scale) {
    EXPECT_EQ(json["words"][0]["scales"][static_cast<std::size_t>(scale)]["score"], maria[scale]);
  }
  EXPECT_EQ(json["words"][0]["number"], 2);  // as «number Мария»
}

// The words may come one by one or as one text; a patronymic typed is taken as it is, stressed
// as the dictionary's father's name forms it; the same whole name comes from the father's name.
TEST(NameCliWhole, WordsTypedOrFormedFromTheFatherAreTheSameWholeName) {
  // One quoted text, read as three words; the variants below must give the same JSON to the last
  // key.
  Json typed = JsonOf({"whole", "Анна Сергеевна Ивано'ва"});
  EXPECT_EQ(typed, JsonOf({"whole", "Анна", "Сергеевна", "Ивано́ва"}));
  // Small letters and an option in place of the mark change nothing: the words come back with
  // capitals.
  EXPECT_EQ(typed, JsonOf({"whole", "анна", "сергеевна", "--surname", "иванова", "--surname-stress",
                           "5"}));
  EXPECT_EQ(typed["stressed"], "А́нна Серге́евна Ивано́ва");
  // A typed patronymic gives no father key, which is why that key is erased from formed before the
  // two are compared.
  EXPECT_FALSE(typed.contains("father"));
  Json formed = JsonOf({"whole", "Анна", "--father", "Сергей", "--surname", "Ивано'ва"});
  EXPECT_EQ(formed["father"]["female"],
            Json::parse(R"j([{"word": "Сергеевна", "stressed": "Серге́евна", "stress": 5,
                                "second_stress": 0}])j"));
  formed.erase("father");
  EXPECT_EQ(formed, typed);

  EXPECT_EQ(JsonOf({"whole", "Анна Ильинична"})["words"][1]["stress"], 4);
  EXPECT_EQ(JsonOf({"whole", "Глеб Львович"})["words"][1]["stressed"], "Льво́вич");
  // Зураб is not in the dictionary, so this patronymic needs its own mark.
  EXPECT_EQ(JsonOf({"whole", "Анна Зура'бовна"})["words"][1]["stress"], 4);
  EXPECT_EQ(JsonOf({"whole", "Анна Серге'евна"})["words"][1]["stress"], 5);
  // Both forms in use, the common one in the name.
  Json yuri = JsonOf({"whole", "Анна", "--father", "Юрий"});
  EXPECT_EQ(yuri["name"], "Анна Юрьевна");
  // Index 0 is the form used in the name; the further form is only listed.
  EXPECT_EQ(yuri["father"]["female"][1]["word"], "Юриевна");
  EXPECT_EQ(yuri["father"]["male"][0]["stressed"], "Ю́рьевич");
  // A father's name the dictionary lacks takes the stress typed with it.
  EXPECT_EQ(JsonOf({"whole", "Глеб", "--father", "Зура'б"})["name"], "Глеб Зурабович");
  EXPECT_EQ(JsonOf({"whole", "Глеб", "--father", "зураб", "--father-stress", "4"})["stressed"],
            "Гле́б Зура́бович");
  // A first name the dictionary lacks takes its list from --list.
  EXPECT_EQ(JsonOf({"whole", "Зоря'на", "--father", "Иван", "--list", "female"})["name"],
            "Зоряна Ивановна");
  // --list overrides the dictionary: Анна is in the female list, yet male gives her the male
  // patronymic.
  EXPECT_EQ(JsonOf({"whole", "Анна", "--father", "Иван", "--list", "male"})["name"],
            "Анна Иванович");
  // The letters settle a surname's stress: one vowel, or ё.
  EXPECT_EQ(JsonOf({"whole", "Анна Ивановна Ким"})["words"][2]["stress"], 2);
  EXPECT_EQ(JsonOf({"whole", "Анна Ивановна Королёва"})["words"][2]["stress"], 6);
  // A double surname, its hyphen counted for nothing in the number.
  Json twice = JsonOf({"whole", "Анна", "Ивановна", "Римская-Корса'кова"});
  EXPECT_EQ(twice["words"][2]["word"], "Римская-Корсакова");
  EXPECT_EQ(twice["number"]["uncounted"], "-");
}

TEST(NameCliWhole, OneScaleIsTheWholeNamesAndEachWordsOnIt) {
  // With --scale each list of scales holds a single row, at index 0 whatever the scale's number.
  const Json json = JsonOf({"whole", "Анна Сергеевна Ивано'ва", "--scale", "Хороший"});
  EXPECT_EQ(json["scales"], Json::parse(R"j([{"scale": 1, "name": "Хороший - Плохой",
      "score": 2726, "score_text": "2.726", "verdict": "нейтральное", "pole": "neutral"}])j"));
  EXPECT_EQ(json["words"][0]["scales"], Json::parse(R"j([{"scale": 1, "score": 1684,
      "score_text": "1.684", "verdict": "хорошее", "pole": "left"}])j"));
  // The summary is worked out from all scales, so a single scale has none.
  EXPECT_FALSE(json.contains("summary"));
  // Index 1 is the second junction. Сергеевна ends in а and Иванова begins with И, and both have
  // four vowels, hence the two notes.
  EXPECT_EQ(json["junctions"][1],
            Json::parse(R"j({"before": "patronymic", "after": "surname", "notes": [
      {"kind": "vowels_meet", "text": "На стыке отчества и фамилии встречаются две гласные: «а И»."},
      {"kind": "long_words",
       "text": "В отчестве четыре слога, в фамилии четыре слога: оба слова длинные."}]})j"));

  const MainRun text = RunMain({"whole", "Анна Сергеевна Ивано'ва", "--scale", "1"});
  EXPECT_EQ(text.code, kit::cli::kDone);
  // 2.726 is not the mean of the three words, which would be 2.344: the whole name gets a score of
  // its own. The numbers do agree: 5 + 6 + 22 = 33, and 3 + 3 = 6. The first junction has nothing
  // to report but still gets a line.
  EXPECT_EQ(text.out,
            "Имя, отчество и фамилия: А́нна Серге́евна Ивано́ва\n"
            "Хороший - Плохой: 2.726, нейтральное (А́нна 1.684, Серге́евна 3.299, Ивано́ва "
            "2.048)\n"
            "Число имени: 6 (А́нна — 5, Серге́евна — 6, Ивано́ва — 22)\n" +
                Utf8(ReadingOfNameNumber(6)->text) +
                "\n"
                "На стыке имени и отчества ничего не сталкивается.\n"
                "На стыке отчества и фамилии встречаются две гласные: «а И».\n"
                "В отчестве четыре слога, в фамилии четыре слога: оба слова длинные.\n"
                "Профиль описывает звучание имени, а не человека, который его носит.\n");
  // Without a surname the heading names two parts. For a son the male forms come first, the one in
  // use before the further one, and the female ones follow in brackets.
  const MainRun formed = RunMain({"whole", "Глеб", "--father", "Юрий", "--scale", "1"});
  EXPECT_TRUE(
      formed.out.starts_with("Имя и отчество: Гле́б Ю́рьевич\n"
                             "Отчество от имени отца Ю́рий: Ю́рьевич, также Ю́риевич "
                             "(женское — Ю́рьевна, также Ю́риевна)\n"))
      << formed.out;
}

TEST(NameCliWhole, SaysWhyAWholeNameCannotBe) {
  const std::string stress_of_patronymic =
      ": знаком ударения после гласной (Серге́евна), апострофом (Серге'евна) или номером "
      "буквы (--patronymic-stress 5)";
  // An option with nothing to apply to is refused, not ignored: --surname-stress without a
  // surname, --father-stress without --father. With --father the second word is the surname, so
  // Петро'ва is the extra one. The limits differ: 15 letters for a first name, father's name or
  // patronymic and 30 for a surname, and Константинопольская-Петропавловская has 35 with its
  // hyphen.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"whole"}, "не указано имя"},
      {{"whole", "  "}, "не указано имя"},
      {{"whole", "Анна"},
       "не указано отчество: его пишут вторым словом (Анна Сергеевна) или дают имя отца "
       "(--father Сергей)"},
      {{"whole", "Анна Сергеевна Иванова Петрова"},
       "лишнее слово «Петрова»: в имени не больше трёх слов — имя, отчество и фамилия"},
      {{"whole", "Анна", "Ивано'ва", "Петро'ва", "--father", "Сергей"},
       "лишнее слово «Петро'ва»: в имени не больше трёх слов — имя, отчество и фамилия; с "
       "--father отчество не пишут"},
      {{"whole", "Анна Сергеевна", "--father", "Сергей"},
       "отчество указано дважды: словом «Сергеевна» и именем отца (--father); с --father вторым "
       "словом пишут фамилию"},
      {{"whole", "Анна Сергеевна", "--scale", "26"},
       "нет такой шкалы: «26»; шкала — это номер от 1 до 25, слово шкалы («Хороший») или вся "
       "шкала"},
      {{"whole", "Анна Сергеевна", "--list", "both"},
       "--list both: имя — из списка female или male"},
      {{"whole", "Анна Сергеевна", "--surname-stress", "2"}, "--surname-stress без фамилии"},
      {{"whole", "Анна", "--father", "Сергей", "--patronymic-stress", "5"},
       "--patronymic-stress с --father: ударение отчества даёт имя отца"},
      {{"whole", "Анна Сергеевна", "--father-stress", "5"}, "--father-stress без --father"},
      {{"whole", "Анна Сергеевна", "--colour", "red"}, "whole: неизвестный параметр --colour"},
      // The first name as every command reads it.
      {{"whole", "Ан2а Сергеевна"}, "Ан2а: Использование в имени цифр не допускается"},
      {{"whole", "Зурабий Сергеевич"},
       "в имени «Зурабий» нужно указать ударение: знаком ударения после гласной (Мари́я), "
       "апострофом (Мари'я) или номером буквы (--stress 4)"},
      {{"whole", "Зоря'на", "--father", "Иван"},
       "имени «Зоряна» нет в справочнике, и отчество не выбрать: укажите, женское это имя или "
       "мужское (--list female или --list male)"},
      // The father's name.
      {{"whole", "Анна", "--father", "Ив4н"},
       "имя отца «Ив4н»: Использование в имени цифр не "
       "допускается"},
      {{"whole", "Анна", "--father", "Ivan"},
       "имя отца «Ivan»: Использование в имени латинских букв не допускается"},
      {{"whole", "Анна", "--father", "Иван-Петр"},
       "имя отца «Иван-Петр»: В имени могут быть только русские буквы."},
      {{"whole", "Анна", "--father", "Ьян"},
       "имя отца «Ьян»: От такого имени отчество не "
       "образуется."},
      {{"whole", "Анна", "--father", "Апполинарийдлинный"},
       "имя отца «Апполинарийдлинный» длиннее 15 знаков"},
      {{"whole", "Анна", "--father", "Зураб"},
       "в имени отца «Зураб» нужно указать ударение: знаком ударения после гласной (Серге́й), "
       "апострофом (Серге'й) или номером буквы (--father-stress 5)"},
      {{"whole", "Анна", "--father", "Сергей", "--father-stress", "3"},
       "«Сергей», 3-я буква: Ударение может падать только на гласный звук !"},
      {{"whole", "Анна", "--father", "Пётр", "--father-stress", "1"},
       "в имени отца «Пётр» ударение определяют его буквы: оно на 2-й букве, «ё»"},
      {{"whole", "Анна", "--father", "Серге'й", "--father-stress", "2"},
       "ударение в «Сергей» указано дважды, и по-разному"},
      {{"whole", "Анна", "--father", "Сергей", "--father-stress", "16"},
       "--father-stress 16: номер ударной буквы — число от 1 до 15"},
      // A patronymic typed.
      {{"whole", "Анна Зурабовна"},
       "в отчестве «Зурабовна» нужно указать ударение" + stress_of_patronymic},
      {{"whole", "Анна Сер3еевна"},
       "в отчестве «Сер3еевна» есть знак «3»: отчество пишут русскими буквами"},
      {{"whole", "Анна Sergeevna"},
       "в отчестве «Sergeevna» есть знак «S»: отчество пишут русскими буквами"},
      {{"whole", "Анна Срг"}, "в отчестве «Срг» нет ни одной гласной"},
      {{"whole", "Анна Сергеевна😀"}, "в «Сергеевна😀» есть знак «😀», которого нет в кириллице"},
      {{"whole", "Анна Сергеевнаааааааа"}, "отчество «Сергеевнаааааааа» длиннее 15 знаков"},
      {{"whole", "Анна Сергеевна", "--patronymic-stress", "3"},
       "«Сергеевна», 3-я буква: Ударение может падать только на гласный звук !"},
      // A surname.
      {{"whole", "Анна Сергеевна Иванова"},
       "в фамилии «Иванова» нужно указать ударение: знаком ударения после гласной (Ивано́ва), "
       "апострофом (Ивано'ва) или номером буквы (--surname-stress 5)"},
      {{"whole", "Анна Сергеевна Ив0нова"},
       "в фамилии «Ив0нова» есть знак «0»: фамилию пишут русскими буквами, двойную — через "
       "дефис"},
      {{"whole", "Анна Сергеевна -Иванова"},
       "дефис в фамилии «-Иванова» должен стоять между её частями"},
      {{"whole", "Анна Сергеевна Римская--Корсакова"},
       "дефис в фамилии «Римская--Корсакова» должен стоять между её частями"},
      {{"whole", "Анна Сергеевна Иванова", "--surname-stress", "31"},
       "--surname-stress 31: номер ударной буквы — число от 1 до 30"},
      {{"whole", "Анна Сергеевна", "--surname", "Константинопольская-Петропавловская"},
       "фамилия «Константинопольская-Петропавловская» длиннее 30 знаков"},
      {{"whole", "Анна Сергеевна", "--surname", ""}, "не указана фамилия"},
  };
  for (const auto& [words, message] : cases) EXPECT_EQ(FailureOf(words), message);
}

// Whole names in a batch: one result a line, a bad one in its place.
TEST(NameCliWhole, BatchAnswersWholeNamesLineByLine) {
  // The second line gives no stress for Иванова and fails; the lines around it are still answered,
  // and the run ends with kSomeFailed.
  const MainRun run = RunMain({"--batch", "-", "--format", "json"},
                              "whole,Анна,--father,Сергей,--surname,Ивано'ва\n"
                              "whole,Анна Сергеевна Иванова\n"
                              "\"whole\",\"Глеб Львович\",\"--scale\",\"2\"\n");
  EXPECT_EQ(run.code, kit::cli::kSomeFailed);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  const Json first = Json::parse(lines[0]);
  EXPECT_EQ(first["line"], 1);
  EXPECT_EQ(first["stressed"], "А́нна Серге́евна Ивано́ва");
  EXPECT_TRUE(Json::parse(lines[1])["error"].get<std::string>().starts_with(
      "в фамилии «Иванова» нужно указать ударение"));
  EXPECT_EQ(Json::parse(lines[2])["scales"][0]["name"], "Большой - Маленький");
  EXPECT_EQ(Lines(run.err).size(), 1u);

  // A batch without --format writes CSV. After the name come its stressed form and the list, then
  // the first word: role, word, stressed word, stress 3, number 7, and its row for scale 1.
  const MainRun csv = RunMain({"--batch", "-"}, "whole,Глеб Львович,--scale,1\n");
  EXPECT_TRUE(
      csv.out.starts_with("1,ok,whole,Глеб Львович,Гле́б Льво́вич,male,first_name,Глеб,"
                          "Гле́б,3,7,1,"))
      << csv.out;
}

}  // namespace
}  // namespace onomel::cli
