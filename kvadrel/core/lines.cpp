#include "lines.h"

#include <cstdlib>

namespace kvadrel {
namespace {

// Readings by line (in the order of kLines) and band (weak, middle, strong).
using ReadingsByBand = std::array<std::string_view, 3>;

// The texts are broken by words, not by the formatter's byte count of UTF-8.
// clang-format off
constexpr std::array<ReadingsByBand, kLineCount> kReadings = {{
    {  // цель, 1-4-7
        "Цели меняются часто, и задуманное нередко бросают на полпути. Таким людям нужен рядом "
        "тот, кто напомнит, ради чего они начинали.",
        "Ставят перед собой разумные цели и добиваются их без лишнего шума; от задуманного "
        "отступают, только когда ясно, что оно того не стоит.",
        "Очень целеустремлённые люди. Идут к намеченному напролом и не успокаиваются, пока не "
        "добьются своего, порой не считаясь с окружающими.",
    },
    {  // семья, 2-5-8
        "Семья для этих людей не главное в жизни. Они ценят свободу и с трудом уживаются с чужим "
        "укладом под одной крышей.",
        "Семью ценят и берегут, но не растворяются в ней; умеют держать равновесие между домом и "
        "своими делами.",
        "Семьянины по призванию. Дом, дети и близкие для них на первом месте, и ради семьи они "
        "готовы поступиться многим.",
    },
    {  // стабильность, 3-6-9
        "Любят перемены, легко срываются с места и быстро устают от однообразия; привязанности и "
        "привычки у них недолговечны.",
        "Ценят порядок и постоянство, но перемен не боятся: привычный уклад меняют, когда для "
        "этого есть причина.",
        "Люди постоянные и надёжные, верные своим привычкам и друзьям, привязанные к своему "
        "месту. Перемен не любят и принимают их с трудом.",
    },
    {  // самооценка, 1-2-3
        "Склонны себя недооценивать, часто сомневаются в своих силах и ждут одобрения со стороны; "
        "похвала для них много значит.",
        "Оценивают себя трезво: знают свои сильные стороны и не стыдятся слабых.",
        "Уверены в себе, порой сверх меры. Чужое мнение для них значит мало, а собственных "
        "ошибок они часто не замечают.",
    },
    {  // работа, 4-5-6
        "Зарабатывать деньги этим людям непросто, а к быту и хозяйству они равнодушны; работа "
        "для них скорее обязанность, чем опора.",
        "Работают добросовестно и умеют себя обеспечить. Материальные заботы их не пугают, но и "
        "не поглощают целиком.",
        "Хорошие хозяева и добытчики, крепко стоят на ногах; умеют и заработать, и сберечь "
        "заработанное.",
    },
    {  // талант, 7-8-9
        "Способности есть, но скрыты и раскрываются только благодаря упорному труду; на удачу и "
        "вдохновение таким людям рассчитывать не стоит.",
        "Способные люди, которым многое даётся легко. Чтобы дар стал мастерством, его нужно "
        "развивать.",
        "Щедро одарённые натуры. Талант ищет выхода и, если не находит его в деле, оборачивается "
        "беспокойством и недовольством собой.",
    },
    {  // духовность, 1-5-9
        "Смотрят на мир трезво и буднично, к отвлечённым вопросам равнодушны; верят тому, что "
        "можно проверить.",
        "Задумываются о высоком, но не уходят от земных дел; умеют соединить веру и здравый "
        "смысл.",
        "Сильная тяга к духовному. Такие люди во всём ищут высший смысл и нередко приходят к "
        "вере или к философии.",
    },
    {  // темперамент, 3-5-7
        "Темперамент спокойный, сдержанный. Этих людей мало волнуют страсти: в близких они ищут "
        "прежде всего понимания.",
        "Темперамент ровный: в чувствах горячи в меру, умеют и увлечься, и остыть.",
        "Темперамент бурный, страстный. Эти люди живут чувствами, легко увлекаются и ждут того "
        "же от других.",
    },
}};

// What a notable difference is read to mean, in three pieces put around the two dates: the
// date of the stronger line goes between the first two, the date of the weaker between the
// last two.
using MeaningPieces = std::array<std::string_view, 3>;

constexpr std::array<MeaningPieces, kLineCount> kDifferenceMeanings = {{
    {"Тот, кто родился ", ", идёт к цели заметно упорнее, чем тот, кто родился ",
     "; решать, что и когда делать, им лучше сообща, договариваясь, а не уступая более "
     "сильному."},
    {"Родившемуся ", " нужны дом и близость, родившемуся ",
     " — больше свободы, и о том, чем для двоих станет семья, лучше говорить заранее."},
    {"Родившийся ", " держится за привычный уклад, родившийся ",
     " тянется к переменам; такие люди либо дополняют друг друга, либо спорят о каждом шаге."},
    {"Уверенность в себе у двоих очень разная: у родившегося ",
     " её больше, и ему стоит чаще слушать, а родившемуся ", " — чаще говорить о своём."},
    {"К работе и деньгам двое относятся по-разному: родившемуся ",
     " важен достаток, для родившегося ",
     " деньги не главное, и как делить заботы о хозяйстве, лучше договориться заранее."},
    {"Способности у двоих раскрываются неодинаково: родившемуся ",
     " многое даётся легко, родившемуся ",
     " — упорным трудом, и мерить их успехи одной меркой не стоит."},
    {"Двоих волнуют разные вопросы: родившийся ", " ищет высший смысл, родившийся ",
     " верит только опыту; уважение к чужому взгляду здесь важнее спора."},
    {"Родившемуся ", " нужны сильные чувства, родившемуся ",
     " — покой; при таких разных темпераментах каждому стоит беречь другого от своих "
     "крайностей."},
}};

constexpr std::string_view kCaveat =
    "Это толкование по традиции, а не предсказание: ни об одном человеке, ни о двоих линии "
    "квадрата ничего наверняка не говорят.";
// clang-format on

int LineStrength(const SquareResult& square, const SquareLine& line) {
  int strength = 0;
  for (int cell : line.Cells) strength += static_cast<int>(square.Cells[cell].size());
  return strength;
}

}  // namespace

LineBand BandOf(std::size_t line, int strength) {
  if (line >= kLineCount) return LineBand::Weak;
  const LineBands& bands = kLineBands[line];
  if (strength <= bands.WeakUpTo) return LineBand::Weak;
  if (strength <= bands.MiddleUpTo) return LineBand::Middle;
  return LineBand::Strong;
}

std::string_view BandName(LineBand band) {
  switch (band) {
    case LineBand::Weak:
      return "слабая";
    case LineBand::Middle:
      return "средняя";
    case LineBand::Strong:
      return "сильная";
  }
  return {};
}

std::string_view LineReading(std::size_t line, LineBand band) {
  if (line >= kLineCount) return {};
  return kReadings[line][static_cast<std::size_t>(band)];
}

std::array<LineResult, kLineCount> SquareLines(const SquareResult& square) {
  std::array<LineResult, kLineCount> lines;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const int strength = LineStrength(square, kLines[i]);
    const LineBand band = BandOf(i, strength);
    lines[i] = {strength, band, LineReading(i, band)};
  }
  return lines;
}

std::array<LineComparison, kLineCount> CompareLines(const SquareResult& first,
                                                    const SquareResult& second) {
  std::array<LineComparison, kLineCount> lines;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    LineComparison& line = lines[i];
    line.First = LineStrength(first, kLines[i]);
    line.Second = LineStrength(second, kLines[i]);
    line.Difference = std::abs(line.First - line.Second);
    line.Notable = first.Valid && second.Valid && line.Difference >= kNotableDifference;
  }
  return lines;
}

std::string LineDifferenceMeaning(std::size_t line, std::string_view stronger,
                                  std::string_view weaker) {
  if (line >= kLineCount) return {};
  const MeaningPieces& pieces = kDifferenceMeanings[line];
  std::string meaning(pieces[0]);
  meaning.append(stronger).append(pieces[1]).append(weaker).append(pieces[2]);
  return meaning;
}

std::string_view ComparisonCaveat() { return kCaveat; }

}  // namespace kvadrel
