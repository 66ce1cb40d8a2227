#include "dictionary/nametables.h"

#include <span>

#include "letters/cp1251.h"

namespace onomel {
namespace {

// One record as the data files write it: the name and the lines it uses, the rest left null.
struct NameSource {
  const char* name;
  std::array<const char*, 5> lines;
};

constexpr NameSource kFemaleData[] = {
#include "dictionary/female_names.inc"
};

constexpr NameSource kMaleData[] = {
#include "dictionary/male_names.inc"
};

NameTable FillTable(std::span<const NameSource> data) {
  std::vector<NameRecord> records(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    NameRecord& record = records[i];
    record.Lines.fill(ShortString<25>(" "));
    record.Name = Utf8ToCp1251(data[i].name);
    for (std::size_t line = 0; line < record.Lines.size(); ++line) {
      if (data[i].lines[line] != nullptr) record.Lines[line] = Utf8ToCp1251(data[i].lines[line]);
    }
  }
  return NameTable(std::move(records));
}

}  // namespace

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
