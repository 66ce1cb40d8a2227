// A record's text read: its origin marks, its meaning lines, the phrases they make and the phrase a
// result shows, and the words of its meaning without the notes on the name's form, the editor's
// notes and the names it cites.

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
  std::vector<std::string> phrases;
  const char* first_phrase;
};

TEST(NameRecordText, MarksMeaningPhrasesAndFirstPhraseOfRecords) {
  const RecordCase cases[] = {
      {true,
       "Агния",
       {"(греч.)", "(лат.)"},
       {"чистая, непорочная;", "или (?) - (лат.)", "агнец, ягненок"},
       {"чистая, непорочная", "агнец, ягненок"},
       "чистая, непорочная"},
      {true,
       "Агнеса",
       {"(греч.)"},
       {"от Агния;", "чистая, непорочная"},
       {"от Агния", "чистая, непорочная"},
       "чистая, непорочная"},
      {true,
       "Аврора",
       {"(лат.)"},
       {"утренняя заря;", "имя римской богини зари"},
       {"утренняя заря", "имя римской богини зари"},
       "утренняя заря"},
      {true,
       "Алевтина",
       {"(лат.)", "(греч.)"},
       {"от Валентина;", "или (?) - (греч.)", "чуждая дурного;", "натирающая", "благовониями"},
       {"от Валентина", "чуждая дурного", "натирающая благовониями"},
       "чуждая дурного"},
      {true, "Маланья", {"(греч.)"}, {"темная, черная"}, {"темная, черная"}, "темная, черная"},
      {true,
       "Авдотья",
       {},
       {"русская народная форма", "имени Евдокия"},
       {"русская народная форма имени Евдокия"},
       "русская народная форма имени Евдокия"},
      {true, "Анета", {}, {"от Анна"}, {"от Анна"}, "от Анна"},
      {false, "Лукьян", {"(лат.)"}, {"светлый"}, {"светлый"}, "светлый"},
      {true, "Алёна", {}, {"от Елена"}, {"от Елена"}, "от Елена"},
      // The phrases read across the display lines.
      {true,
       "Аэлита",
       {"(рус.)"},
       {"новое имя из", "романа А. Толстого;", "видимый в последний", "раз свет звезды"},
       {"новое имя из романа А. Толстого", "видимый в последний раз свет звезды"},
       "видимый в последний раз свет звезды"},
      {true,
       "Аделаида",
       {"(др.-герм.)"},
       {"благородная, из", "знатного рода"},
       {"благородная, из знатного рода"},
       "благородная, из знатного рода"},
      {false,
       "Рем",
       {"(лат.)"},
       {"имя брата Ромула;", "или (?) - советское имя:", "революция,", "электрификация, мир"},
       {"имя брата Ромула", "советское имя", "революция, электрификация, мир"},
       "имя брата Ромула"},
      {false,
       "Юхан",
       {"(эстон./фин. из др.-евр.)"},
       {"божья благодать,", "божий дар"},
       {"божья благодать, божий дар"},
       "божья благодать, божий дар"},
      {true,
       "Капитолина",
       {"(лат.)"},
       {"капитолийская (от", "Капитолийского холма", "в Риме)"},
       {"капитолийская (от Капитолийского холма в Риме)"},
       "капитолийская (от Капитолийского холма в Риме)"},
      // Only editor's notes: the first phrase all the same.
      {true,
       "Есения",
       {"(исп.)"},
       {"новое имя, по героине", "мексиканского фильма;", "значение неясно"},
       {"новое имя, по героине мексиканского фильма", "значение неясно"},
       "новое имя, по героине мексиканского фильма"},
      {false,
       "Сисой",
       {"(неясн.)", "(егип.)"},
       {"значение неясно;", "или (?) - (егип.)"},
       {"значение неясно"},
       "значение неясно"},
  };
  const std::vector<std::string> names = ListNames(Tables());
  for (const RecordCase& c : cases) {
    const NameRecord& record = Find(c.female, c.name);
    std::vector<std::string> marks, meaning, phrases;
    for (const std::string& mark : OriginMarks(record)) marks.push_back(Utf8(mark));
    for (const std::string& line : MeaningLines(record)) meaning.push_back(Utf8(line));
    for (const std::string& phrase : MeaningPhrases(record)) phrases.push_back(Utf8(phrase));
    EXPECT_EQ(marks, c.marks) << c.name;
    EXPECT_EQ(meaning, c.meaning) << c.name;
    EXPECT_EQ(phrases, c.phrases) << c.name;
    EXPECT_EQ(Utf8(FirstMeaningPhrase(record, names)), c.first_phrase) << c.name;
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
      {true, "Сельвия", {"лесная"}},                   // от Сильвия;
      {false, "Силантий", {"лесной"}},                 // от Силуан;
      {true, "Александра", {"защитница", "людей"}},    // женск. к Александр;
      {true, "Жанна", {"божья", "благодать"}},         // женск. к Жан (Иоанн);
      {false, "Том", {}},                              // уменьш. от Томас (Фома)
      {true, "Марианна", {"принадлежащая", "марию"}},  // ...; или (?) - Мария + Анна
      // от Роза и Мария; или (?) - (лат.) | морская роса (розмарин)
      {true, "Розмари", {"морская", "роса", "розмарин"}},
      {true, "Инга", {"от", "имени", "бога", "ингви"}},  // ...; краткая форма имен Ингеборг, Ингрид
      {true, "Трояна", {"имя", "бога", "тройная"}},  // от Троян (имя бога); или (?) - тройная
      {false, "Адам", {"человек", "краснозем", "человек", "вылепленный", "из", "красной", "глины"}},
      {true, "Вера", {"вера", "с", "греч", "пистис"}},  // калька с греч. Пистис
      {true, "Нинель", {"советское", "имя", "ленин", "прочитанное", "наоборот"}},
      // The editor's notes: новое имя из романа А. Толстого; значение неясно; (область ...).
      {true, "Аэлита", {"видимый", "в", "последний", "раз", "свет", "звезды"}},
      {true, "Есения", {}},
      {true, "Лидия", {"уроженка", "лидии"}},
      {false, "Фархад", {"имя", "героя", "поэм", "о", "фархаде", "и", "ширин"}},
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
  EXPECT_EQ(words[5].phrase, 1);
  EXPECT_EQ(words[5].begin, 11);  // bytes of "имя богини "
  EXPECT_EQ(words[5].length, 5);

  // A word in a phrase that a display line broke: its place in the whole phrase.
  const std::vector<MeaningWord> aelita = MeaningWords(Find(true, "Аэлита"), names);
  ASSERT_EQ(aelita.size(), 6u);
  EXPECT_EQ(Utf8(aelita[4].text), "свет");
  EXPECT_EQ(aelita[4].phrase, 1);
  EXPECT_EQ(aelita[4].begin, 24);  // bytes of "видимый в последний раз "
  EXPECT_EQ(aelita[4].length, 4);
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
