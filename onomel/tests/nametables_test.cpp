#include "core/dictionary/nametables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

std::vector<const NameRecord*> Records(const NameTable& table) {
  std::vector<const NameRecord*> records;
  for (int number = 1; number <= table.Size(); ++number) records.push_back(table.Record(number));
  return records;
}

TEST(NameTables, SizesNumberingAndListItems) {
  EXPECT_EQ(Tables().FemaleNames.Size(), 363);
  EXPECT_EQ(Tables().MaleNames.Size(), 521);
  for (const auto& [what, table] : BothTables()) {
    EXPECT_EQ(table.Record(0), nullptr) << what;
    EXPECT_EQ(table.Record(-1), nullptr) << what;
    EXPECT_EQ(table.Record(table.Size() + 1), nullptr) << what;
    const std::vector<std::string> items = table.ItemNames();
    ASSERT_EQ(static_cast<int>(items.size()), table.Size()) << what;
    for (int k = 0; k < table.Size(); ++k) ASSERT_EQ(items[k], table.Record(k + 1)->Name.view());
  }
  const std::vector<std::string> female = Tables().FemaleNames.ItemNames();
  const std::vector<std::string> male = Tables().MaleNames.ItemNames();
  EXPECT_EQ(Utf8(female.front()), "Августа");
  EXPECT_EQ(Utf8(female.back()), "Ярослава");
  EXPECT_EQ(Utf8(male.front()), "Аарон");
  EXPECT_EQ(Utf8(male.back()), "Ярослав");
  // Two names end in a blank that every use keeps.
  EXPECT_EQ(Utf8(female[110]), "Грация ");
  EXPECT_EQ(Utf8(male[4]), "Августин ");
}

// FNV-1a over the texts, each followed by a line feed: any changed, added or lost byte changes it.
std::uint64_t Digest(const std::vector<std::string>& texts) {
  std::uint64_t digest = 0xcbf29ce484222325;
  for (const std::string& text : texts) {
    for (const char byte : text + '\n') {
      digest = (digest ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
  }
  return digest;
}

bool IsCyrillicLetter(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0xC0 || code == 0xA8 || code == 0xB8;
}

// The names carry their stress marks in the data; what the tables hold must not change by a byte.
// The digests are those of the name lists and of the lines of every record (lines 1 to 5, record
// after record) as the data held them before it was marked.
TEST(NameTables, NamesAndLinesStayAsTheUnmarkedDataHadThem) {
  const struct {
    const char* what;
    const NameTable& table;
    std::uint64_t names;
    std::uint64_t lines;
  } expected[] = {
      {"female", Tables().FemaleNames, 0xbfa1e451c98b8967, 0x0d316af9c1a565a5},
      {"male", Tables().MaleNames, 0xb9ee5c994ffdd449, 0x99135abee9c8f9ab},
  };
  for (const auto& [what, table, names, lines] : expected) {
    const std::vector<std::string> items = table.ItemNames();
    for (const std::string& name : items) {
      // A mark left in a name would come out as '?' or as a byte outside the letters.
      const std::string letters = name.ends_with(' ') ? name.substr(0, name.size() - 1) : name;
      EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), IsCyrillicLetter)) << Utf8(name);
    }
    EXPECT_EQ(Digest(items), names) << what;
    std::vector<std::string> record_lines;
    for (const NameRecord* record : Records(table)) {
      for (const auto& line : record->Lines) record_lines.push_back(line.str());
    }
    EXPECT_EQ(Digest(record_lines), lines) << what;
  }
}

// Line 1 opens with an origin mark in parentheses, or is itself the text of a derived or
// referring record, or is blank before an "от ..." line 2.
bool LineOneFollowsTheConventions(const NameRecord& record) {
  const std::string line1 = Utf8(record.Lines[0].view());
  if (line1 == " ") return Utf8(record.Lines[1].view()).starts_with("от ");
  if (line1.starts_with("(")) return line1.find(')') != std::string::npos;
  for (const char* opening : {"от ", "см. ", "русская народная форма", "разг. форма имени",
                              "укр. форма имени", "франц. форма имени", "советское имя"}) {
    if (line1.starts_with(opening)) return true;
  }
  return false;
}

TEST(NameTables, EveryRecordKeepsTheInvariants) {
  std::set<std::string> names;
  for (const auto& [what, table] : BothTables()) {
    for (const NameRecord* record : Records(table)) {
      const std::string name = Utf8(record->Name.view());
      SCOPED_TRACE(std::string(what) + " " + name);
      EXPECT_TRUE(names.insert(std::string(record->Name.view())).second) << "name occurs twice";
      EXPECT_GE(record->Name.size(), 2u);
      EXPECT_LE(record->Name.size(), 11u);
      bool unused_seen = false;
      for (std::size_t line = 0; line < record->Lines.size(); ++line) {
        const std::string_view text = record->Lines[line].view();
        EXPECT_GE(text.size(), 1u);
        EXPECT_LE(text.size(), 25u);
        // A '?' only ever stands in "(?)": no character was lost converting to cp1251.
        for (std::size_t at = text.find('?'); at != std::string_view::npos;
             at = text.find('?', at + 1)) {
          EXPECT_TRUE(at > 0 && text[at - 1] == '(' && at + 1 < text.size() && text[at + 1] == ')')
              << Utf8(text);
        }
        if (line == 0) continue;  // line 1 may be blank before a used line 2
        if (text == " ") unused_seen = true;
        EXPECT_FALSE(unused_seen && text != " ")
            << "used line " << line + 1 << " after a blank one";
      }
      EXPECT_TRUE(LineOneFollowsTheConventions(*record)) << Utf8(record->Lines[0].view());
    }
  }
}

// Alphabetical order over cp1251 bytes with ё filed as е.
std::string FilingKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c == '\xB8') c = '\xE5';
    if (c == '\xA8') c = '\xC5';
  }
  return key;
}

TEST(NameTables, NamesStandInAlphabeticalOrderButForThreeMalePairs) {
  const std::set<std::pair<std::string, std::string>> known_exceptions = {
      {"Алон", "Аллар"}, {"Арнольд", "Аристарх"}, {"Мокий", "Моисей"}};
  std::set<std::pair<std::string, std::string>> out_of_order;
  for (const auto& [what, table] : BothTables()) {
    const std::vector<std::string> names = table.ItemNames();
    for (std::size_t k = 1; k < names.size(); ++k) {
      if (FilingKey(names[k - 1]) >= FilingKey(names[k])) {
        out_of_order.insert({Utf8(names[k - 1]), Utf8(names[k])});
      }
    }
  }
  EXPECT_EQ(out_of_order, known_exceptions);
  const std::vector<std::string> male = Tables().MaleNames.ItemNames();
  EXPECT_EQ(Utf8(male[30]) + " " + Utf8(male[31]), "Алон Аллар");
  EXPECT_EQ(Utf8(male[57]) + " " + Utf8(male[58]), "Арнольд Аристарх");
  EXPECT_EQ(Utf8(male[311]) + " " + Utf8(male[312]), "Мокий Моисей");
}

// The record numbers of the first and the last name of each initial letter.
TEST(NameTables, EachInitialLetterHoldsItsRange) {
  struct Range {
    const char* letter;
    int first, last;
  };
  const std::vector<Range> female = {
      {"А", 1, 55},    {"Б", 56, 66},   {"В", 67, 92},   {"Г", 93, 111},  {"Д", 112, 132},
      {"Е", 133, 142}, {"Ж", 143, 147}, {"З", 148, 155}, {"И", 156, 168}, {"К", 169, 189},
      {"Л", 190, 211}, {"М", 212, 234}, {"Н", 235, 245}, {"О", 246, 252}, {"П", 253, 267},
      {"Р", 268, 284}, {"С", 285, 309}, {"Т", 310, 316}, {"У", 317, 321}, {"Ф", 322, 337},
      {"Х", 338, 343}, {"Ц", 344, 346}, {"Ш", 347, 347}, {"Э", 348, 358}, {"Ю", 359, 360},
      {"Я", 361, 363}};
  const std::vector<Range> male = {
      {"А", 1, 73},    {"Б", 74, 93},   {"В", 94, 126},  {"Г", 127, 152}, {"Д", 153, 178},
      {"Е", 179, 199}, {"Ж", 200, 206}, {"З", 207, 212}, {"И", 213, 238}, {"К", 239, 270},
      {"Л", 271, 288}, {"М", 289, 319}, {"Н", 320, 341}, {"О", 342, 351}, {"П", 352, 373},
      {"Р", 374, 398}, {"С", 399, 436}, {"Т", 437, 453}, {"У", 454, 455}, {"Ф", 456, 491},
      {"Х", 492, 499}, {"Ч", 500, 502}, {"Ш", 503, 505}, {"Э", 506, 511}, {"Ю", 512, 516},
      {"Я", 517, 521}};
  for (const auto& [table, ranges] :
       {std::pair{&Tables().FemaleNames, &female}, std::pair{&Tables().MaleNames, &male}}) {
    int expected_first = 1;
    for (const Range& range : *ranges) {
      EXPECT_EQ(range.first, expected_first) << range.letter;
      for (int number = range.first; number <= range.last; ++number) {
        EXPECT_EQ(Utf8(table->Record(number)->Name.view()).rfind(range.letter, 0), 0u)
            << range.letter << " " << number;
      }
      expected_first = range.last + 1;
    }
    EXPECT_EQ(expected_first, table->Size() + 1);
  }
}

TEST(NameTables, GivenRecordsAreKeptByteForByte) {
  struct Given {
    bool female;
    int number;
    std::array<const char*, 6> texts;  // the name, then lines 1 to 5
  };
  const Given given[] = {
      {true, 1, {"Августа", "(лат.)", "священная", " ", " ", " "}},
      {true, 6, {"Аглая", "(греч.)", "имя одной из трех граций;", "блестящая, красивая", " ", " "}},
      {true,
       10,
       {"Агриппина", "(лат.)", "римское родовое имя;", "или (?) - (роман.)", "сельская жительница,",
        "крестьянка"}},
      {true,
       19,
       {"Алевтина", "(лат.) от Валентина;", "или (?) - (греч.)", "чуждая дурного;", "натирающая",
        "благовониями"}},
      {true, 21, {"Алёна", "от Елена", " ", " ", " ", " "}},
      {true, 34, {"Анета", " ", "от Анна", " ", " ", " "}},
      {true, 111, {"Грация ", "(лат.)", "совершенная,", "прелестная", " ", " "}},
      {false, 1, {"Аарон", "(евр.)", "горный, высокий", " ", " ", " "}},
      {false, 5, {"Августин ", "(лат.)", "от  Август", " ", " ", " "}},
      {false,
       15,
       {"Адам", "(др.-евр.)", "человек;", "букв. краснозём;", "человек, вылепленный из",
        "красной глины"}},
      {false, 350, {"Осип", "см. Иосиф", " ", " ", " ", " "}},
      {false,
       516,
       {"Юхан", "(эстон./фин. из др.-евр.)", "божья благодать,", "божий дар", " ", " "}},
  };
  for (const Given& g : given) {
    const NameTable& table = g.female ? Tables().FemaleNames : Tables().MaleNames;
    const NameRecord* record = table.Record(g.number);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Name.view(), Cp(g.texts[0])) << g.number;
    for (std::size_t line = 0; line < 5; ++line) {
      EXPECT_EQ(record->Lines[line].view(), Cp(g.texts[line + 1])) << g.texts[0] << " " << line + 1;
    }
  }
}

}  // namespace
}  // namespace onomel
