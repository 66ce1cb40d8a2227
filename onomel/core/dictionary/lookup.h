#pragma once

// Finding a name in a dictionary table, as the two name tabs do it, and the record of a word.
// Names are cp1251 byte strings, equal only when every byte is (no case folding, no trimming);
// their order is ordinal over unsigned bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/nametables.h"

namespace onomel {

// The number of the record to show for name: the first record from record |start_index| (record 1
// when that is 0) to the last whose Name equals name; record 1 when none does. The name lists set
// start_index to the selected item's index k, so the scan starts just before record k + 1.
int FindRecordNumber(const NameTable& table, std::string_view name, std::int32_t start_index);

// The item that Enter in a name list's edit line selects for the typed text: the first item equal
// to text if there is one; otherwise the last item after item 0, in list order, that sorts at or
// before text; otherwise item 0. The list's order is not assumed to be sorted.
int EnterWalkIndex(const std::vector<std::string>& items, std::string_view text);

// The first record, female names before male ones, whose name's first word (FirstWordOfName),
// lower-cased, is word (a perception word); nullptr when no record has it.
const NameRecord* FindRecordOfWord(const NameTables& tables, std::string_view word);

}  // namespace onomel
