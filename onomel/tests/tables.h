#pragma once

// The two dictionary tables, filled once for all the tests of a program run.

#include <vector>

#include "core/dictionary/nametables.h"

namespace onomel {

inline const NameTables& Tables() {
  static const NameTables tables = FillNameTables();
  return tables;
}

struct NamedTable {
  const char* what;
  const NameTable& table;
};

inline std::vector<NamedTable> BothTables() {
  return {{"female", Tables().FemaleNames}, {"male", Tables().MaleNames}};
}

}  // namespace onomel
