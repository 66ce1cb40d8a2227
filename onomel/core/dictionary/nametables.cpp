#include "core/dictionary/nametables.h"

#include <span>
#include <string>
#include <string_view>

#include "core/letters/cp1251.h"

namespace onomel {
namespace {

// One record as the data files write it: the name and the lines it uses, the rest left null.
struct NameSource {
  const char* name;
  std::array<const char*, 5> lines;
};

constexpr NameSource kFemaleData[] = {
#include "core/dictionary/female_names.inc"
};

constexpr NameSource kMaleData[] = {
#include "core/dictionary/male_names.inc"
};

NameTable FillTable(std::span<const NameSource> data) {
  std::vector<NameRecord> records(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    NameRecord& record = records[i];
    record.Lines.fill(ShortString<25>(" "));
    const StressMarkedWord name = ReadStressMarks(data[i].name);
    record.Name = name.word;
    record.Stress = name.stress;
    record.SecondStress = name.second_stress;
    for (std::size_t line = 0; line < record.Lines.size(); ++line) {
      if (data[i].lines[line] != nullptr) record.Lines[line] = Utf8ToCp1251(data[i].lines[line]);
    }
  }
  return NameTable(std::move(records));
}

}  // namespace

// The data marks a word's stress with a combining accent right after the vowel: an acute on the
// stress speakers mostly use, a grave on the other one some use. Positions count the letters
// before and at the accent, that is the bytes of the cp1251 word, where every character is one
// byte.
StressMarkedWord ReadStressMarks(std::string_view marked) {
  constexpr char32_t kAcute = 0x0301;
  constexpr char32_t kGrave = 0x0300;
  std::string utf8;
  StressMarkedWord word;
  std::uint8_t letters = 0;
  for (std::size_t i = 0; i < marked.size();) {
    const Utf8Character character = DecodeUtf8(marked, i);
    if (character.code_point == kAcute) {
      word.stress = letters;
    } else if (character.code_point == kGrave) {
      word.second_stress = letters;
    } else {
      utf8 += marked.substr(i, character.length);
      ++letters;
    }
    i += character.length;
  }
  word.word = Utf8ToCp1251(utf8);
  return word;
}

std::vector<std::string> NameTable::ItemNames() const {
  std::vector<std::string> names;
  names.reserve(records_.size());
  for (const NameRecord& record : records_) names.push_back(record.Name.str());
  return names;
}

NameTables FillNameTables() {
  static_assert(std::size(kFemaleData) == 363, "the female table has 363 records");
  static_assert(std::size(kMaleData) == 521, "the male table has 521 records");
  return {FillTable(kFemaleData), FillTable(kMaleData)};
}

}  // namespace onomel
