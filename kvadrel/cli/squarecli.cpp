#include "squarecli.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "core/lines.h"
#include "core/readings.h"
#include "core/squaretext.h"
#include "kit/cli/arguments.h"

#ifndef KVADREL_VERSION
#define KVADREL_VERSION "0"
#endif

namespace kvadrel::cli {
namespace {

using kit::cli::Failure;
using kit::cli::Json;

constexpr std::string_view kUsageHint = "Подробнее: kvadrel-cli --help";

constexpr std::string_view kHelp =
    "Использование:\n"
    "  kvadrel-cli [--format text|json|csv] ДАТА [--compare ДАТА]\n"
    "  kvadrel-cli [--format csv|json] --batch ФАЙЛ\n"
    "  kvadrel-cli --help | --version\n"
    "\n"
    "Магический квадрат Пифагора для даты рождения: дата, рабочие числа и цифры\n"
    "квадрата, девять ячеек, толкование ячеек и восемь линий квадрата.\n"
    "\n"
    "ДАТА пишется как 15.07.1985 или 1985-07-15; год всегда четырьмя цифрами\n"
    "(0099 — 99-й год).\n"
    "\n"
    "Параметры:\n"
    "  --compare ДАТА    сравнить линии квадрата с линиями квадрата другой даты\n"
    "  --format ФОРМАТ   text — текст (так по умолчанию), json — объект JSON,\n"
    "                    csv — одна запись CSV\n"
    "  --batch ФАЙЛ      выполнить команды из файла CSV, по одной в строке (ФАЙЛ «-» —\n"
    "                    стандартный ввод): в строке дата и, если нужно, --compare и\n"
    "                    вторая дата, например 15.07.1985,--compare,20.02.2000;\n"
    "                    результаты — по одному в строке, в формате csv (так по\n"
    "                    умолчанию) или json; строка, которую выполнить не удалось,\n"
    "                    получает сообщение с её номером, и работа идёт дальше\n"
    "  -h, --help        показать эту справку\n"
    "  --version         показать версию программы\n"
    "\n"
    "Коды завершения: 0 — всё выполнено; 1 — одну или несколько команд выполнить\n"
    "не удалось; 2 — командная строка неверна.\n"
    "Поля результатов JSON и CSV (схема kvadrel-cli/1) описаны в man kvadrel-cli.\n";

constexpr std::array<kit::cli::OptionSpec, 6> kProgramOptions = {{
    {"--help"},
    {"-h"},
    {"--version"},
    {"--format", true},
    {"--batch", true},
    {"--compare", true},
}};
constexpr std::array<kit::cli::OptionSpec, 1> kCommandOptions = {{{"--compare", true}}};

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

int Number(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// "«15/07/1985»": a typed text quoted in a message.
std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

std::string Key(int number) { return std::to_string(number); }

std::string Dumped(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// What a square's date alone decides: the date, the working numbers and the digit string.
Json DateValues(const SquareResult& square) {
  Json json = Json::object();
  json.get_ref<Json::object_t&>().reserve(3);
  json["date"] = SquareDate(square);
  json["working_numbers"] = {square.Work1, square.Work2, square.Work3,
                             square.Work4, square.Work5, square.Work6};
  json["digits"] = std::string_view(square.Digits);
  return json;
}

Json LinesJson(const SquareResult& square) {
  const auto lines = SquareLines(square);
  Json array = Json::array();
  for (std::size_t i = 0; i < kLineCount; ++i) {
    Json line = Json::object();
    line["name"] = kLines[i].Name;
    line["strength"] = lines[i].Strength;
    line["band"] = BandName(lines[i].Band);
    line["reading"] = lines[i].Reading;
    array.push_back(std::move(line));
  }
  return array;
}

}  // namespace

std::variant<Date, std::string> ReadDate(std::string_view text) {
  const auto no_date = [text] {
    return Quoted(text) + " — не дата: пишите её как 15.07.1985 или как 1985-07-15";
  };
  std::string_view day, month, year;
  if (const std::size_t first = text.find('.'); first != std::string_view::npos) {
    const std::size_t second = text.find('.', first + 1);
    if (second == std::string_view::npos) return no_date();
    day = text.substr(0, first);
    month = text.substr(first + 1, second - first - 1);
    year = text.substr(second + 1);
    if (!AllDigits(day) || !AllDigits(month) || !AllDigits(year) || day.size() > 2 ||
        month.size() > 2) {
      return no_date();
    }
  } else if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    year = text.substr(0, 4);
    month = text.substr(5, 2);
    day = text.substr(8, 2);
    if (!AllDigits(day) || !AllDigits(month) || !AllDigits(year)) return no_date();
  } else {
    return no_date();
  }
  if (year.size() != 4) {
    return Quoted(text) + " — год пишется четырьмя цифрами: 1985, а 99-й год — 0099";
  }
  return Date{Number(day), Number(month), Number(year)};
}

const AnswerWriter::Written& AnswerWriter::ShapeOf(const SquareResult& square) {
  std::uint64_t shape = 0;  // four bits a cell: a cell holds eleven digits at most
  for (int cell = 1; cell <= 9; ++cell) shape = shape << 4 | square.Cells[cell].size();
  const auto [found, added] = shapes_.try_emplace(shape);
  Written& written = found->second;
  if (!added) return written;

  Json cells = Json::object();
  for (int cell = 1; cell <= 9; ++cell) cells[Key(cell)] = std::string_view(square.Cells[cell]);
  Json readings = Json::object();
  const auto reading_lines = ReadingLines(square);
  for (std::size_t i = 0; i < kReadingCells.size(); ++i) {
    readings[Key(kReadingCells[i])] = reading_lines[i];
  }
  Json lines = LinesJson(square);
  std::string json_text, csv_text;
  kit::cli::CsvRecordWriter csv(csv_text, true);
  for (const auto& [key, value] : std::initializer_list<std::pair<std::string_view, const Json&>>{
           {"cells", cells}, {"readings", readings}, {"lines", lines}}) {
    if (!json_text.empty()) json_text += ',';
    json_text.append("\"").append(key).append("\":").append(Dumped(value));
    kit::cli::AppendCsvValues(csv, value);
  }
  written.json = std::make_shared<const std::string>(std::move(json_text));
  written.csv = std::make_shared<const std::string>(std::move(csv_text));
  return written;
}

kit::cli::Result AnswerWriter::ResultOf(const Answer& answer) {
  kit::cli::Result result(DateValues(answer.square));
  const Written& shape = ShapeOf(answer.square);
  result.json_tail = shape.json;
  result.csv_tail = shape.csv;
  if (!answer.compared) return result;

  const SquareResult& second = *answer.compared;
  const auto rows = ComparisonRows(answer.square, second);
  const auto lines = CompareLines(answer.square, second);
  Json compared_lines = Json::array();
  for (std::size_t i = 0; i < kLineCount; ++i) {
    Json line = Json::object();
    line["name"] = kLines[i].Name;
    line["first"] = lines[i].First;
    line["second"] = lines[i].Second;
    line["difference"] = lines[i].Difference;
    line["notable"] = lines[i].Notable;
    line["meaning"] = rows[i].Notable ? Json(rows[i].Meaning) : Json(nullptr);
    compared_lines.push_back(std::move(line));
  }
  const Json second_values = DateValues(second);
  const Json caveat = ComparisonCaveat();
  const Written& second_shape = ShapeOf(second);
  // "comparison":{"square":{…},"lines":[…],"caveat":"…"}
  const std::string values = Dumped(second_values);
  std::string json_text = *shape.json + ",\"comparison\":{\"square\":";
  json_text.append(values, 0, values.size() - 1).append(",").append(*second_shape.json);
  json_text += "},\"lines\":" + Dumped(compared_lines) + ",\"caveat\":" + Dumped(caveat) + "}";
  std::string csv_text = *shape.csv;
  kit::cli::CsvRecordWriter csv(csv_text, true);
  kit::cli::AppendCsvValues(csv, second_values);
  csv_text += *second_shape.csv;
  kit::cli::CsvRecordWriter more(csv_text, true);
  kit::cli::AppendCsvValues(more, compared_lines);
  kit::cli::AppendCsvValues(more, caveat);
  result.json_tail = std::make_shared<const std::string>(std::move(json_text));
  result.csv_tail = std::make_shared<const std::string>(std::move(csv_text));
  return result;
}

std::string AnswerText(const Answer& answer) {
  std::string text = SquareText(answer.square);
  if (!answer.compared) return text;
  const std::string first = SquareDate(answer.square), second = SquareDate(*answer.compared);
  text += "\nСравнение линий: " + first + " и " + second + "\n";
  for (const ComparisonRow& row : ComparisonRows(answer.square, *answer.compared)) {
    text.append(row.Name).append(": ");
    text += first + " — " + row.First.Strength + " (" + row.First.Cells + "), ";
    text += second + " — " + row.Second.Strength + " (" + row.Second.Cells + "); ";
    text += "разница " + row.Difference + ".";
    if (row.Notable) text += " " + row.Meaning;
    text += '\n';
  }
  text.append(ComparisonCaveat()).append("\n");
  return text;
}

std::variant<Answer, Failure> AnswerCommand(std::span<const std::string> words) {
  auto read = kit::cli::ReadArguments(words, kCommandOptions);
  if (const std::string* problem = std::get_if<std::string>(&read)) return Failure{*problem};
  const kit::cli::Arguments& arguments = std::get<kit::cli::Arguments>(read);
  if (arguments.operands.empty()) return Failure{"не указана дата"};
  if (arguments.operands.size() > 1) {
    return Failure{"лишнее слово " + Quoted(arguments.operands[1]) +
                   ": дату для сравнения указывают после --compare"};
  }
  // The square of a typed date, or why there is none.
  const auto square_of = [](const std::string& typed) -> std::variant<SquareResult, Failure> {
    const auto date = ReadDate(typed);
    if (const std::string* problem = std::get_if<std::string>(&date)) return Failure{*problem};
    const Date& d = std::get<Date>(date);
    SquareResult square = ComputeSquare(d.day, d.month, d.year);
    if (!square.Valid) return Failure{std::string(kNoSuchDate) + ": " + typed};
    return square;
  };
  auto first = square_of(arguments.operands[0]);
  if (Failure* failure = std::get_if<Failure>(&first)) return std::move(*failure);
  Answer answer{std::get<SquareResult>(first), std::nullopt};
  if (const std::string* compared = arguments.Value("--compare")) {
    auto second = square_of(*compared);
    if (Failure* failure = std::get_if<Failure>(&second)) return std::move(*failure);
    answer.compared = std::get<SquareResult>(second);
  }
  return answer;
}

kit::cli::Outcome CommandOutcome(std::span<const std::string> words, AnswerWriter& writer) {
  auto answer = AnswerCommand(words);
  if (Failure* failure = std::get_if<Failure>(&answer)) return std::move(*failure);
  return writer.ResultOf(std::get<Answer>(answer));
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
  auto read = kit::cli::ReadArguments(arguments, kProgramOptions);
  if (const std::string* problem = std::get_if<std::string>(&read)) return usage_error(*problem);
  const kit::cli::Arguments& options = std::get<kit::cli::Arguments>(read);
  if (options.Has("--help") || options.Has("-h")) {
    out << kHelp;
    return kit::cli::kDone;
  }
  if (options.Has("--version")) {
    out << "kvadrel-cli " KVADREL_VERSION " — Магический квадрат Пифагора, командная строка\n";
    return kit::cli::kDone;
  }
  const std::string* batch = options.Value("--batch");
  std::optional<kit::cli::Format> format = batch ? kit::cli::Format::Csv : kit::cli::Format::Text;
  if (const std::string* name = options.Value("--format")) {
    format = kit::cli::FormatNamed(*name);
    if (!format) return usage_error("неизвестный формат " + Quoted(*name) + ": text, json или csv");
  }

  if (batch) {
    if (!options.operands.empty() || options.Has("--compare")) {
      return usage_error("с --batch даты читаются из файла, а не из командной строки");
    }
    if (format == kit::cli::Format::Text) {
      return usage_error("результаты --batch пишутся в формате csv или json");
    }
    AnswerWriter writer;
    const auto run = [&writer](std::span<const std::string> words) {
      return CommandOutcome(words, writer);
    };
    if (*batch == "-") return kit::cli::RunBatch(in, out, err, *format, kProgram, run);
    std::ifstream file(std::filesystem::path(std::u8string(
                           reinterpret_cast<const char8_t*>(batch->data()), batch->size())),
                       std::ios::binary);
    if (!file) return usage_error("не удалось открыть файл " + Quoted(*batch));
    return kit::cli::RunBatch(file, out, err, *format, kProgram, run);
  }

  if (options.operands.empty()) return usage_error("не указана дата");
  if (options.operands.size() > 1) {
    return usage_error("лишний аргумент " + Quoted(options.operands[1]) +
                       ": дату для сравнения указывают после --compare");
  }
  std::vector<std::string> words = {options.operands[0]};
  if (const std::string* compared = options.Value("--compare")) {
    words.insert(words.end(), {"--compare", *compared});
  }
  if (format != kit::cli::Format::Text) {
    AnswerWriter writer;
    return kit::cli::WriteOneOutcome(out, err, *format, kProgram, CommandOutcome(words, writer));
  }
  const auto answer = AnswerCommand(words);
  if (const Failure* failure = std::get_if<Failure>(&answer)) {
    err << kProgram.name << ": " << failure->message << '\n';
    return kit::cli::kSomeFailed;
  }
  out << AnswerText(std::get<Answer>(answer));
  out.flush();
  return kit::cli::kDone;
}

}  // namespace kvadrel::cli
