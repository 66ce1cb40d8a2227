#include "namecli.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "core/dictionary/lookup.h"
#include "core/dictionary/recordtext.h"
#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/namenumber/namenumber.h"
#include "core/perception/profile.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "core/perception/stress.h"
#include "kit/cli/arguments.h"

#ifndef ONOMEL_VERSION
#define ONOMEL_VERSION "0"
#endif

namespace onomel::cli {
namespace {

using kit::cli::Failure;
using kit::cli::Json;

constexpr std::string_view kUsageHint = "Подробнее: onomel-cli --help";

constexpr std::string_view kHelp =
    "Использование:\n"
    "  onomel-cli [--format text|json|csv] КОМАНДА ...\n"
    "  onomel-cli [--format csv|json] --batch ФАЙЛ\n"
    "  onomel-cli --help | --version\n"
    "\n"
    "Справочник русских имён: происхождение и значение имени, число имени и то, как\n"
    "звучание имени воспринимается на 25 шкалах.\n"
    "\n"
    "Команды:\n"
    "  meaning ИМЯ                 происхождение и значение имени из справочника\n"
    "  number ИМЯ                  число имени и его толкование\n"
    "  score ИМЯ [--scale ШКАЛА] [--stress N]\n"
    "                              оценка звучания имени на одной шкале: ШКАЛА —\n"
    "                              номер от 1 до 25, слово шкалы («Хороший») или вся\n"
    "                              шкала («Хороший - Плохой»); без неё — первая\n"
    "  profile ИМЯ [--stress N] [--compare ИМЯ]\n"
    "                              звучание имени на всех 25 шкалах и вывод; с\n"
    "                              --compare — рядом с другим именем\n"
    "  search [СЛОВА...] [--origin ПРОИСХОЖДЕНИЕ]... [--scale ПОЛЮС]...\n"
    "         [--list female|male|both]\n"
    "                              имена по словам значения, по происхождению\n"
    "                              («(греч.)» или «греческое»), по звучанию (слово\n"
    "                              шкалы, к которому оно склоняется: «Хороший») и\n"
    "                              по списку: женские, мужские или оба\n"
    "\n"
    "Ударение в имени отмечают знаком ударения после ударной гласной (Мари́я),\n"
    "апострофом (Мари'я) или номером буквы: --stress 4. Без него ударение берётся из\n"
    "букв имени (одна гласная, ё) или из справочника, а если его не знают и они,\n"
    "команда просит его указать.\n"
    "\n"
    "Параметры:\n"
    "  --format ФОРМАТ   text — текст (так по умолчанию), json — объект JSON,\n"
    "                    csv — одна запись CSV\n"
    "  --batch ФАЙЛ      выполнить команды из файла CSV, по одной в строке (ФАЙЛ «-» —\n"
    "                    стандартный ввод): в строке команда и её слова, например\n"
    "                    score,Мари'я,--scale,1; результаты — по одному в строке, в\n"
    "                    формате csv (так по умолчанию) или json; строка, которую\n"
    "                    выполнить не удалось, получает сообщение с её номером, и\n"
    "                    работа идёт дальше\n"
    "  -h, --help        показать эту справку\n"
    "  --version         показать версию программы\n"
    "\n"
    "Коды завершения: 0 — всё выполнено; 1 — одну или несколько команд выполнить\n"
    "не удалось; 2 — командная строка неверна.\n"
    "Поля результатов JSON и CSV (схема onomel-cli/1) описаны в man onomel-cli.\n";

constexpr std::array<kit::cli::OptionSpec, 4> kProgramOptions = {{
    {"--help"},
    {"-h"},
    {"--version"},
    {"--format", true},
}};
constexpr std::array<kit::cli::OptionSpec, 1> kBatchOption = {{{"--batch", true}}};

constexpr std::array<kit::cli::OptionSpec, 0> kNoOptions = {};
constexpr std::array<kit::cli::OptionSpec, 2> kScoreOptions = {
    {{"--scale", true}, {"--stress", true}}};
constexpr std::array<kit::cli::OptionSpec, 2> kProfileOptions = {
    {{"--stress", true}, {"--compare", true}}};
constexpr std::array<kit::cli::OptionSpec, 3> kSearchOptions = {{
    {"--origin", true, true},
    {"--scale", true, true},
    {"--list", true},
}};

std::string Utf8(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

// A message of the core in one line: its line breaks as blanks.
std::string OneLine(std::string_view cp1251) {
  std::string text = Utf8(cp1251);
  for (std::size_t i = text.find("\r\n"); i != std::string::npos; i = text.find("\r\n", i)) {
    text.replace(i, 2, " ");
  }
  return text;
}

std::string Quoted(std::string_view utf8) { return "«" + std::string(utf8) + "»"; }

// A whole number from 1 to `largest` as typed; nullopt for any other text.
std::optional<int> NumberFrom1To(std::string_view text, int largest) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > largest) return std::nullopt;
  return value;
}

std::string_view SideName(Side side) {
  switch (side) {
    case Side::Left:
      return "left";
    case Side::Right:
      return "right";
    case Side::Neutral:
      break;
  }
  return "neutral";
}

std::string_view MatchName(MatchKind kind) {
  switch (kind) {
    case MatchKind::Exact:
      return "exact";
    case MatchKind::OtherForm:
      return "other_form";
    case MatchKind::SameRoot:
      return "same_root";
    case MatchKind::Beginning:
      break;
  }
  return "beginning";
}

// The name with a combining acute after its stressed vowel: "Мари́я".
std::string StressedName(const ScoreSubject& subject) {
  std::string utf8;
  for (std::size_t i = 0; i < subject.name.size(); ++i) {
    utf8 += Utf8(subject.name.substr(i, 1));
    if (i + 1 == subject.stress) utf8 += "\xCC\x81";  // U+0301
  }
  return utf8;
}

// The record of a name as typed, in either table: its first word, in small letters, is the
// typed name's.
struct FoundRecord {
  const NameRecord* record = nullptr;
  bool female = true;
  int number = 0;
};

FoundRecord FindRecord(const NameTables& tables, std::string_view name) {
  FoundRecord found;
  found.record = FindRecordOfWord(tables, LowCaseRus(name).view());
  if (!found.record) return found;
  for (const bool female : {true, false}) {
    const NameTable& table = female ? tables.FemaleNames : tables.MaleNames;
    for (int number = 1; number <= table.Size(); ++number) {
      if (table.Record(number) == found.record) return {found.record, female, number};
    }
  }
  return found;
}

// The one name of a command, read; the message when there is none or more than one.
std::variant<TypedName, std::string> OneName(const kit::cli::Arguments& arguments) {
  if (arguments.operands.empty()) return std::string("не указано имя");
  if (arguments.operands.size() > 1) {
    return "лишнее слово " + Quoted(arguments.operands[1]) +
           ": имя из нескольких слов берут в кавычки";
  }
  return ReadName(arguments.operands[0]);
}

// The scale of --scale: its number from 1, a pole word or the whole scale, in any case and with
// е for ё; the side is that of the pole word (Neutral for a number or a whole scale).
struct ScaleChoice {
  int scale = 0;
  Side side = Side::Neutral;
};

// A scale's word or name as compared: normalised, without blanks.
std::string Comparable(std::string_view cp1251) {
  std::string text = NormalisedWord(cp1251);
  std::erase(text, ' ');
  return text;
}

std::optional<ScaleChoice> ChooseScale(std::string_view typed) {
  if (const std::optional<int> number = NumberFrom1To(typed, kScaleCount)) {
    return ScaleChoice{*number - 1, Side::Neutral};
  }
  const std::string word = Comparable(Utf8ToCp1251(typed));
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const PoleWords poles = PoleWordsOfScale(scale);
    if (word == Comparable(poles.left)) return ScaleChoice{scale, Side::Left};
    if (word == Comparable(poles.right)) return ScaleChoice{scale, Side::Right};
    if (word == Comparable(kScaleItems[scale])) return ScaleChoice{scale, Side::Neutral};
  }
  return std::nullopt;
}

std::string UnknownScale(std::string_view typed) {
  return "нет такой шкалы: " + Quoted(typed) +
         "; шкала — это номер от 1 до 25, слово шкалы («Хороший») или вся шкала";
}

// --stress: the position of the stressed letter, from 1; 0 when not given.
std::variant<std::uint8_t, std::string> GivenStress(const kit::cli::Arguments& arguments) {
  const std::string* typed = arguments.Value("--stress");
  if (!typed) return std::uint8_t{0};
  const std::optional<int> position = NumberFrom1To(*typed, static_cast<int>(kNameLength));
  if (!position) {
    return "--stress " + *typed + ": номер ударной буквы — число от 1 до " +
           std::to_string(kNameLength);
  }
  return static_cast<std::uint8_t>(*position);
}

// The name, stressed, of a score or a profile, after the command's name when there is one.
Json SubjectValues(const ScoreSubject& subject, std::string_view command = {}) {
  Json json = Json::object();
  if (!command.empty()) json["command"] = command;
  json["name"] = Utf8(subject.name);
  json["stressed"] = StressedName(subject);
  json["stress"] = subject.stress;
  return json;
}

// The scales of a profile: each scale's number, name, score and verdict.
Json ScalesJson(const ScaleScores& scores, const NameBook& book) {
  Json scales = Json::array();
  for (int scale = 0; scale < kScaleCount; ++scale) {
    Json row = Json::object();
    row["scale"] = scale + 1;
    row["name"] = book.ScaleNames()[static_cast<std::size_t>(scale)];
    row["score"] = scores[scale];
    row["score_text"] = Utf8(ScoreText(scores[scale]));
    row["verdict"] = Utf8(ShortVerdict(scale, scores[scale]));
    row["pole"] = SideName(SideOfScore(scores[scale]));
    scales.push_back(std::move(row));
  }
  return scales;
}

using Answered = std::variant<Answer, Failure>;

Answered Meaning(const kit::cli::Arguments& arguments, NameBook& book) {
  const auto typed = OneName(arguments);
  if (const std::string* problem = std::get_if<std::string>(&typed)) return Failure{*problem};
  const std::string& name = std::get<TypedName>(typed).text;
  const FoundRecord found = FindRecord(book.Tables(), name);
  if (!found.record) return Failure{"имени " + Quoted(Utf8(name)) + " нет в справочнике"};
  Answer answer;
  answer.values["command"] = "meaning";
  answer.values["name"] = Utf8(found.record->Name.view());
  answer.values["list"] = found.female ? "female" : "male";
  answer.values["record"] = found.number;
  Json lines = Json::array();
  answer.text = Utf8(found.record->Name.view()) + "\n";
  for (const auto& line : found.record->Lines) {
    lines.push_back(Utf8(line.view()));
    answer.text += Utf8(line.view()) + "\n";
  }
  answer.values["lines"] = std::move(lines);
  return answer;
}

Answered Number(const kit::cli::Arguments& arguments) {
  const auto typed = OneName(arguments);
  if (const std::string* problem = std::get_if<std::string>(&typed)) return Failure{*problem};
  // The name as the edit shows it once typed: capitalised.
  const std::string name(CapitalizeRus(std::get<TypedName>(typed).text).view());
  const NameNumberDisplay display = ComputeNameNumber(name);
  Json warnings = Json::array();
  for (const std::string& warning : display.warnings) warnings.push_back(OneLine(warning));
  if (!display.caption) {
    // Refused: the check's warning says why, if it gave one.
    const NameNumberReading refused = ReadingOfNameNumber(0).value();
    return Failure{Utf8(name) + ": " +
                   (warnings.empty() ? Utf8(refused.text) : warnings.back().get<std::string>())};
  }
  const NameNumberReading reading = ReadingOfNameNumber(display.number).value();
  Answer answer;
  answer.values["command"] = "number";
  answer.values["name"] = Utf8(name);
  answer.values["number"] = display.number;
  answer.values["reading"] = Utf8(reading.text);
  answer.text = Utf8(name) + ": " + *display.caption + "\n" + Utf8(reading.text) + "\n";
  for (const Json& warning : warnings) {
    answer.text += "Предупреждение: " + warning.get<std::string>() + "\n";
  }
  answer.values["warnings"] = std::move(warnings);
  return answer;
}

// The subject of the one name of a command, with --stress.
std::variant<ScoreSubject, std::string> SubjectOfCommand(const kit::cli::Arguments& arguments,
                                                         const NameTables& tables) {
  const auto typed = OneName(arguments);
  if (const std::string* problem = std::get_if<std::string>(&typed)) return *problem;
  const auto stress = GivenStress(arguments);
  if (const std::string* problem = std::get_if<std::string>(&stress)) return *problem;
  return SubjectOfName(std::get<TypedName>(typed), std::get<std::uint8_t>(stress), tables);
}

Answered Score(const kit::cli::Arguments& arguments, NameBook& book) {
  int scale = 0;  // without a scale, the first, as the perception tab takes it
  if (const std::string* typed = arguments.Value("--scale")) {
    const std::optional<ScaleChoice> choice = ChooseScale(*typed);
    if (!choice) return Failure{UnknownScale(*typed)};
    scale = choice->scale;
  }
  const auto read = SubjectOfCommand(arguments, book.Tables());
  if (const std::string* problem = std::get_if<std::string>(&read)) return Failure{*problem};
  const ScoreSubject& subject = std::get<ScoreSubject>(read);
  // An accepted name has a vowel, and so a sound: it always scores.
  const ScoreDisplay display = ScorePerception(subject.word, subject.stress, scale).value();
  Answer answer;
  answer.values = SubjectValues(subject, "score");
  answer.values["scale"] = scale + 1;
  answer.values["scale_name"] = book.ScaleNames()[static_cast<std::size_t>(scale)];
  answer.values["score"] = display.score;
  answer.values["mark_hint"] = Utf8(display.mark_hint);
  answer.values["verdict"] = Utf8(display.verdict);
  answer.values["pole"] = SideName(SideOfScore(display.score));
  answer.text = StressedName(subject) + " — " + book.ScaleNames()[static_cast<std::size_t>(scale)] +
                "\n" + Utf8(display.mark_hint) + "\n" + Utf8(display.verdict) + "\n";
  return answer;
}

Answered Profile(const kit::cli::Arguments& arguments, NameBook& book, bool with_text) {
  const auto read = SubjectOfCommand(arguments, book.Tables());
  if (const std::string* problem = std::get_if<std::string>(&read)) return Failure{*problem};
  const ScoreSubject& subject = std::get<ScoreSubject>(read);
  const ScaleScores scores = ScoreAllScales(subject.word, subject.stress).value();

  std::optional<ScoreSubject> other;
  ScaleScores other_scores{};
  if (const std::string* compared = arguments.Value("--compare")) {
    const auto typed = ReadName(*compared);
    if (const std::string* problem = std::get_if<std::string>(&typed)) return Failure{*problem};
    auto second = SubjectOfName(std::get<TypedName>(typed), 0, book.Tables());
    if (const std::string* problem = std::get_if<std::string>(&second)) return Failure{*problem};
    other = std::get<ScoreSubject>(second);
    other_scores = ScoreAllScales(other->word, other->stress).value();
  }

  Answer answer;
  answer.values = SubjectValues(subject, "profile");
  answer.values["scales"] = ScalesJson(scores, book);
  const std::string summary = Utf8(SummaryLine(subject.name, scores));
  answer.values["summary"] = summary;
  if (with_text) {
    answer.text = "Профиль имени " + StressedName(subject) +
                  (other ? " и " + StressedName(*other) : std::string()) + "\n";
    for (int scale = 0; scale < kScaleCount; ++scale) {
      answer.text += book.ScaleNames()[static_cast<std::size_t>(scale)] + ": " +
                     Utf8(ScoreText(scores[scale]));
      if (other) answer.text += " / " + Utf8(ScoreText(other_scores[scale]));
      answer.text += ", " + Utf8(ShortVerdict(scale, scores[scale]));
      if (other) answer.text += " / " + Utf8(ShortVerdict(scale, other_scores[scale]));
      answer.text += "\n";
    }
    answer.text += "\n" + summary + "\n";
  }
  if (other) {
    Json comparison = SubjectValues(*other);
    comparison["scales"] = ScalesJson(other_scores, book);
    const std::string other_summary = Utf8(SummaryLine(other->name, other_scores));
    comparison["summary"] = other_summary;
    Json opposite = Json::array();
    for (const int scale : OppositeScales(scores, other_scores)) opposite.push_back(scale + 1);
    comparison["opposite_scales"] = std::move(opposite);
    const std::string opposite_line = Utf8(OppositeScalesLine(scores, other_scores));
    comparison["opposite"] = opposite_line;
    answer.values["comparison"] = std::move(comparison);
    answer.text += other_summary + "\n" + opposite_line + "\n";
  }
  answer.values["note"] = Utf8(ProfileNote());
  if (with_text) answer.text += Utf8(ProfileNote()) + "\n";
  return answer;
}

Answered Search(const kit::cli::Arguments& arguments, NameBook& book) {
  SearchQuery query;
  for (const std::string& word : arguments.operands) {
    if (!query.meaning.empty()) query.meaning += ' ';
    query.meaning += Utf8ToCp1251(word);
  }
  const NameIndex& index = book.Index();
  for (const std::string& typed : arguments.Values("--origin")) {
    const std::string origin = NormalisedWord(Utf8ToCp1251(typed));
    const auto known = std::find_if(index.Origins().begin(), index.Origins().end(),
                                    [&origin](const OriginCount& count) {
                                      const std::string mark = NormalisedWord(count.mark);
                                      return origin == mark || "(" + origin + ")" == mark ||
                                             origin == NormalisedWord(count.name);
                                    });
    if (known == index.Origins().end()) {
      return Failure{"нет такого происхождения: " + Quoted(typed) +
                     "; происхождение пишут как в справочнике, «(греч.)», или словом, "
                     "«греческое»"};
    }
    query.origins.push_back(known->mark);
  }
  for (const std::string& typed : arguments.Values("--scale")) {
    const std::optional<ScaleChoice> choice = ChooseScale(typed);
    if (!choice || choice->side == Side::Neutral) {
      return Failure{"нет такого слова шкалы: " + Quoted(typed) +
                     "; имена ищут по одному из двух слов шкалы, например «Хороший»"};
    }
    query.sounds.push_back({choice->scale, choice->side});
  }
  if (const std::string* list = arguments.Value("--list")) {
    if (*list == "female") {
      query.lists = NameLists::Female;
    } else if (*list == "male") {
      query.lists = NameLists::Male;
    } else if (*list != "both") {
      return Failure{"--list " + *list + ": списки — female, male или both"};
    }
  }

  const std::vector<SearchHit> hits = index.Search(query);
  Answer answer;
  answer.values["command"] = "search";
  answer.values["count"] = hits.size();
  answer.text = "Найдено: " + std::to_string(hits.size()) + "\n";
  Json names = Json::array();
  for (const SearchHit& hit : hits) {
    const NameRecord& record = index.Record(hit);
    // The phrases the typed words were found in, each once, in the order typed; without a word
    // the first phrase of the meaning, as the search window shows them.
    std::vector<std::string> phrases;
    if (hit.words.empty()) {
      if (std::string first = FirstMeaningPhrase(record, book.ListNames()); !first.empty()) {
        phrases.push_back(Utf8(first));
      }
    } else {
      const std::vector<std::string> all = MeaningPhrases(record);
      std::vector<int> shown;
      for (const WordMatch& word : hit.words) {
        if (std::find(shown.begin(), shown.end(), word.phrase) != shown.end()) continue;
        shown.push_back(word.phrase);
        phrases.push_back(Utf8(all[static_cast<std::size_t>(word.phrase)]));
      }
    }
    const std::string name = Utf8(FirstWordOfName(record.Name.view()));
    Json found = Json::object();
    found["name"] = name;
    found["list"] = hit.female ? "female" : "male";
    found["record"] = hit.record;
    found["match"] = MatchName(hit.match);
    found["phrases"] = phrases;
    names.push_back(std::move(found));
    answer.text += name;
    if (query.lists == NameLists::Both) answer.text += hit.female ? " (ж.)" : " (м.)";
    for (std::size_t i = 0; i < phrases.size(); ++i) {
      answer.text += (i == 0 ? " — " : " … ") + phrases[i];
    }
    answer.text += "\n";
  }
  answer.values["names"] = std::move(names);
  return answer;
}

}  // namespace

std::variant<TypedName, std::string> ReadName(std::string_view utf8) {
  TypedName typed;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character character = DecodeUtf8(utf8, i);
    const std::string_view bytes = utf8.substr(i, character.length);
    i += character.length;
    const char32_t code = character.code_point.value_or(0xFFFD);
    if (code == 0x0301 || code == '\'' || code == 0x2019) {
      if (typed.text.empty() || !VowelRus(typed.text.back())) {
        return "знак ударения в " + Quoted(utf8) + " должен стоять после гласной";
      }
      if (typed.stress != 0) return "в " + Quoted(utf8) + " два знака ударения";
      typed.stress = static_cast<std::uint8_t>(std::min<std::size_t>(typed.text.size(), 255));
      continue;
    }
    const std::optional<char> byte = UnicodeToCp1251(code);
    if (!byte) {
      return "в " + Quoted(utf8) + " есть знак " + Quoted(bytes) + ", которого нет в кириллице";
    }
    typed.text += *byte;
  }
  if (typed.text.empty()) return std::string("не указано имя");
  if (typed.text.size() > kNameLength) {
    return "имя " + Quoted(utf8) + " длиннее " + std::to_string(kNameLength) + " знаков";
  }
  return typed;
}

NameBook::NameBook() : tables_(FillNameTables()) {
  for (int scale = 0; scale < kScaleCount; ++scale) scale_names_.push_back(Utf8(ScaleName(scale)));
}

const NameIndex& NameBook::Index() {
  if (!index_) index_ = std::make_unique<NameIndex>(tables_);
  return *index_;
}

const std::vector<std::string>& NameBook::ListNames() {
  if (list_names_.empty()) list_names_ = onomel::ListNames(tables_);
  return list_names_;
}

std::variant<ScoreSubject, std::string> SubjectOfName(const TypedName& typed,
                                                      std::uint8_t given_stress,
                                                      const NameTables& tables) {
  const TypedSubject read = SubjectOfTypedName(typed.text);
  const std::string name = Utf8(read.first_word);
  if (read.warning) return name + ": " + OneLine(*read.warning);
  if (!read.accepted) return name + ": " + Utf8(ReadingOfNameNumber(0).value().text);
  if (typed.stress != 0 && given_stress != 0 && typed.stress != given_stress) {
    return "ударение в " + Quoted(name) + " указано дважды, и по-разному";
  }
  ScoreSubject subject = read.subject;
  const std::uint8_t given = typed.stress != 0 ? typed.stress : given_stress;
  if (given != 0) {
    if (subject.stress != 0 && subject.stress != given) {
      return "в имени " + Quoted(Utf8(subject.name)) + " ударение определяют его буквы: оно на " +
             std::to_string(subject.stress) + "-й букве, " +
             Quoted(Utf8(subject.word.substr(subject.stress - 1, 1)));
    }
    const StressClick click = ClickStressLetter(subject.word, given);
    if (click.error) {
      return Quoted(name) + ", " + std::to_string(given) + "-я буква: " + OneLine(*click.error);
    }
    subject.stress = given;
  }
  subject = WithStoredStress(subject, tables);
  if (subject.stress == 0) {
    return "в имени " + Quoted(Utf8(subject.name)) +
           " нужно указать ударение: знаком ударения после гласной (Мари́я), апострофом "
           "(Мари'я) или номером буквы (--stress 4)";
  }
  return subject;
}

std::variant<Answer, Failure> AnswerCommand(std::span<const std::string> words, NameBook& book,
                                            bool with_text) {
  if (words.empty())
    return Failure{"не указана команда: meaning, number, score, profile или search"};
  const std::string& command = words[0];
  const std::span<const kit::cli::OptionSpec> options =
      command == "score"     ? std::span<const kit::cli::OptionSpec>(kScoreOptions)
      : command == "profile" ? std::span<const kit::cli::OptionSpec>(kProfileOptions)
      : command == "search"  ? std::span<const kit::cli::OptionSpec>(kSearchOptions)
                             : std::span<const kit::cli::OptionSpec>(kNoOptions);
  auto read = kit::cli::ReadArguments(words.subspan(1), options);
  if (const std::string* problem = std::get_if<std::string>(&read)) {
    return Failure{command + ": " + *problem};
  }
  const kit::cli::Arguments& arguments = std::get<kit::cli::Arguments>(read);
  if (command == "meaning") return Meaning(arguments, book);
  if (command == "number") return Number(arguments);
  if (command == "score") return Score(arguments, book);
  if (command == "profile") return Profile(arguments, book, with_text);
  if (command == "search") return Search(arguments, book);
  // The whole names (a first name, a patronymic and a surname) will be the command "whole".
  return Failure{"неизвестная команда " + Quoted(command) +
                 ": meaning, number, score, profile или search"};
}

kit::cli::Outcome CommandOutcome(std::span<const std::string> words, NameBook& book) {
  auto answer = AnswerCommand(words, book, false);
  if (Failure* failure = std::get_if<Failure>(&answer)) return std::move(*failure);
  return kit::cli::Result(std::move(std::get<Answer>(answer).values));
}

int Main(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
         std::ostream& err) {
  const auto usage_error = [&err](std::string_view message) {
    err << kProgram.name << ": " << message << '\n' << kUsageHint << '\n';
    return kit::cli::kBadUsage;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (const auto problem = kit::cli::TextProblem(arguments[i])) {
      return usage_error("аргумент " + std::to_string(i + 1) + ": " + *problem);
    }
  }
  // The program's options stand before the command; what follows it is the command's.
  std::size_t command = 0;
  while (command < arguments.size() && arguments[command].starts_with("-")) {
    const bool with_value = arguments[command] == "--format" || arguments[command] == "--batch";
    command += with_value ? 2 : 1;
  }
  command = std::min(command, arguments.size());
  const std::span<const std::string> own(arguments.data(), command);
  std::array<kit::cli::OptionSpec, kProgramOptions.size() + 1> specs{};
  std::copy(kProgramOptions.begin(), kProgramOptions.end(), specs.begin());
  specs.back() = kBatchOption[0];
  auto read = kit::cli::ReadArguments(own, specs);
  if (const std::string* problem = std::get_if<std::string>(&read)) return usage_error(*problem);
  const kit::cli::Arguments& options = std::get<kit::cli::Arguments>(read);
  if (options.Has("--help") || options.Has("-h")) {
    out << kHelp;
    return kit::cli::kDone;
  }
  if (options.Has("--version")) {
    out << "onomel-cli " ONOMEL_VERSION " — Ономель, справочник имён, командная строка\n";
    return kit::cli::kDone;
  }
  const std::string* batch = options.Value("--batch");
  std::optional<kit::cli::Format> format = batch ? kit::cli::Format::Csv : kit::cli::Format::Text;
  if (const std::string* name = options.Value("--format")) {
    format = kit::cli::FormatNamed(*name);
    if (!format) return usage_error("неизвестный формат " + Quoted(*name) + ": text, json или csv");
  }
  const std::span<const std::string> words(arguments.data() + command, arguments.size() - command);

  NameBook book;
  if (batch) {
    if (!words.empty()) {
      return usage_error("с --batch команды читаются из файла, а не из командной строки");
    }
    if (format == kit::cli::Format::Text) {
      return usage_error("результаты --batch пишутся в формате csv или json");
    }
    const auto run = [&book](std::span<const std::string> line) {
      return CommandOutcome(line, book);
    };
    if (*batch == "-") return kit::cli::RunBatch(in, out, err, *format, kProgram, run);
    std::ifstream file(std::filesystem::path(std::u8string(
                           reinterpret_cast<const char8_t*>(batch->data()), batch->size())),
                       std::ios::binary);
    if (!file) return usage_error("не удалось открыть файл " + Quoted(*batch));
    return kit::cli::RunBatch(file, out, err, *format, kProgram, run);
  }
  if (words.empty()) {
    return usage_error("не указана команда: meaning, number, score, profile или search");
  }
  if (format != kit::cli::Format::Text) {
    return kit::cli::WriteOneOutcome(out, err, *format, kProgram, CommandOutcome(words, book));
  }
  const auto answer = AnswerCommand(words, book);
  if (const Failure* failure = std::get_if<Failure>(&answer)) {
    err << kProgram.name << ": " << failure->message << '\n';
    return kit::cli::kSomeFailed;
  }
  out << std::get<Answer>(answer).text;
  out.flush();
  return kit::cli::kDone;
}

}  // namespace onomel::cli
