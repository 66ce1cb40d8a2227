/*
 * Answers the name book's commands: a line of words goes in, and a text for the terminal or a
 * record for JSON or CSV comes out, or else a message saying why not. Main takes the program's own
 * options off the front, makes one NameBook and hands the rest to AnswerCommand, straight for text
 * and through CommandOutcome for records and batches. AnswerCommand reads the command's options
 * and calls its function, which reads the typed words, settles their stress and asks the core. The
 * NameBook is the state the commands share: the tables, and texts and lookups it makes once and
 * keeps. Words arrive and leave in UTF-8 but are cp1251 inside, one byte a letter, so stress
 * positions and lengths count letters.
 */
#include "namecli.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "core/wholename/junction.h"
#include "core/wholename/patronymic.h"
#include "core/wholename/wholename.h"
#include "kit/cli/arguments.h"

#ifndef ONOMEL_VERSION
// Must stay a string literal: the --version line joins it to its neighbours by mere adjacency. The
// fallback lets the file build where the build does not define a version.
#define ONOMEL_VERSION "0"
#endif

namespace onomel::cli {
namespace {

using kit::cli::Failure;
using kit::cli::Json;

constexpr std::string_view kUsageHint = "Подробнее: onomel-cli --help";

// Kept by hand beside the option lists below, the range of scales and the command names in the
// messages of Main and AnswerCommand. A new command or option needs its place in each of them, as
// nothing here is derived from another.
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
    "  whole ИМЯ [ОТЧЕСТВО] [ФАМИЛИЯ] [--father ИМЯ] [--surname ФАМИЛИЯ]\n"
    "        [--stress N] [--father-stress N] [--patronymic-stress N]\n"
    "        [--surname-stress N] [--list female|male] [--scale ШКАЛА]\n"
    "                              имя с отчеством и фамилией: звучание всего имени\n"
    "                              и каждого слова на всех шкалах (или на одной),\n"
    "                              число имени и то, что слышно на стыках слов;\n"
    "                              слова пишут по порядку, по одному или в кавычках\n"
    "                              («Анна Сергеевна Иванова»); --father даёт имя\n"
    "                              отца, и отчество образуется от него в форме\n"
    "                              списка имени (женское или мужское; для имени не\n"
    "                              из справочника — --list), тогда вторым словом\n"
    "                              пишут фамилию; --surname даёт фамилию\n"
    "\n"
    "Ударение в имени отмечают знаком ударения после ударной гласной (Мари́я),\n"
    "апострофом (Мари'я) или номером буквы: --stress 4. Без него ударение берётся из\n"
    "букв имени (одна гласная, ё) или из справочника, а если его не знают и они,\n"
    "команда просит его указать. Так же отмечают ударение в имени отца\n"
    "(--father-stress), в отчестве (--patronymic-stress; без него — ударение\n"
    "отчества от имени из справочника) и в фамилии (--surname-stress; без него\n"
    "ударение фамилии должны определять её буквы).\n"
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

// In these lists the first true marks an option that takes a value; a second true, as in the
// search's list, marks one that may be given more than once and is read with Values instead of
// Value.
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
constexpr std::array<kit::cli::OptionSpec, 8> kWholeOptions = {{
    {"--father", true},
    {"--surname", true},
    {"--stress", true},
    {"--father-stress", true},
    {"--patronymic-stress", true},
    {"--surname-stress", true},
    {"--list", true},
    {"--scale", true},
}};
constexpr std::array<kit::cli::OptionSpec, 3> kSearchOptions = {{
    {"--origin", true, true},
    {"--scale", true, true},
    {"--list", true},
}};

std::string Utf8(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

// A message of the core in one line: its line breaks as blanks.
std::string OneLine(std::string_view cp1251) {
  // The search goes on from where the blank was put, so two line breaks in a row become two
  // blanks. A lone CR or LF is not touched.
  std::string text = Utf8(cp1251);
  for (std::size_t i = text.find("\r\n"); i != std::string::npos; i = text.find("\r\n", i)) {
    text.replace(i, 2, " ");
  }
  return text;
}

std::string Quoted(std::string_view utf8) { return "«" + std::string(utf8) + "»"; }

// What a word of a name is, for the messages about it: the first name, the father's name, the
// patronymic or the surname, with the option that gives its stress and an example of each mark.
struct WordKind {
  std::string_view missing;     // "не указано имя"
  std::string_view nominative;  // "имя": "имя «…» длиннее 15 знаков"
  std::string_view in;  // "в имени": "в имени «…» нужно указать ударение"
  std::string_view option;       // "--stress"
  std::string_view example;      // "Мари": the example up to its stressed vowel,
  std::string_view example_end;  // "я": and after it
  // The longest word in letters, stress marks not counted. It bounds the word in ReadWord and the
  // stress option in GivenStress; the surname is the one kind that sets its own.
  std::size_t longest = kNameLength;
};

constexpr WordKind kFirstName = {"не указано имя", "имя", "в имени", "--stress", "Мари", "я"};
constexpr WordKind kFather = {"не указано имя отца", "имя отца", "в имени отца",
                              "--father-stress",     "Серге",    "й"};
constexpr WordKind kPatronymicWord = {"не указано отчество", "отчество", "в отчестве",
                                      "--patronymic-stress", "Серге",    "евна"};
constexpr WordKind kSurname = {"не указана фамилия", "фамилия", "в фамилии",
                               "--surname-stress",   "Ивано",   "ва",
                               kSurnameLength};

// Turns the typed word into cp1251 and lifts the stress mark out of it. A mark belongs to the
// letter before it, so the count of letters read so far is the stress position: in Мари́я the mark
// comes after four letters, which gives the text Мария and stress 4. Whether the characters are
// Russian letters is not asked here; LettersProblem or the core's check of a name does that later.
std::variant<TypedName, std::string> ReadWord(std::string_view utf8, const WordKind& kind) {
  TypedName typed;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character character = DecodeUtf8(utf8, i);
    const std::string_view bytes = utf8.substr(i, character.length);
    i += character.length;
    // Bytes that do not decode are taken as U+FFFD, the replacement character. It has no place in
    // cp1251, so the word is refused below with those very bytes quoted. The loop moves on by
    // character.length, and so relies on it being at least 1 for bad bytes too.
    const char32_t code = character.code_point.value_or(0xFFFD);
    // The four signs taken as a stress mark: the combining acute, the free-standing acute accent,
    // the ASCII apostrophe and the curly one that keyboards and editors put in its place. None of
    // them gets into the text, so none counts towards the length.
    if (code == 0x0301 || code == 0x00B4 || code == '\'' || code == 0x2019) {
      // The empty text is asked about first, because back() of an empty string is undefined. A
      // mark at the start of the word and one after a consonant get the same message.
      if (typed.text.empty() || !VowelRus(typed.text.back())) {
        return "знак ударения в " + Quoted(utf8) + " должен стоять после гласной";
      }
      // Any second mark is refused, even one that repeats the first on the same vowel, as in
      // Мари''я.
      if (typed.stress != 0) return "в " + Quoted(utf8) + " два знака ударения";
      // The length is checked only after the loop, so a very long input can bring a position here
      // that does not fit in a byte. It is held at 255, and the word is then refused for its
      // length anyway.
      typed.stress = static_cast<std::uint8_t>(std::min<std::size_t>(typed.text.size(), 255));
      continue;
    }
    const std::optional<char> byte = UnicodeToCp1251(code);
    if (!byte) {
      return "в " + Quoted(utf8) + " есть знак " + Quoted(bytes) + ", которого нет в кириллице";
    }
    typed.text += *byte;
  }
  // Reached with an empty text only when nothing was typed: a mark standing alone was refused in
  // the loop.
  if (typed.text.empty()) return std::string(kind.missing);
  if (typed.text.size() > kind.longest) {
    return std::string(kind.nominative) + " " + Quoted(utf8) + " длиннее " +
           std::to_string(kind.longest) + " знаков";
  }
  return typed;
}

// A whole number from 1 to `largest` as typed; nullopt for any other text.
std::optional<int> NumberFrom1To(std::string_view text, int largest) {
  // At most three digits, so the value stays under 1000 and cannot overflow. Signs, blanks and
  // points are refused in the loop, while leading zeros pass: 007 is 7.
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
  // There is no default, so a compiler that warns about unhandled enumerators will point here when
  // one is added. The last case leaves by break to the return below, which gives every path a
  // value. The other functions that name an enumerator are built the same way.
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

// These words are values in the JSON and CSV results, as are those of SideName, RoleName and
// NoteKindName. Changing one changes what the readers of the results have to understand.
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
std::string Stressed(std::string_view cp1251, std::uint8_t stress) {
  std::string utf8;
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    utf8 += Utf8(cp1251.substr(i, 1));
    // Positions count from 1, so the fourth letter is met at i = 3. A stress of 0 never matches
    // and gives the word without a mark.
    if (i + 1 == stress) utf8 += "\xCC\x81";  // U+0301
  }
  return utf8;
}

std::string StressedName(const ScoreSubject& subject) {
  return Stressed(subject.name, subject.stress);
}

// The record of a name as typed, in either table: its first word, in small letters, is the
// typed name's.
struct FoundRecord {
  const NameRecord* record = nullptr;
  bool female = true;
  int number = 0;
};

// The lookup by word gives only the record's address, so the list and the number are found by
// walking both tables and comparing addresses. This works as long as FindRecordOfWord points into
// these same tables and not at a copy. Record numbers start at 1.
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
  // Two operands are refused instead of joined, so that a forgotten pair of quotes is noticed. A
  // name of several words in quotes is one operand and goes on with its blanks inside.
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
  // Without blanks a whole scale is recognised however its hyphen is spaced: «Хороший-Плохой»
  // compares equal to «Хороший - Плохой».
  std::erase(text, ' ');
  return text;
}

// Users count scales from 1 and the core from 0, so a typed 3 gives scale 2. A number out of
// range, such as 26, is no number for NumberFrom1To and falls through to the words, where it is
// compared like any other text.
std::optional<ScaleChoice> ChooseScale(std::string_view typed) {
  if (const std::optional<int> number = NumberFrom1To(typed, kScaleCount)) {
    return ScaleChoice{*number - 1, Side::Neutral};
  }
  const std::string word = Comparable(Utf8ToCp1251(typed));
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const PoleWords poles = PoleWordsOfScale(scale);
    // Both the typed word and the scale's are put through Comparable, since only then do case, ё
    // and blanks stop mattering. The scales are tried in order, and the first that fits is taken.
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

// The option of a word's stress (--stress for a name): the position of the stressed letter, from
// 1; 0 when not given.
std::variant<std::uint8_t, std::string> GivenStress(const kit::cli::Arguments& arguments,
                                                    const WordKind& kind = kFirstName) {
  const std::string* typed = arguments.Value(kind.option);
  if (!typed) return std::uint8_t{0};
  // Only the longest length of the kind bounds the position here, because the word itself is not
  // at hand. SettledStress puts it to the word's own letters later.
  const std::optional<int> position = NumberFrom1To(*typed, static_cast<int>(kind.longest));
  if (!position) {
    return std::string(kind.option) + " " + *typed + ": номер ударной буквы — число от 1 до " +
           std::to_string(kind.longest);
  }
  return static_cast<std::uint8_t>(*position);
}

// The stress of a word (shown as `shown`, read as `word` in small letters, both cp1251): the one
// its letters settle, else the one typed (marked in the word or given by the kind's option), else
// `known()` (the dictionary's, asked only then), else 0. The message says why a stress typed
// cannot be: typed twice, and differently, against the letters' or on a letter that is no vowel.
std::variant<std::uint8_t, std::string> SettledStress(const WordKind& kind, std::string_view shown,
                                                      std::string_view word, std::uint8_t letters,
                                                      std::uint8_t marked, std::uint8_t given,
                                                      const std::function<std::uint8_t()>& known) {
  // The same stress given both ways is accepted: Мари'я with --stress 4 is no contradiction, while
  // --stress 2 beside that mark is.
  if (marked != 0 && given != 0 && marked != given) {
    return "ударение в " + Quoted(Utf8(shown)) + " указано дважды, и по-разному";
  }
  const std::uint8_t typed = marked != 0 ? marked : given;
  // The only place where known() is called. It can be costly, as NameBook::PatronymicStress builds
  // its whole map on the first call, so it must not be asked when the letters or the user have
  // answered. Its 0 is passed on, and the callers turn it into StressNeeded.
  if (typed == 0) return letters != 0 ? letters : known();
  // The letters win over the user, but aloud: for Глеб with --stress 2 the single vowel stands at
  // 3, so the message names letter 3, «е». Positions count from 1, hence the minus one in substr.
  // A typed stress that agrees goes on to the check below.
  if (letters != 0 && letters != typed) {
    return std::string(kind.in) + " " + Quoted(Utf8(shown)) +
           " ударение определяют его буквы: оно на " + std::to_string(letters) + "-й букве, " +
           Quoted(Utf8(word.substr(letters - 1, 1)));
  }
  // Asked only for its refusal, with the message it would give for that letter; the position
  // returned is the typed one.
  const StressClick click = ClickStressLetter(word, typed);
  if (click.error) {
    return Quoted(Utf8(shown)) + ", " + std::to_string(typed) +
           "-я буква: " + OneLine(*click.error);
  }
  return typed;
}

// The message that a word's stress must be given, and how.
std::string StressNeeded(const WordKind& kind, std::string_view shown) {
  return std::string(kind.in) + " " + Quoted(Utf8(shown)) +
         " нужно указать ударение: знаком ударения после гласной (" + std::string(kind.example) +
         "\xCC\x81" + std::string(kind.example_end) + "), апострофом (" +
         std::string(kind.example) + "'" + std::string(kind.example_end) + ") или номером буквы (" +
         std::string(kind.option) + " " + std::to_string(Utf8ToCp1251(kind.example).size()) + ")";
}

// The name, stressed, of a score or a profile, after the command's name when there is one.
Json SubjectValues(const ScoreSubject& subject, std::string_view command = {}) {
  Json json = Json::object();
  // Left out for the other name of a comparison, which is a part of a profile's result and no
  // command of its own.
  if (!command.empty()) json["command"] = command;
  json["name"] = Utf8(subject.name);
  json["stressed"] = StressedName(subject);
  json["stress"] = subject.stress;
  return json;
}

// The scales of a profile, each scale's number, name, score, score's text, verdict and pole,
// written straight as a JSON array and as CSV fields, each after a comma: a batch of profiles
// writes little else.
void WriteScales(const ScaleScores& scores, std::span<const int> shown, bool named, NameBook& book,
                 std::string& json, std::string& csv) {
  kit::cli::CsvRecordWriter fields(csv, true);
  json += '[';
  for (const int scale : shown) {
    const int score = scores[scale];
    const std::string number = std::to_string(score);
    // A score's text is digits and a point: the same in UTF-8, and nothing in it to escape.
    const std::string text = ScoreText(score);
    // A verdict comes back for name after name, so its UTF-8 and JSON forms are taken from the
    // book. The JSON form already has its quotes and escapes, which is why it is appended bare
    // below, while the score's text and the pole get their quotes by hand.
    const NameBook::Repeated& verdict = book.RepeatedText(ShortVerdict(scale, score));
    const std::string_view pole = SideName(SideOfScore(score));
    // The bracket put down before the loop is still the last character only for the first scale,
    // so that one gets no comma. An empty list of scales gives a plain pair of brackets.
    if (json.back() != '[') json += ',';
    if (named) {
      json += book.ScaleJsonHead(scale);
      // The head was made in the NameBook constructor by a writer set up as this one is, so its
      // two fields can stand between this writer's fields as they are.
      csv += book.ScaleCsvHead(scale);
    } else {
      json.append("{\"scale\":").append(std::to_string(scale + 1)).append(",\"score\":");
      fields.Field(std::to_string(scale + 1));
    }
    json.append(number).append(",\"score_text\":\"").append(text);
    json.append("\",\"verdict\":").append(verdict.json).append(",\"pole\":\"");
    json.append(pole).append("\"}");
    fields.Field(number);
    fields.Field(text);
    fields.Field(verdict.utf8);
    fields.Field(pole);
  }
  json += ']';
}

// Written out by hand, so it has to follow kScaleCount. If that grew, the places not listed here
// would be filled with 0, and the first scale would be written again in their stead.
constexpr std::array<int, kScaleCount> kAllScales = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// A key and its value at the end of a JSON tail and of a CSV one.
void WriteValue(std::string_view key, const Json& value, std::string& json, std::string& csv) {
  // A value needs a comma before it unless it opens the tail or an object. After a closed array of
  // scales the tail ends in a bracket, so summary gets its comma; right after an opening brace,
  // role gets none.
  if (!json.empty() && json.back() != '{') json += ',';
  json.append("\"").append(key).append("\":");
  kit::cli::AppendJson(json, value);
  kit::cli::CsvRecordWriter fields(csv, true);
  kit::cli::AppendCsvValues(fields, value);
}

using Answered = std::variant<Answer, Failure>;

Answered Meaning(const kit::cli::Arguments& arguments, NameBook& book) {
  const auto typed = OneName(arguments);
  if (const std::string* problem = std::get_if<std::string>(&typed)) return Failure{*problem};
  const std::string& name = std::get<TypedName>(typed).text;
  // A stress mark in the typed name does no harm here: ReadName has taken it out of the text, and
  // its position is not used. The answer shows the record's own spelling of the name and not the
  // typed one.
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
  // A display without a caption is a refusal. The text for number 0 is the refusal's general
  // wording and is used only when the check gave no warning; of several warnings the last is
  // shown.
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
  // Moved only now, after the loop above has read the warnings for the text.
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
    // The side is dropped: a score is given on the scale as a whole, so either of its two pole
    // words picks the same one. The scale is settled before the name is read, so a wrong scale is
    // reported first when both are wrong.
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

// Gives either the text or the two tails and never both: with_text returns before the tails are
// begun. In the second case answer.values holds just the command, the name and its stress, and the
// tails carry all the rest.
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
    // The 0 means that no stress was given by option, since --stress speaks of the first name. The
    // compared name gets its stress from a mark in the word, from its letters or from the
    // dictionary, as in --compare Мари'я.
    auto second = SubjectOfName(std::get<TypedName>(typed), 0, book.Tables());
    if (const std::string* problem = std::get_if<std::string>(&second)) return Failure{*problem};
    other = std::get<ScoreSubject>(second);
    other_scores = ScoreAllScales(other->word, other->stress).value();
  }

  Answer answer;
  answer.values = SubjectValues(subject, "profile");
  // Made before the two ways part, because the text and the tails both use it. The lines about the
  // other name exist only with --compare, and are read below only under the same condition.
  const std::string summary = Utf8(SummaryLine(subject.name, scores));
  std::optional<std::string> other_summary, opposite_line;
  if (other) {
    other_summary = Utf8(SummaryLine(other->name, other_scores));
    opposite_line = Utf8(OppositeScalesLine(scores, other_scores));
  }
  if (with_text) {
    std::string& text = answer.text;
    text = "Профиль имени " + StressedName(subject) +
           (other ? " и " + StressedName(*other) : std::string()) + "\n";
    for (int scale = 0; scale < kScaleCount; ++scale) {
      text += book.ScaleNames()[static_cast<std::size_t>(scale)] + ": " +
              Utf8(ScoreText(scores[scale]));
      if (other) text += " / " + Utf8(ScoreText(other_scores[scale]));
      text += ", " + Utf8(ShortVerdict(scale, scores[scale]));
      if (other) text += " / " + Utf8(ShortVerdict(scale, other_scores[scale]));
      text += "\n";
    }
    text += "\n" + summary + "\n";
    if (other) text += *other_summary + "\n" + *opposite_line + "\n";
    text += Utf8(ProfileNote()) + "\n";
    return answer;
  }

  // The rest of the result written straight as text: a batch of profiles writes little else.
  std::string& json = answer.json_tail;
  std::string& csv = answer.csv_tail;
  json.reserve(2048);
  csv.reserve(1024);
  // The order from here to the end is the order of the CSV fields. A value put in between moves
  // all the fields after it, while a reader of the JSON would not notice.
  json += "\"scales\":";
  WriteScales(scores, kAllScales, true, book, json, csv);
  WriteValue("summary", summary, json, csv);
  if (other) {
    // The comparison is an object of its own in JSON. CSV has no nesting, so there the other
    // name's fields simply follow the first name's summary.
    json += ",\"comparison\":{";
    const Json other_values = SubjectValues(*other);
    for (const auto& [key, value] : other_values.items()) WriteValue(key, value, json, csv);
    json += ",\"scales\":";
    WriteScales(other_scores, kAllScales, true, book, json, csv);
    WriteValue("summary", *other_summary, json, csv);
    Json opposite = Json::array();
    // Back to numbers from 1, as in the scales of the result and in what --scale takes.
    for (const int scale : OppositeScales(scores, other_scores)) opposite.push_back(scale + 1);
    WriteValue("opposite_scales", opposite, json, csv);
    WriteValue("opposite", *opposite_line, json, csv);
    json += '}';
  }
  WriteValue("note", Utf8(ProfileNote()), json, csv);
  return answer;
}

std::string_view RoleName(WordRole role) {
  switch (role) {
    case WordRole::FirstName:
      break;
    case WordRole::Patronymic:
      return "patronymic";
    case WordRole::Surname:
      return "surname";
  }
  return "first_name";
}

std::string_view NoteKindName(JunctionNoteKind kind) {
  switch (kind) {
    case JunctionNoteKind::Clean:
      break;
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
  return "clean";
}

// A word as a name edit shows it (cp1251): a capital first, and after each hyphen.
std::string Capitalised(std::string_view cp1251) {
  std::string word(LowCaseRus(cp1251).view());
  for (std::size_t i = 0; i < word.size(); ++i) {
    // A double surname gets two capitals: иванова-петрова becomes Иванова-Петрова. Everything was
    // put in small letters first, so capitals typed inside a word are lost.
    if (i == 0 || word[i - 1] == '-') word[i] = UpCaseRus(word.substr(i, 1))[0];
  }
  return word;
}

// Why a patronymic or a surname as typed (cp1251) is none: a character that is no Russian letter
// (a surname may join two parts with a hyphen), or no vowel.
std::optional<std::string> LettersProblem(const WordKind& kind, std::string_view cp1251,
                                          bool hyphens) {
  const std::string shown = Quoted(Utf8(cp1251));
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    const char c = cp1251[i];
    if (IsRussianLetter(c)) continue;
    if (hyphens && c == '-') {
      // A hyphen must have a letter on both sides: -Иванова, Иванова- and Иванова--Петрова are all
      // refused, the last at the first of its two hyphens. The end is tested before the next
      // character is read.
      if (i == 0 || i + 1 == cp1251.size() || cp1251[i + 1] == '-') {
        return "дефис " + std::string(kind.in) + " " + shown + " должен стоять между её частями";
      }
      continue;
    }
    return std::string(kind.in) + " " + shown + " есть знак " + Quoted(Utf8(cp1251.substr(i, 1))) +
           (hyphens ? ": фамилию пишут русскими буквами, двойную — через дефис"
                    : ": отчество пишут русскими буквами");
  }
  // Asked last, when only letters and well-placed hyphens are left. Without a vowel there is no
  // letter the stress could fall on.
  if (std::none_of(cp1251.begin(), cp1251.end(), VowelRus)) {
    return std::string(kind.in) + " " + shown + " нет ни одной гласной";
  }
  return std::nullopt;
}

// A patronymic or a surname typed in a whole name: as a name edit shows it, in small letters,
// and with its stress: the letters', else the one typed, else `known`.
struct SettledWord {
  std::string shown, word;
  std::uint8_t stress = 0;
};

// The steps run from the word itself to its stress, so a misspelt word is reported before a
// missing stress is asked for. shown and word differ only in their capitals, which is why one
// stress position serves both.
std::variant<SettledWord, std::string> SettleWord(
    const WordKind& kind, std::string_view utf8, const kit::cli::Arguments& arguments, bool hyphens,
    const std::function<std::uint8_t(std::string_view)>& known) {
  const auto typed = ReadWord(utf8, kind);
  if (const std::string* problem = std::get_if<std::string>(&typed)) return *problem;
  const TypedName& read = std::get<TypedName>(typed);
  if (auto problem = LettersProblem(kind, read.text, hyphens)) return *problem;
  const auto given = GivenStress(arguments, kind);
  if (const std::string* problem = std::get_if<std::string>(&given)) return *problem;
  SettledWord settled;
  settled.shown = Capitalised(read.text);
  settled.word = LowCaseRus(read.text).view();
  // Of the whole check only the stress that the letters settle is taken, 0 if they leave it open.
  // The letters themselves were judged above by LettersProblem.
  const std::uint8_t letters = NameVerification(settled.shown, kind.longest).stress;
  auto stress = SettledStress(kind, settled.shown, settled.word, letters, read.stress,
                              std::get<std::uint8_t>(given), [&] { return known(settled.word); });
  if (const std::string* problem = std::get_if<std::string>(&stress)) return *problem;
  settled.stress = std::get<std::uint8_t>(stress);
  // A 0 here means that the letters, the user and known were all silent. No word leaves this
  // function without a stress.
  if (settled.stress == 0) return StressNeeded(kind, settled.shown);
  return settled;
}

// The patronymics of the father's name of --father, with the father's name as shown and its
// stress: the letters', else the one typed, else the dictionary's for a male name.
struct FatherForms {
  std::string shown;
  std::uint8_t stress = 0;
  Patronymics forms;
};

std::variant<FatherForms, std::string> FormsOfFather(std::string_view utf8,
                                                     const kit::cli::Arguments& arguments,
                                                     const NameTables& tables) {
  const auto typed = ReadWord(utf8, kFather);
  if (const std::string* problem = std::get_if<std::string>(&typed)) return *problem;
  const TypedName& read = std::get<TypedName>(typed);
  FatherForms father;
  father.shown = CapitalizeRus(read.text).view();
  // A trial run with no stress, made for its problem alone. A missing stress is no reason to stop
  // yet, as it is looked for below; anything else wrong with the name is reported now, before the
  // user is asked for a stress that would not help.
  const PatronymicProblem problem = PatronymicsOf(read.text, 0).problem;
  if (problem != PatronymicProblem::kNone && problem != PatronymicProblem::kStressNeeded) {
    return std::string(kFather.nominative) + " " + Quoted(Utf8(read.text)) + ": " +
           OneLine(PatronymicProblemText(problem));
  }
  const auto given = GivenStress(arguments, kFather);
  if (const std::string* message = std::get_if<std::string>(&given)) return *message;
  const std::string word(LowCaseRus(read.text).view());
  const NameRecord* record = nullptr;
  // Only the male list is walked, since the name is a father's; FindRecord would take a record
  // from either list. The walk ends at the first record whose first word fits, and record stays
  // null for a name the list does not have.
  for (int number = 1; number <= tables.MaleNames.Size() && !record; ++number) {
    const NameRecord* male = tables.MaleNames.Record(number);
    if (LowCaseRus(FirstWordOfName(male->Name.view())).view() == word) record = male;
  }
  const std::uint8_t letters = NameVerification(father.shown, kNameLength).stress;
  auto stress = SettledStress(kFather, father.shown, word, letters, read.stress,
                              std::get<std::uint8_t>(given),
                              [record] { return record ? record->Stress : std::uint8_t{0}; });
  if (const std::string* message = std::get_if<std::string>(&stress)) return *message;
  father.stress = std::get<std::uint8_t>(stress);
  // Asked of what the user typed and not of father.stress, which by now may also come from the
  // letters or the dictionary.
  const bool typed_stress = read.stress != 0 || std::get<std::uint8_t>(given) != 0;
  // A record forms its patronymics itself, but a stress typed by the user has to be heard in them,
  // so then they are formed from the name and that stress, as they are for a name with no record.
  father.forms =
      record && !typed_stress ? PatronymicsOf(*record) : PatronymicsOf(father.shown, father.stress);
  // Several cases end in the same request for the father's stress: none was found, the forms were
  // refused, there is no male form, or the first male form came without a stress. The empty list
  // is tested before its first element is read.
  if (father.stress == 0 || father.forms.problem != PatronymicProblem::kNone ||
      father.forms.male.empty() || father.forms.male[0].stress == 0) {
    return StressNeeded(kFather, father.shown);
  }
  return father;
}

Json FormsJson(const std::vector<Patronymic>& forms) {
  Json json = Json::array();
  for (const Patronymic& form : forms) {
    Json one = Json::object();
    one["word"] = Utf8(form.word);
    one["stressed"] = Stressed(form.word, form.stress);
    one["stress"] = form.stress;
    one["second_stress"] = form.second_stress;
    json.push_back(std::move(one));
  }
  return json;
}

// The forms as a sentence writes them: "Ю́рьевна, также Ю́риевна".
std::string FormsText(const std::vector<Patronymic>& forms) {
  std::string text;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    // The first form is the main one, and the word for "also" is written once, before the second:
    // three forms A, B and C give "A, также B, C".
    text += (i == 0 ? "" : i == 1 ? ", также " : ", ") + Stressed(forms[i].word, forms[i].stress);
  }
  return text;
}

Answered Whole(const kit::cli::Arguments& arguments, NameBook& book, bool with_text) {
  // The words in their order: the first name, the patronymic unless --father gives it, the
  // surname unless --surname gives it; typed one by one or as one text.
  std::vector<std::string> typed;
  for (const std::string& operand : arguments.operands) {
    std::size_t start = 0;
    while (start < operand.size()) {
      // With no blank left, find_first_of gives npos, which min turns into the operand's end, so
      // the last word is taken and the loop stops. Two blanks in a row give an empty piece with
      // end equal to start, which is skipped.
      const std::size_t end = std::min(operand.find_first_of(" \t", start), operand.size());
      if (end > start) typed.push_back(operand.substr(start, end - start));
      start = end + 1;
    }
  }
  if (typed.empty()) return Failure{"не указано имя"};
  const std::string* father_typed = arguments.Value("--father");
  const std::string* surname_typed = arguments.Value("--surname");
  std::size_t next = 1;
  // next counts the words already given a role. For Анна Иванова with --father, the patronymic is
  // passed over and Иванова becomes the surname; without --father the same word would be read as a
  // patronymic. The pointers point into typed, which must not grow from here on.
  const std::string* patronymic_typed =
      !father_typed && next < typed.size() ? &typed[next++] : nullptr;
  if (!surname_typed && next < typed.size()) surname_typed = &typed[next++];
  // With --father and three typed words the second has been taken as the surname and the third is
  // left over. The likely cause is a patronymic typed as well, so the message adds that it is not
  // written then.
  if (next < typed.size()) {
    return Failure{"лишнее слово " + Quoted(typed[next]) +
                   ": в имени не больше трёх слов — имя, отчество и фамилия" +
                   (father_typed ? std::string("; с --father отчество не пишут") : std::string())};
  }
  if (!father_typed && !patronymic_typed) {
    return Failure{
        "не указано отчество: его пишут вторым словом (Анна Сергеевна) или дают имя "
        "отца (--father Сергей)"};
  }
  // A stress option whose word is absent, or whose word gets its stress elsewhere, is refused here
  // and in the two checks below, since it would otherwise be dropped without a word.
  if (!surname_typed && arguments.Has("--surname-stress")) {
    return Failure{"--surname-stress без фамилии"};
  }
  if (father_typed && arguments.Has("--patronymic-stress")) {
    return Failure{"--patronymic-stress с --father: ударение отчества даёт имя отца"};
  }
  if (!father_typed && arguments.Has("--father-stress")) {
    return Failure{"--father-stress без --father"};
  }
  // -1 stands for all the scales. It also decides whether there is a summary, which is left out
  // when one scale is asked for.
  int only_scale = -1;
  if (const std::string* scale = arguments.Value("--scale")) {
    const std::optional<ScaleChoice> choice = ChooseScale(*scale);
    if (!choice) return Failure{UnknownScale(*scale)};
    only_scale = choice->scale;
  }

  const auto first_typed = ReadName(typed[0]);
  if (const std::string* problem = std::get_if<std::string>(&first_typed)) return Failure{*problem};
  const auto stress = GivenStress(arguments);
  if (const std::string* problem = std::get_if<std::string>(&stress)) return Failure{*problem};
  const auto read = SubjectOfName(std::get<TypedName>(first_typed), std::get<std::uint8_t>(stress),
                                  book.Tables());
  if (const std::string* problem = std::get_if<std::string>(&read)) return Failure{*problem};
  const ScoreSubject& first = std::get<ScoreSubject>(read);

  // The list of the first name: the dictionary's, or --list.
  std::optional<bool> female;
  if (const FoundRecord found = FindRecord(book.Tables(), first.name); found.record) {
    female = found.female;
  }
  if (const std::string* list = arguments.Value("--list")) {
    if (*list != "female" && *list != "male") {
      return Failure{"--list " + *list + ": имя — из списка female или male"};
    }
    // The option is read after the dictionary and overrides it, so a name in one list can still be
    // given the patronymic of the other.
    female = *list == "female";
  }

  // words and shown run side by side, one entry for each word of the name: small letters with the
  // stress for the core, and the spelling for the reader. Whatever is added to one must be added
  // to the other, as the loops below use one index for both.
  std::vector<NameWord> words = {MakeNameWord(WordRole::FirstName, first.word, first.stress)};
  std::vector<std::string> shown = {first.name};
  std::optional<FatherForms> father;
  if (father_typed) {
    auto forms = FormsOfFather(*father_typed, arguments, book.Tables());
    if (const std::string* problem = std::get_if<std::string>(&forms)) return Failure{*problem};
    father = std::move(std::get<FatherForms>(forms));
    // Asked after the father's name has been read, so that a mistake in that name is reported
    // first.
    if (!female) {
      return Failure{"имени " + Quoted(Utf8(first.name)) +
                     " нет в справочнике, и отчество не выбрать: укажите, женское это имя или "
                     "мужское (--list female или --list male)"};
    }
    // The first form is the one the whole name is scored with. The others are only listed, by
    // FormsText or FormsJson.
    const Patronymic& patronymic = (*female ? father->forms.female : father->forms.male)[0];
    words.push_back(MakeNameWord(WordRole::Patronymic, patronymic.word, patronymic.stress));
    shown.push_back(patronymic.word);
  } else {
    auto patronymic =
        SettleWord(kPatronymicWord, *patronymic_typed, arguments, false,
                   [&book](std::string_view word) { return book.PatronymicStress(word); });
    if (const std::string* problem = std::get_if<std::string>(&patronymic)) {
      return Failure{*problem};
    }
    const SettledWord& settled = std::get<SettledWord>(patronymic);
    words.push_back(MakeNameWord(WordRole::Patronymic, settled.word, settled.stress));
    shown.push_back(settled.shown);
  }
  if (surname_typed) {
    // A patronymic typed where the surname stands, with --father.
    if (const auto read = ReadWord(*surname_typed, kSurname);
        father && std::holds_alternative<TypedName>(read) &&
        book.PatronymicStress(LowCaseRus(std::get<TypedName>(read).text).view()) != 0) {
      return Failure{"отчество указано дважды: словом " + Quoted(*surname_typed) +
                     " и именем отца (--father); с --father вторым словом пишут фамилию"};
    }
    // There is no dictionary of surnames to ask, so known answers 0: the stress must come from the
    // surname's letters, from a mark or from --surname-stress.
    auto surname = SettleWord(kSurname, *surname_typed, arguments, true,
                              [](std::string_view) { return std::uint8_t{0}; });
    if (const std::string* problem = std::get_if<std::string>(&surname)) return Failure{*problem};
    const SettledWord& settled = std::get<SettledWord>(surname);
    words.push_back(MakeNameWord(WordRole::Surname, settled.word, settled.stress));
    shown.push_back(settled.shown);
  }

  const std::optional<WholeNameScores> scores = ScoreWholeNameOnAllScales(words);
  if (!scores) return Failure{"в имени " + Quoted(Utf8(first.name)) + " нет ни одного звука"};
  std::vector<int> scales;
  for (int scale = 0; scale < kScaleCount; ++scale) {
    if (only_scale < 0 || scale == only_scale) scales.push_back(scale);
  }
  const WholeNameNumber number = NumberOfWholeName(words);
  const std::vector<Junction> junctions = JunctionsOfWholeName(words);

  // whole_name is built in cp1251, as the core takes it, while stressed and stressed_words are
  // UTF-8 already and must not be converted again.
  std::string whole_name, stressed;
  std::vector<std::string> stressed_words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) whole_name += ' ';
    whole_name += shown[i];
    stressed_words.push_back(Stressed(shown[i], words[i].stress));
    stressed += (i > 0 ? " " : "") + stressed_words[i];
  }

  Answer answer;
  Json& values = answer.values;
  values["command"] = "whole";
  values["name"] = Utf8(whole_name);
  values["stressed"] = stressed;
  values["list"] = female ? Json(*female ? "female" : "male") : Json();
  if (father) {
    Json json = Json::object();
    json["name"] = Utf8(father->shown);
    json["stressed"] = Stressed(father->shown, father->stress);
    json["stress"] = father->stress;
    json["male"] = FormsJson(father->forms.male);
    json["female"] = FormsJson(father->forms.female);
    values["father"] = std::move(json);
  }
  const std::string summary = only_scale < 0 ? Utf8(SummaryLine(whole_name, scores->whole)) : "";
  if (!with_text) {
    // The words and what follows them written straight as text, as a profile's scales are.
    std::string& json = answer.json_tail;
    std::string& csv = answer.csv_tail;
    json.reserve(8192);
    csv.reserve(4096);
    // The brackets and braces of the words are put down by hand, because WriteValue looks at the
    // last character to decide on a comma: after the opening brace role gets none, and the values
    // that follow do.
    json += "\"words\":[";
    for (std::size_t i = 0; i < words.size(); ++i) {
      json += i > 0 ? ",{" : "{";
      WriteValue("role", RoleName(words[i].role), json, csv);
      WriteValue("word", Utf8(shown[i]), json, csv);
      WriteValue("stressed", stressed_words[i], json, csv);
      WriteValue("stress", words[i].stress, json, csv);
      WriteValue("number", number.word_numbers[i], json, csv);
      json += ",\"scales\":";
      // A word that has no scores of its own is null in JSON and a bare comma in CSV, that is, one
      // empty field. The text answer shows a dash for it.
      if (scores->words[i]) {
        WriteScales(*scores->words[i], scales, false, book, json, csv);
      } else {
        json += "null";
        csv += ',';
      }
      json += '}';
    }
    json += ']';
    json += ",\"scales\":";
    WriteScales(scores->whole, scales, true, book, json, csv);
    // Without a summary neither its key nor its field is written, so a result for one scale has
    // another shape than a result for all 25.
    if (only_scale < 0) WriteValue("summary", summary, json, csv);
    Json number_json = Json::object();
    number_json["sum"] = number.sum;
    number_json["number"] = number.number;
    number_json["reading"] = Utf8(number.reading.text);
    number_json["uncounted"] = Utf8(number.invalid_characters);
    WriteValue("number", number_json, json, csv);
    Json junctions_json = Json::array();
    for (const Junction& junction : junctions) {
      Json one = Json::object();
      one["before"] = RoleName(junction.before);
      one["after"] = RoleName(junction.after);
      Json notes = Json::array();
      for (const JunctionNote& note : junction.notes) {
        Json written = Json::object();
        written["kind"] = NoteKindName(note.kind);
        written["text"] = Utf8(note.text);
        notes.push_back(std::move(written));
      }
      one["notes"] = std::move(notes);
      junctions_json.push_back(std::move(one));
    }
    WriteValue("junctions", junctions_json, json, csv);
    WriteValue("note", Utf8(ProfileNote()), json, csv);
    return answer;
  }

  std::string& text = answer.text;
  // There are two words or three: the checks above let no name through without a patronymic, so a
  // size other than 3 means that there is no surname.
  text = (words.size() == 3 ? "Имя, отчество и фамилия: " : "Имя и отчество: ") + stressed + "\n";
  if (father) {
    // female has a value whenever father has one, because a father's name with no known list was
    // refused above.
    const bool for_female = *female;
    text += "Отчество от имени отца " + Stressed(father->shown, father->stress) + ": " +
            FormsText(for_female ? father->forms.female : father->forms.male) +
            (for_female ? " (мужское — " : " (женское — ") +
            FormsText(for_female ? father->forms.male : father->forms.female) + ")\n";
  }
  for (const int scale : scales) {
    text += book.ScaleNames()[static_cast<std::size_t>(scale)] + ": " +
            Utf8(ScoreText(scores->whole[scale])) + ", " +
            Utf8(ShortVerdict(scale, scores->whole[scale])) + " (";
    for (std::size_t i = 0; i < words.size(); ++i) {
      text += (i > 0 ? ", " : "") + stressed_words[i] + " " +
              (scores->words[i] ? Utf8(ScoreText((*scores->words[i])[scale])) : "—");
    }
    text += ")\n";
  }
  if (only_scale < 0) text += "\n" + summary + "\n";
  text += "Число имени: " + std::to_string(number.number) + " (";
  for (std::size_t i = 0; i < words.size(); ++i) {
    text +=
        (i > 0 ? ", " : "") + stressed_words[i] + " — " + std::to_string(number.word_numbers[i]);
  }
  text += ")\n" + Utf8(number.reading.text) + "\n";
  for (const Junction& junction : junctions) {
    for (const JunctionNote& note : junction.notes) text += Utf8(note.text) + "\n";
  }
  text += Utf8(ProfileNote()) + "\n";
  return answer;
}

Answered Search(const kit::cli::Arguments& arguments, NameBook& book) {
  SearchQuery query;
  for (const std::string& word : arguments.operands) {
    // Words typed one by one are joined by a blank into one query, so they search as the same
    // words in one pair of quotes do.
    if (!query.meaning.empty()) query.meaning += ' ';
    query.meaning += Utf8ToCp1251(word);
  }
  const NameIndex& index = book.Index();
  for (const std::string& typed : arguments.Values("--origin")) {
    const std::string origin = NormalisedWord(Utf8ToCp1251(typed));
    const auto known = std::find_if(index.Origins().begin(), index.Origins().end(),
                                    [&origin](const OriginCount& count) {
                                      const std::string mark = NormalisedWord(count.mark);
                                      // An origin can be typed in three ways: the mark as it
                                      // stands, (греч.), the mark without its brackets, греч., or
                                      // the origin's name, греческое. Both sides are normalised
                                      // before they are compared, but what goes into the query is
                                      // the index's own mark.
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
    // A search needs a side for the name to lean to. A scale's number or its whole name gives a
    // scale but no side, so they are refused here although Score takes them.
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
      // A record may have no phrase to show. It is then still a hit, with an empty list of phrases
      // and just its name in the text.
      if (std::string first = FirstMeaningPhrase(record, book.ListNames()); !first.empty()) {
        phrases.push_back(Utf8(first));
      }
    } else {
      const std::vector<std::string> all = MeaningPhrases(record);
      std::vector<int> shown;
      for (const WordMatch& word : hit.words) {
        // Two typed words may be found in one phrase. Phrases are compared by number, so that one
        // is shown once, in the place of the first word that found it.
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
    // The list is named only when both were searched; otherwise it would be the same on every
    // line.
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
  return ReadWord(utf8, kFirstName);
}

NameBook::NameBook() : tables_(FillNameTables()) {
  for (int scale = 0; scale < kScaleCount; ++scale) {
    scale_names_.push_back(Utf8(ScaleName(scale)));
    // The part of a scale that is the same for every name, made ready for WriteScales: the JSON
    // stops right after the score's key and colon, so that the number can follow at once, and the
    // CSV holds the scale's number and name.
    ScaleHead head;
    head.json = "{\"scale\":" + std::to_string(scale + 1) + ",\"name\":";
    kit::cli::AppendJson(head.json, Json(scale_names_.back()));
    head.json += ",\"score\":";
    kit::cli::CsvRecordWriter fields(head.csv, true);
    fields.Field(std::to_string(scale + 1));
    fields.Field(scale_names_.back());
    scale_heads_.push_back(std::move(head));
  }
}

// Keeps the UTF-8 and the quoted JSON form of each text it is given, for as long as the book
// lives. Nothing is ever dropped, so it suits texts from a small set, such as verdicts, and not
// names or summaries.
const NameBook::Repeated& NameBook::RepeatedText(const std::string& cp1251) {
  const auto found = repeated_.find(cp1251);
  if (found != repeated_.end()) return found->second;
  Repeated text;
  text.utf8 = Utf8(cp1251);
  kit::cli::AppendJson(text.json, Json(text.utf8));
  return repeated_.emplace(cp1251, std::move(text)).first->second;
}

const NameIndex& NameBook::Index() {
  // Made at the first search and then kept, so a batch with many searches pays for it once and a
  // run without a search does not pay at all.
  if (!index_) index_ = std::make_unique<NameIndex>(tables_);
  return *index_;
}

std::uint8_t NameBook::PatronymicStress(std::string_view word) {
  // An empty map means that it has not been filled yet. The first question walks the male list and
  // stores the male and female patronymics of every record under their small letters.
  if (patronymic_stresses_.empty()) {
    for (int number = 1; number <= tables_.MaleNames.Size(); ++number) {
      const Patronymics forms = PatronymicsOf(*tables_.MaleNames.Record(number));
      for (const std::vector<Patronymic>* list : {&forms.male, &forms.female}) {
        for (const Patronymic& form : *list) {
          const std::string small(LowCaseRus(form.word).view());
          // Two fathers whose forms agree in letters but not in stress leave it to the user.
          const auto [known, added] = patronymic_stresses_.try_emplace(small, form.stress);
          // A 0 stays for good: any later stress either equals it or differs and writes 0 again. A
          // third father therefore cannot bring a disputed stress back.
          if (!added && known->second != form.stress) known->second = 0;
        }
      }
    }
  }
  // word must be in small letters, as the keys are. A word that is not there and one whose stress
  // is disputed both give 0, which the callers take as not known.
  const auto known = patronymic_stresses_.find(std::string(word));
  return known == patronymic_stresses_.end() ? 0 : known->second;
}

const std::vector<std::string>& NameBook::ListNames() {
  // The namespace has to be written out: inside the class the plain name finds this method first,
  // which takes no tables.
  if (list_names_.empty()) list_names_ = onomel::ListNames(tables_);
  return list_names_;
}

std::variant<ScoreSubject, std::string> SubjectOfName(const TypedName& typed,
                                                      std::uint8_t given_stress,
                                                      const NameTables& tables) {
  const TypedSubject read = SubjectOfTypedName(typed.text);
  const std::string name = Utf8(read.first_word);
  // A warning goes before the general refusal because it says what is wrong. A name refused
  // without one gets the text for number 0, as in the number command.
  if (read.warning) return name + ": " + OneLine(*read.warning);
  if (!read.accepted) return name + ": " + Utf8(ReadingOfNameNumber(0).value().text);
  ScoreSubject subject = read.subject;
  // subject.stress is at this point what the letters settle, 0 if nothing. It goes in as such, and
  // the settled stress then takes its place. The dictionary is looked into only if neither the
  // letters nor the user gave one.
  auto stress = SettledStress(kFirstName, subject.name, subject.word, subject.stress, typed.stress,
                              given_stress, [&] { return StoredStress(subject.word, tables); });
  if (const std::string* problem = std::get_if<std::string>(&stress)) return *problem;
  subject.stress = std::get<std::uint8_t>(stress);
  if (subject.stress == 0) return StressNeeded(kFirstName, subject.name);
  return subject;
}

// with_text matters to Profile and Whole alone, which write either the text or the tails. The
// other commands are cheap enough to fill the text and the values both times.
std::variant<Answer, Failure> AnswerCommand(std::span<const std::string> words, NameBook& book,
                                            bool with_text) {
  if (words.empty())
    return Failure{"не указана команда: meaning, number, score, profile, search или whole"};
  const std::string& command = words[0];
  // meaning and number take no options, and neither does a command that is not known. A command
  // given options also needs its line here, or they will be looked up in the empty list.
  const std::span<const kit::cli::OptionSpec> options =
      command == "score"     ? std::span<const kit::cli::OptionSpec>(kScoreOptions)
      : command == "profile" ? std::span<const kit::cli::OptionSpec>(kProfileOptions)
      : command == "search"  ? std::span<const kit::cli::OptionSpec>(kSearchOptions)
      : command == "whole"   ? std::span<const kit::cli::OptionSpec>(kWholeOptions)
                             : std::span<const kit::cli::OptionSpec>(kNoOptions);
  // The command's own name is left out, so the first operand is the first word after it.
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
  if (command == "whole") return Whole(arguments, book, with_text);
  return Failure{"неизвестная команда " + Quoted(command) +
                 ": meaning, number, score, profile, search или whole"};
}

kit::cli::Outcome CommandOutcome(std::span<const std::string> words, NameBook& book) {
  auto answer = AnswerCommand(words, book, false);
  if (Failure* failure = std::get_if<Failure>(&answer)) return std::move(*failure);
  Answer& done = std::get<Answer>(answer);
  kit::cli::Result result(std::move(done.values));
  // Only Profile and Whole write tails, and they write both, so a look at the JSON one is enough.
  // The texts are shared and constant, so copies of the result do not copy several thousand
  // characters each.
  if (!done.json_tail.empty()) {
    result.json_tail = std::make_shared<const std::string>(std::move(done.json_tail));
    result.csv_tail = std::make_shared<const std::string>(std::move(done.csv_tail));
  }
  return result;
}

int Main(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
         std::ostream& err) {
  const auto usage_error = [&err](std::string_view message) {
    err << kProgram.name << ": " << message << '\n' << kUsageHint << '\n';
    return kit::cli::kBadUsage;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Done for all the arguments before any of them is read or quoted in a message. They are
    // counted from 1, without the program's own name.
    if (const auto problem = kit::cli::TextProblem(arguments[i])) {
      return usage_error("аргумент " + std::to_string(i + 1) + ": " + *problem);
    }
  }
  // The program's options stand before the command; what follows it is the command's.
  std::size_t command = 0;
  while (command < arguments.size() && arguments[command].starts_with("-")) {
    const bool with_value = arguments[command] == "--format" || arguments[command] == "--batch";
    // Steps over an option together with its value, which need not begin with a hyphen: in
    // --format json score Глеб the first step goes to 2, where score ends the loop. Options after
    // the command are left to it, so the --scale of a search is not looked for here.
    command += with_value ? 2 : 1;
  }
  // If --format or --batch is the last argument, the step of 2 goes one past the end. It is
  // brought back so that both spans stay inside the arguments, and the option goes to
  // ReadArguments without a value.
  command = std::min(command, arguments.size());
  const std::span<const std::string> own(arguments.data(), command);
  std::array<kit::cli::OptionSpec, kProgramOptions.size() + 1> specs{};
  std::copy(kProgramOptions.begin(), kProgramOptions.end(), specs.begin());
  specs.back() = kBatchOption[0];
  auto read = kit::cli::ReadArguments(own, specs);
  if (const std::string* problem = std::get_if<std::string>(&read)) return usage_error(*problem);
  const kit::cli::Arguments& options = std::get<kit::cli::Arguments>(read);
  // Answered before the format and the batch are looked at, and before the book is made, so help
  // costs no filling of tables. With both options given, help wins over the version.
  if (options.Has("--help") || options.Has("-h")) {
    out << kHelp;
    return kit::cli::kDone;
  }
  if (options.Has("--version")) {
    out << "onomel-cli " ONOMEL_VERSION " — Ономель, справочник имён, командная строка\n";
    return kit::cli::kDone;
  }
  const std::string* batch = options.Value("--batch");
  // CSV unless told otherwise for a batch, and text for one command. Text asked for by name with
  // --batch is refused further down, since a batch writes a result to a line.
  std::optional<kit::cli::Format> format = batch ? kit::cli::Format::Csv : kit::cli::Format::Text;
  if (const std::string* name = options.Value("--format")) {
    format = kit::cli::FormatNamed(*name);
    if (!format) return usage_error("неизвестный формат " + Quoted(*name) + ": text, json или csv");
  }
  const std::span<const std::string> words(arguments.data() + command, arguments.size() - command);

  // One book for the whole run: all lines of a batch share its index and the texts it keeps. It is
  // local to Main and run holds a reference to it, so RunBatch has to be done before Main returns,
  // as it is.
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
    // The argument is UTF-8. A path made from char8_t is read as such on every platform, while one
    // made from plain char would be read in the system's code page on Windows. The binary mode
    // hands the file's bytes over without a change of line ends.
    std::ifstream file(std::filesystem::path(std::u8string(
                           reinterpret_cast<const char8_t*>(batch->data()), batch->size())),
                       std::ios::binary);
    if (!file) return usage_error("не удалось открыть файл " + Quoted(*batch));
    return kit::cli::RunBatch(file, out, err, *format, kProgram, run);
  }
  if (words.empty()) {
    return usage_error("не указана команда: meaning, number, score, profile, search или whole");
  }
  // A failure in JSON or CSV goes through the same outcome as a result and is left to
  // WriteOneOutcome. The text way below has to tell the two apart itself: an answer goes to out,
  // and a message to err with the exit code for a failed command.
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
