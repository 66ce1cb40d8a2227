#pragma once

// The two tables of the name dictionary, FemaleNames (363 records) and MaleNames (521), filled
// once at start-up from the program's constant data and read-only afterwards. Record numbers
// start at 1; item k - 1 of a name list shows the name of record k.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/namerecord.h"

namespace onomel {

class NameTable {
 public:
  explicit NameTable(std::vector<NameRecord> records) : records_(std::move(records)) {}

  int Size() const { return static_cast<int>(records_.size()); }

  // The record with the given number, 1 to Size(); nullptr for any other number.
  const NameRecord* Record(int number) const {
    return number >= 1 && number <= Size() ? &records_[number - 1] : nullptr;
  }

  // The names in record order, every byte kept (trailing blanks too): the items of a name list.
  std::vector<std::string> ItemNames() const;

 private:
  std::vector<NameRecord> records_;
};

struct NameTables {
  NameTable FemaleNames;
  NameTable MaleNames;
};

// Builds both tables: every line of every record starts as " ", then the names and the lines the
// data gives are stored, converted from the UTF-8 of the sources to cp1251. The data marks each
// name's stress with a combining acute accent (U+0301) right after the stressed vowel, and a
// second stress some speakers use with a combining grave accent (U+0300): the marks are taken
// out of the name and kept as Stress and SecondStress, positions in the cp1251 name.
NameTables FillNameTables();

// A word as the data files write it (UTF-8, a combining acute accent right after the stressed
// vowel, a combining grave accent after the vowel of a second stress some use), read into cp1251
// without its marks, with the positions the marks give.
struct StressMarkedWord {
  std::string word;                // cp1251
  std::uint8_t stress = 0;         // 1-based position in word; 0: not marked
  std::uint8_t second_stress = 0;  // 0: not marked
};
StressMarkedWord ReadStressMarks(std::string_view marked_utf8);

}  // namespace onomel
