#include "core/dictionary/lookup.h"

#include <algorithm>
#include <cstdlib>

#include "core/letters/letters.h"

namespace onomel {

int FindRecordNumber(const NameTable& table, std::string_view name, std::int32_t start_index) {
  // Widened first: the magnitude of the smallest 32-bit index does not fit in 32 bits.
  const std::int64_t start = std::max<std::int64_t>(std::llabs(start_index), 1);
  for (std::int64_t number = start; number <= table.Size(); ++number) {
    if (table.Record(static_cast<int>(number))->Name == name) return static_cast<int>(number);
  }
  return 1;
}

int EnterWalkIndex(const std::vector<std::string>& items, std::string_view text) {
  int chosen = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string_view item = items[i];
    if (i > 0 && item <= text) chosen = static_cast<int>(i);
    if (item == text) break;
  }
  return chosen;
}

const NameRecord* FindRecordOfWord(const NameTables& tables, std::string_view word) {
  for (const NameTable* table : {&tables.FemaleNames, &tables.MaleNames}) {
    for (int number = 1; number <= table->Size(); ++number) {
      const NameRecord* record = table->Record(number);
      if (LowCaseRus(FirstWordOfName(record->Name.view())).view() == word) return record;
    }
  }
  return nullptr;
}

}  // namespace onomel
