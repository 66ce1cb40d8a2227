#include "core/namenumber/namenumber.h"

#include <algorithm>

#include "core/letters/cp1251.h"
#include "core/letters/letters.h"
#include "core/letters/shortstring.h"

namespace onomel {

namespace {

// Letters by value, capitals and small letters.
constexpr std::array<std::string_view, 9> kLettersOfValue = {
    "АИСЫаисы"_cp1251, "БЙТЭбйтэ"_cp1251, "ВКУЮвкую"_cp1251, "ГЛФЯглфя"_cp1251, "ДМХдмх"_cp1251,
    "ЕНЦенц"_cp1251,   "ЁОЧёоч"_cp1251,   "ЖПШжпш"_cp1251,   "ЗРЩзрщ"_cp1251,
};

constexpr std::string_view kSkippedLetters = " ЪЬъь"_cp1251;

constexpr std::array<NameNumberReading, 12> kReadings = {{
    {1, 1,
     "Традиционно считается мужским числом. Носители его отличаются "
     "целеустремленностью,  ясностью и определенностью своих планов, верностью одной "
     "идее одним убеждениям. Это сильные характеры, упрямые и, порой, агрессивные. "
     "Часто это индивидуалисты и даже эгоисты. Уверенность в себе, любознательность, "
     "напористость  стремление к лидерству и руководству - вот их особенность"_cp1251},
    {2, 1,
     "Люди с таким числом имени обычно мягкие, миролюбивые, обычно \"ведомые\", "
     "исполнители - т.е. не лидеры. Им не свойственны напор и агрессивность. Они "
     "застенчивы и не уверены в себе. Часто меняют свои взгляды, колеблются, "
     "проявляют нерешительность. Темные стороны характера: лживость, злобность, "
     "жестокость. \"Двойка\" - традиционно женское число"_cp1251},
    {3, 1,
     "Люди с таким числом имени блистательны и энергичны. Удача не обходит их "
     "стороной, а вот трудолюбия, сосредоточенности и усидчивости им явно не хватает "
     "- они склонны разбрасываться и относиться ко всему несерьёзно. Это люди "
     "подвижные, лёгкие, остроумные, зачастую талантливые, но их живой ум часто "
     "сочетается с беспечностью и ленью. Иногда амбициозны, властолюбивы"_cp1251},
    {4, 1,
     "Число считается не очень счастливым,неблагоприятным и мрачным. Носители этого "
     "числа имени лишены блеска и огня; не умеют ни воодушевляться ни воодушевлять "
     "других. Они солидны, уравновешены, практичны, спокойны и рассудительны. Не "
     "боятся монотонной, тяжёлой работы. Новые веяния воспринимают с трудом, "
     "подозрительны, недоверчивы, часто сумрачны. Имеют склонность подавлять "
     "окружающих"_cp1251},
    {5, 1,
     "Носители этого числа имени нетерпеливые, нервные люди, мгновенно (но не всегда "
     "правильно) реагирующие на любые события. Склонны хвататься за несколько дел "
     "одновременно, редко доводя их до конца. Общительны, не боятся риска, готовы "
     "ввязаться в авантюру. Не переносят монотонного труда, скуки, обыденности: "
     "иногда надменны и насмешливы. Ценят радость жизни, но невнимательны к другим: "
     "своё желание для них высший закон. Повышенно сексуальны"_cp1251},
    {6, 1,
     "Такое число имени присуще людям гармоничным, добрым, надёжным. Они великолепны "
     "в семье, преданы в дружбе, честны и часто излишне доверчивы. Цельные натуры. "
     "Раскрываются и расцветают только в кругу близких друзей. Иногда самодовольны, "
     "чопорны, консервативны и лишены блеска. Хотя это способные и усердные "
     "труженики, настоящая тяга к делу у них отсутствует"_cp1251},
    {7, 1,
     "Носители этого числа имени странные, замкнутые люди, в душе философы и мистики. "
     "Устают от суетливой и торопливой жизни, любят размышлять в одиночестве, не "
     "переносят легкомыслия. Часто лишены меркантильности и тяги к удобствам и "
     "комфорту. Обладают сильным интеллектом могут обобщать факты и делать из них "
     "неожиданные выводы. Несколько загадочны, порой глубоко пессимистичны, "
     "разочарованы и склонны считать себя выше других"_cp1251},
    {8, 1,
     "Люди этого числа имени стремятся к власти, богатству, признанию, и на этом пути "
     "проявляют жестокость и качества бойца. Их интересуют карьера, положение в "
     "обществе и связанные с  этим привилегии. Расчётливы, осмотрительны, могут "
     "навязывать другим свою точку зрения, подавляя чужую волю. В судьбе возможны как "
     "ослепительные успехи, так и оглушительные падения и неудачи"_cp1251},
    {9, 1,
     "Число высокого интеллектуального и духовного развития. Носители его - люди, "
     "обладающие широтой взглядов, обаятельные, неугомонные и импульсивные. Им "
     "свойственны решительность, сила воли, неприятие установившихся догм; они "
     "чувствуют и воспринимают мир значительно глубже прочих. Они жаждут помогать "
     "другим и служить гуманным целям, но, зачастую, делают это с надменностью и "
     "эгоцентричностью"_cp1251},
    {11, 2,
     "Чрезвычайно благоприятное число. Носители его пребывают в своей реальности, "
     "малo связаны с делами окружающего мира. Они нередко наделены даром предвидения. "
     "Это люди высокой отваги и мощи, убежденные в своей великой миссии"_cp1251},
    {22, 2,
     "Чрезвычайно благоприятное число. Это число великих людей, учителей, созидателей "
     "и ... магистров черной магии. Эти люди сочетают в своей личности лучшие "
     "качества соответствующие всем остальным числам"_cp1251},
    {0, 2, "Имя введено с ошибками."_cp1251},
}};

}  // namespace

std::optional<int> LetterValue(char character) {
  for (std::size_t value = 1; value <= kLettersOfValue.size(); ++value) {
    if (kLettersOfValue[value - 1].find(character) != std::string_view::npos) {
      return static_cast<int>(value);
    }
  }
  if (IsDigit(character) || IsLatinLetter(character) ||
      kSkippedLetters.find(character) != std::string_view::npos) {
    return 0;
  }
  return std::nullopt;
}

LetterSum SumLetterValues(std::string_view name) {
  LetterSum result;
  for (const char character : name) {
    const std::optional<int> value = LetterValue(character);
    if (value) {
      result.sum += *value;
    } else {
      result.invalid_characters += character;
    }
  }
  return result;
}

std::string InvalidCharacterWarning(char character) {
  std::string text(1, character);
  text += " - Недопустимый символ\r\nЭто повлияет на правильность вычислений"_cp1251;
  return text;
}

int ReduceNameNumber(int sum) {
  while (sum > 9 && sum != 11 && sum != 22) sum = sum / 10 + sum % 10;
  return sum;
}

std::optional<NameNumberReading> ReadingOfNameNumber(int number) {
  const auto* found =
      std::find_if(kReadings.begin(), kReadings.end(),
                   [number](const auto& reading) { return reading.number == number; });
  if (found == kReadings.end()) return std::nullopt;
  return *found;
}

NameNumberDisplay ComputeNameNumber(std::string_view typed_name) {
  NameNumberDisplay display;
  const ShortString<kNameLength> current_name(typed_name);

  const LetterSum sum = SumLetterValues(current_name.view());
  for (const char character : sum.invalid_characters) {
    display.warnings.push_back(InvalidCharacterWarning(character));
  }

  // The stress the check may find belongs to the perception page alone, which checks its own name.
  const NameCheck check = NameVerification(typed_name, 0);
  if (check.warning) display.warnings.emplace_back(*check.warning);
  const int number = check.accepted ? ReduceNameNumber(sum.sum) : 0;
  display.number = number;
  if (check.accepted) display.caption = std::to_string(number);

  // A reduced sum is always 0-9, 11 or 22; 0 from an accepted name (possible only past the
  // kNameLength bytes of CurrentName) reads like a rejected one.
  const NameNumberReading reading = ReadingOfNameNumber(number).value();
  display.pane_lines = {" ", " "};
  display.pane_lines[reading.pane_line - 1] = reading.text;
  return display;
}

}  // namespace onomel
