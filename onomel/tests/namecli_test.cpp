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
  std::string text;
  kit::cli::AppendOutcome(text, kit::cli::Format::Json, kProgram, std::nullopt,
                          CommandOutcome(words, Book()));
  return Json::parse(text);
}

// The message of a command that cannot be done.
std::string FailureOf(const std::vector<std::string>& words) {
  const auto answer = AnswerCommand(words, Book());
  if (const auto* failure = std::get_if<kit::cli::Failure>(&answer)) return failure->message;
  return "(done)";
}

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
      const ScoreSubject subject = SubjectOfRecord(record);
      const std::string name = Utf8(subject.name);
      SCOPED_TRACE(name);

      Json meaning = JsonOf({"meaning", name});
      ASSERT_EQ(meaning["schema"], "onomel-cli/1");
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
      EXPECT_EQ(name_number["warnings"], Json::array());

      const ScaleScores scores = ScoreAllScales(subject.word, subject.stress).value();
      for (int scale = 0; scale < kScaleCount; ++scale) {
        Json score = JsonOf({"score", name, "--scale", std::to_string(scale + 1)});
        const ScoreDisplay expected = ScorePerception(subject.word, subject.stress, scale).value();
        ASSERT_EQ(score["stress"], subject.stress);
        ASSERT_EQ(score["scale"], scale + 1);
        ASSERT_EQ(score["scale_name"], Utf8(ScaleName(scale)));
        ASSERT_EQ(score["score"], expected.score);
        ASSERT_EQ(score["mark_hint"], Utf8(expected.mark_hint));
        ASSERT_EQ(score["verdict"], Utf8(expected.verdict));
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
  Json score = JsonOf({"score", "Мари́я", "--scale", "Хороший"});
  EXPECT_EQ(score, Json::parse(R"j({"schema": "onomel-cli/1", "command": "score",
      "name": "Мария", "stressed": "Мари́я", "stress": 4, "scale": 1,
      "scale_name": "Хороший - Плохой", "score": 2106, "mark_hint": "Оценка: 2.106",
      "verdict": "Преобладание признака \"Хороший \"", "pole": "left"})j"));
  // Иван on the sixth scale, stressed on а: 2.626, just short of the neutral band.
  Json ivan = JsonOf({"score", "иван", "--stress", "3", "--scale", "активный-пассивный"});
  EXPECT_EQ(ivan["score"], 2626);
  EXPECT_EQ(ivan["verdict"], "Преобладание признака \"Активный \"");
  EXPECT_EQ(ivan["name"], "Иван");
  // Without a scale, the first, as the tab takes it.
  EXPECT_EQ(JsonOf({"score", "Пётр"})["score"], 2903);
  EXPECT_EQ(JsonOf({"score", "Пётр"})["pole"], "neutral");
}

struct NameCase {
  const char* what;
  const char* typed;
  const char* cp1251_as_utf8;
  int stress;
};

class TypedNames : public testing::TestWithParam<NameCase> {};

TEST_P(TypedNames, AreReadWithTheirStressMark) {
  const auto read = ReadName(GetParam().typed);
  ASSERT_TRUE(std::holds_alternative<TypedName>(read)) << std::get<std::string>(read);
  EXPECT_EQ(Utf8(std::get<TypedName>(read).text), GetParam().cp1251_as_utf8);
  EXPECT_EQ(std::get<TypedName>(read).stress, GetParam().stress);
}

INSTANTIATE_TEST_SUITE_P(NameCli, TypedNames,
                         testing::Values(NameCase{"Plain", "Мария", "Мария", 0},
                                         NameCase{"Acute", "Мари\xCC\x81я", "Мария", 4},
                                         NameCase{"Apostrophe", "Мари'я", "Мария", 4},
                                         NameCase{"TypographicApostrophe", "А’нна", "Анна", 1},
                                         NameCase{"CapitalVowel", "И'ван", "Иван", 1},
                                         NameCase{"TwoWords", "Анна Мари'я", "Анна Мария", 9},
                                         NameCase{"Yo", "Алёна", "Алёна", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(NameCli, SaysWhyATypedNameIsNone) {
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

  EXPECT_EQ(FailureOf({"score", "Зурабий"}),
            "в имени «Зурабий» нужно указать ударение: знаком ударения после гласной (Мари́я), "
            "апострофом (Мари'я) или номером буквы (--stress 4)");
  EXPECT_EQ(FailureOf({"score", "Мария", "--stress", "1"}),
            "«Мария», 1-я буква: Ударение может падать только на гласный звук !");
  EXPECT_EQ(FailureOf({"score", "Мария", "--stress", "9"}),
            "«Мария», 9-я буква: Ударение может падать только на гласный звук !");
  EXPECT_EQ(FailureOf({"score", "Пётр", "--stress", "1"}),
            "в имени «Пётр» ударение определяют его буквы: оно на 2-й букве, «ё»");
  EXPECT_EQ(FailureOf({"score", "Мари'я", "--stress", "2"}),
            "ударение в «Мария» указано дважды, и по-разному");
  EXPECT_EQ(FailureOf({"score", "Мария", "--stress", "0"}),
            "--stress 0: номер ударной буквы — число от 1 до 15");
  EXPECT_EQ(FailureOf({"profile", "Анна", "--compare", "Зурабий"}),
            "в имени «Зурабий» нужно указать ударение: знаком ударения после гласной (Мари́я), "
            "апострофом (Мари'я) или номером буквы (--stress 4)");
}

TEST(NameCli, SaysWhyACommandCannotBeDone) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "не указана команда: meaning, number, score, profile или search"},
      {{"whole", "Анна"},
       "неизвестная команда «whole»: meaning, number, score, profile или search"},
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
  Json gracia = JsonOf({"meaning", "грация"});
  EXPECT_EQ(gracia, Json::parse(R"j({"schema": "onomel-cli/1", "command": "meaning",
      "name": "Грация ", "list": "female", "record": 111,
      "lines": ["(лат.)", "совершенная,", "прелестная", " ", " "]})j"));
  const MainRun text = RunMain({"meaning", "Осип"});
  EXPECT_EQ(text.code, kit::cli::kDone);
  EXPECT_EQ(text.out, "Осип\nсм. Иосиф\n \n \n \n \n");
}

TEST(NameCli, NumberKeepsTheWarningsOfTheSum) {
  Json json = JsonOf({"number", "анна-мария"});
  EXPECT_EQ(json["name"], "Анна-мария");
  EXPECT_EQ(json["number"], 7);
  EXPECT_EQ(json["warnings"],
            Json::array({"- - Недопустимый символ Это повлияет на правильность вычислений"}));
  EXPECT_EQ(JsonOf({"number", "Ангелина"})["number"], 11);
  EXPECT_EQ(JsonOf({"number", "Жанна"})["number"], 22);
}

TEST(NameCli, ProfileComparesTwoNames) {
  Json json = JsonOf({"profile", "Мария", "--compare", "А'нна"});
  const ScaleScores maria = ScoreAllScales(Cp("мария"), 4).value();
  const ScaleScores anna = ScoreAllScales(Cp("анна"), 1).value();
  const Json& comparison = json["comparison"];
  EXPECT_EQ(comparison["name"], "Анна");
  EXPECT_EQ(comparison["stressed"], "А́нна");
  EXPECT_EQ(comparison["scales"][1]["score"], anna[1]);
  EXPECT_EQ(comparison["summary"], Utf8(SummaryLine(Cp("Анна"), anna)));
  Json opposite = Json::array();
  for (const int scale : OppositeScales(maria, anna)) opposite.push_back(scale + 1);
  EXPECT_EQ(comparison["opposite_scales"], opposite);
  EXPECT_EQ(comparison["opposite"], Utf8(OppositeScalesLine(maria, anna)));
  // The note comes last, after the comparison.
  EXPECT_EQ(std::prev(json.end()).key(), "note");
}

TEST(NameCli, SearchFindsByMeaningOriginSoundAndList) {
  Json love = JsonOf({"search", "любовь", "--origin", "(греч.)"});
  SearchQuery query;
  query.meaning = Cp("любовь");
  query.origins = {Cp("(греч.)")};
  const std::vector<SearchHit> hits = Book().Index().Search(query);
  ASSERT_EQ(love["count"], hits.size());
  ASSERT_EQ(love["names"].size(), hits.size());
  ASSERT_GT(hits.size(), 3u);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(love["names"][i]["record"], hits[i].record);
    EXPECT_EQ(love["names"][i]["list"], hits[i].female ? "female" : "male");
  }
  EXPECT_EQ(love["names"][0]["name"], "Афродита");
  EXPECT_EQ(love["names"][0]["phrases"], Json::array({"имя богини любви"}));
  // An origin in words finds what its mark finds.
  EXPECT_EQ(JsonOf({"search", "любовь", "--origin", "Греческое"})["names"], love["names"]);

  Json light = JsonOf({"search", "свет", "--scale", "хороший", "--list", "female"});
  for (const Json& name : light["names"]) {
    EXPECT_EQ(name["list"], "female");
    const ScaleScores scores =
        ScoreAllScales(LowCaseRus(Cp(name["name"].get<std::string>())).view(),
                       Book().Tables().FemaleNames.Record(name["record"])->Stress)
            .value();
    EXPECT_EQ(SideOfScore(scores[0]), Side::Left) << name["name"];
  }
  EXPECT_EQ(light["names"][1], Json::parse(R"j({"name": "Альба", "list": "female", "record": 25,
      "match": "same_root", "phrases": ["рассвет, заря"]})j"));
  // Without words the first phrase of a meaning.
  Json slavic = JsonOf({"search", "--origin", "(слав.)", "--list", "male"});
  EXPECT_GT(slavic["count"].get<int>(), 5);
  for (const Json& name : slavic["names"]) EXPECT_EQ(name["phrases"].size(), 1u) << name["name"];
}

TEST(NameCli, EveryPoleWordNamesOneScale) {
  std::vector<std::string> words;
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const PoleWords poles = PoleWordsOfScale(scale);
    for (const std::string& word : {poles.left, poles.right}) {
      Json json = JsonOf({"score", "Анна", "--scale", Utf8(word)});
      EXPECT_EQ(json["scale"], scale + 1) << Utf8(word);
      words.push_back(NormalisedWord(word));
    }
  }
  std::sort(words.begin(), words.end());
  EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
}

TEST(NameCli, ABadCommandLineIsUsageAndDoesNothing) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "не указана команда: meaning, number, score, profile или search"},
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
  EXPECT_EQ(lines[5],
            "6,ok,score,Мария,Мари́я,4,1,Хороший - Плохой,2106,Оценка: 2.106,"
            "\"Преобладание признака \"\"Хороший \"\"\",left");
  EXPECT_TRUE(lines[6].starts_with("7,error,\"в имени «Зурабий» нужно указать ударение"));
  EXPECT_EQ(lines[7],
            "8,error,\"неизвестная команда «frobnicate»: meaning, number, score, "
            "profile или search\"");
  EXPECT_TRUE(
      lines[8].starts_with("9,ok,profile,Анна,А́нна,1,1,Хороший - Плохой,1684,1.684,"
                           "хорошее,left,2,"));
  EXPECT_TRUE(lines[9].starts_with("10,ok,search,9,Аэлита,female,54,exact,"));
  EXPECT_EQ(Lines(run.err).size(), 6u);
  EXPECT_EQ(Lines(run.err)[0], "onomel-cli: строка 2: пустая строка");
}

}  // namespace
}  // namespace onomel::cli
