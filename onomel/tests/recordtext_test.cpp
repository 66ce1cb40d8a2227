// A record's text read: its origin marks, its meaning lines and the line a result shows, and the
// words of its meaning without the notes on the name's form and the names it cites.

#include "core/dictionary/recordtext.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tables.h"
#include "text.h"

namespace onomel {
namespace {

const NameRecord& Find(bool female, std::string_view utf8_name) {
  const NameTable& table = female ? Tables().FemaleNames : Tables().MaleNames;
  for (int number = 1; number <= table.Size(); ++number) {
    if (table.Record(number)->Name == Cp(utf8_name)) return *table.Record(number);
  }
  ADD_FAILURE() << "no record " << utf8_name;
  return *table.Record(1);
}

struct RecordCase {
  bool female;
  const char* name;
  std::vector<std::string> marks;
  std::vector<std::string> meaning;
  const char* first_line;
};

TEST(NameRecordText, MarksMeaningAndFirstLineOfRecords) {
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

// The words a search compares: no marks, no notes on the name's form, no cited names; where each
// stands in its meaning line.
TEST(NameRecordText, MeaningWordsLeaveOutNotesAndCitedNames) {
  const struct {
    bool female;
    const char* name;
    std::vector<std::string> words;
  } cases[] = {
      {true, "Авдотья", {}},  // русская народная форма | имени Евдокия
      {true, "Матрёна", {"почтенная", "женщина"}},  // ...; народная форма имени | Матрона
      {true, "Сельвия", {"лесная"}},                 // от Сильвия;
      {false, "Силантий", {"лесной"}},               // от Силуан;
      {true, "Александра", {"защитница", "людей"}},  // женск. к Александр;
      {true, "Жанна", {"божья", "благодать"}},       // женск. к Жан (Иоанн);
      {false, "Том", {}},                            // уменьш. от Томас (Фома)
      {true, "Марианна", {"принадлежащая", "марию", "или"}},  // ...; или (?) - Мария + Анна
      // от Роза и Мария; или (?) - (лат.) | морская роса (розмарин)
      {true, "Розмари", {"и", "или", "морская", "роса", "розмарин"}},
      {true, "Инга", {"от", "имени", "бога", "ингви"}},  // ...; краткая форма имен Ингеборг, Ингрид
      {true, "Трояна", {"имя", "бога", "или", "тройная"}},  // от Троян (имя бога); ...
      {false, "Адам", {"человек", "краснозем", "человек", "вылепленный", "из", "красной", "глины"}},
      {true, "Вера", {"вера", "с", "греч", "пистис"}},  // калька с греч. Пистис
      {true, "Нинель", {"советское", "имя", "ленин", "прочитанное", "наоборот"}},
  };
  const std::vector<std::string> names = ListNames(Tables());
  for (const auto& c : cases) {
    const NameRecord& record = Find(c.female, c.name);
    std::vector<std::string> words;
    for (const MeaningWord& word : MeaningWords(record, names)) words.push_back(Utf8(word.text));
    EXPECT_EQ(words, c.words) << c.name;
  }

  const NameRecord& aphrodite = Find(true, "Афродита");
  const std::vector<MeaningWord> words = MeaningWords(aphrodite, names);
  ASSERT_EQ(words.size(), 6u);
  EXPECT_EQ(Utf8(words[5].text), "любви");
  EXPECT_EQ(words[5].line, 1);
  EXPECT_EQ(words[5].begin, 11);  // bytes of "имя богини "
  EXPECT_EQ(words[5].length, 5);
}

// Words as searches compare them: both alphabets in small letters, ё as е, at any length; the
// words of a text are its runs of letters and digits.
TEST(NameRecordText, WordsAreReadInSmallLettersWithYoAsYe) {
  EXPECT_EQ(Utf8(NormalisedWord(Cp("ЁЛКА"))), "елка");
  EXPECT_EQ(Utf8(NormalisedWord(Cp("Краснозём"))), "краснозем");
  EXPECT_EQ(NormalisedWord("XyZ 2"), "xyz 2");
  EXPECT_EQ(NormalisedWord(""), "");
  EXPECT_EQ(NormalisedWord(std::string(300, 'Q')), std::string(300, 'q')) << "no length limit";

  std::vector<std::string> words;
  for (const std::string& word : WordsOf(Cp("Анна-Мария, (греч.) №2x; Ёж «и» ъ"))) {
    words.push_back(Utf8(word));
  }
  EXPECT_EQ(words, (std::vector<std::string>{"анна", "мария", "греч", "2x", "еж", "и", "ъ"}));
  EXPECT_TRUE(WordsOf(" ,; - ").empty());
}

}  // namespace
}  // namespace onomel
