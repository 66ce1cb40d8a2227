/*
 * Turns a bracketed origin mark into words by splitting it at blanks, then each word at "/", and
 * looking every piece up in a fixed table of abbreviations. The table holds neuter forms in -ое,
 * and the genitive is made from them by changing the ending. Text that is not a mark, and pieces
 * the table lacks, pass through unchanged.
 */
#include "core/dictionary/originnames.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/letters/cp1251.h"

namespace onomel {
namespace {

// Every abbreviation of the dictionary's marks, without its full stop, in byte order.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"англ"_cp1251, "английское"_cp1251},
    {"арабск"_cp1251, "арабское"_cp1251},
    {"арамейск"_cp1251, "арамейское"_cp1251},
    {"ассир"_cp1251, "ассирийское"_cp1251},
    {"болг"_cp1251, "болгарское"_cp1251},
    {"гот"_cp1251, "готское"_cp1251},
    {"греч"_cp1251, "греческое"_cp1251},
    {"груз"_cp1251, "грузинское"_cp1251},
    {"др.-англ"_cp1251, "древнеанглийское"_cp1251},
    {"др.-евр"_cp1251, "древнееврейское"_cp1251},
    {"др.-герм"_cp1251, "древнегерманское"_cp1251},
    {"др.-рус"_cp1251, "древнерусское"_cp1251},
    {"др.-сканд"_cp1251, "древнескандинавское"_cp1251},
    {"евр"_cp1251, "еврейское"_cp1251},
    {"егип"_cp1251, "египетское"_cp1251},
    {"исп"_cp1251, "испанское"_cp1251},
    {"итал"_cp1251, "итальянское"_cp1251},
    {"кельт"_cp1251, "кельтское"_cp1251},
    {"лат"_cp1251, "латинское"_cp1251},
    {"монг"_cp1251, "монгольское"_cp1251},
    {"мордов"_cp1251, "мордовское"_cp1251},
    {"нем"_cp1251, "немецкое"_cp1251},
    {"неясн"_cp1251, "неясное"_cp1251},
    {"перс"_cp1251, "персидское"_cp1251},
    {"польск"_cp1251, "польское"_cp1251},
    {"прованс"_cp1251, "провансальское"_cp1251},
    {"роман"_cp1251, "романское"_cp1251},
    {"румын"_cp1251, "румынское"_cp1251},
    {"рус"_cp1251, "русское"_cp1251},
    {"санскр"_cp1251, "санскритское"_cp1251},
    {"сербск"_cp1251, "сербское"_cp1251},
    {"сирийск"_cp1251, "сирийское"_cp1251},
    {"слав"_cp1251, "славянское"_cp1251},
    {"словацк"_cp1251, "словацкое"_cp1251},
    {"ст.-слав"_cp1251, "старославянское"_cp1251},
    {"тат"_cp1251, "татарское"_cp1251},
    {"тюрк"_cp1251, "тюркское"_cp1251},
    {"узб"_cp1251, "узбекское"_cp1251},
    {"фин"_cp1251, "финское"_cp1251},
    {"франц"_cp1251, "французское"_cp1251},
    {"халд"_cp1251, "халдейское"_cp1251},
    {"чешск"_cp1251, "чешское"_cp1251},
    {"эстон"_cp1251, "эстонское"_cp1251},
};

// One abbreviation in words, in the genitive after "из": "греческого".
std::string LanguageName(std::string_view abbreviation, bool genitive) {
  std::string_view bare = abbreviation;
  // Only the last full stop goes, since the table's keys keep the inner ones: "др.-евр." is looked
  // up as "др.-евр".
  if (bare.ends_with('.')) bare.remove_suffix(1);
  const auto* found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                   [bare](const auto& language) { return language.first == bare; });
  // Returns the abbreviation with its full stop, and in the same form even after "из".
  if (found == std::end(kLanguages)) return std::string(abbreviation);
  std::string name(found->second);
  // One byte is one letter in cp1251, so this cuts two letters: "греческое" becomes "греческ",
  // then "греческого". Every name in the table must end in -ое for this to hold.
  if (genitive) name.replace(name.size() - 2, 2, "ого"_cp1251);  // -ое, -ого
  return name;
}

}  // namespace

std::string OriginName(std::string_view mark) {
  // Four bytes is the shortest mark, one character with its brackets and full stop; "(.)" comes
  // back as it is.
  if (mark.size() < 4 || !mark.starts_with('(') || !mark.ends_with(".)")) return std::string(mark);
  const std::string_view inside = mark.substr(1, mark.size() - 2);
  std::string name;
  bool genitive = false;
  std::size_t begin = 0;
  while (begin <= inside.size()) {
    const std::size_t end = std::min(inside.find(' ', begin), inside.size());
    const std::string_view word = inside.substr(begin, end - begin);
    if (!name.empty()) name += ' ';
    if (word == "из"_cp1251) {
      name += word;
      // Stays set to the end of the mark, so every language after "из" takes the genitive,
      // including each one joined by "/".
      genitive = true;
    } else {
      // Languages joined by "/": each written out.
      std::size_t part = 0;
      // With <= a piece left empty after a closing "/" is still visited, which keeps that slash.
      // For "чешск./словацк.", 15 bytes long, the slash is at 6, the second piece starts at 7, and
      // part then becomes 16 and ends the loop.
      while (part <= word.size()) {
        const std::size_t slash = std::min(word.find('/', part), word.size());
        if (part > 0) name += '/';
        name += LanguageName(word.substr(part, slash - part), genitive);
        part = slash + 1;
      }
    }
    begin = end + 1;
  }
  return name;
}

}  // namespace onomel
