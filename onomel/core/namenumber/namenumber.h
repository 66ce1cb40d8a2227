#pragma once

// The number of a name: every Russian letter has a value from 1 to 9 (the alphabet without ъ and
// ь, numbered 1 to 9 over and over); the values are added up and the sum is reduced to one digit
// or to one of the kept numbers 11 and 22. The number 0 stands for a rejected name. Every text
// here is cp1251.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace onomel {

// The value of a character in the letter sum: 1 to 9 for a Russian letter of either case, 0 for a
// character that is skipped silently (the space, ъ, ь, the digits, the Latin letters), nullopt
// for a character that is invalid in a name (punctuation such as the hyphen, control bytes,
// cp1251 symbols).
std::optional<int> LetterValue(char character);

struct LetterSum {
  int sum = 0;
  std::string invalid_characters;  // in the order met; each gets its own warning box
};
LetterSum SumLetterValues(std::string_view name);

// The warning box text for an invalid character: the character itself, " - Недопустимый символ",
// CR LF, "Это повлияет на правильность вычислений".
std::string InvalidCharacterWarning(char character);

// Adds the tens part of sum to its units until the value is below 10, or is 11 or 22:
// 29 gives 11, 101 gives 11, 119 gives 2 (through 20). A sum of 0 stays 0.
int ReduceNameNumber(int sum);

// The reading of a name number and the line of the reading pane it goes to.
struct NameNumberReading {
  int number = 0;
  int pane_line = 1;  // 1 or 2: the line of the pane that receives the text
  std::string_view text;
};
// The reading of 1 to 9, 11, 22 and of 0 (a rejected name); nullopt for any other number.
std::optional<NameNumberReading> ReadingOfNameNumber(int number);

// Everything the name-number tab shows after a computation.
struct NameNumberDisplay {
  int number = 0;                         // the number read; 0 when it reads as a rejected one
  std::vector<std::string> warnings;      // warning boxes, in the order they are shown
  std::optional<std::string> caption;     // the number (1-9, 11, 22) for StaticText3; nullopt
                                          // when the name is rejected: the caption stays
  std::array<std::string, 2> pane_lines;  // the two lines of the reading pane
};

// Computes the number of the name typed into the name-number edit: adds the letter values of its
// first kNameLength bytes (the name as CurrentName holds it), checks the whole typed name with
// NameVerification and picks the reading.
NameNumberDisplay ComputeNameNumber(std::string_view typed_name);

}  // namespace onomel
