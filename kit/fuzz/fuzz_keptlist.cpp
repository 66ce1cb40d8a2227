// Arbitrary bytes read as a kept list's file: never a crash, and a list read is one the program
// could have written, which comes back whole when written and read again.

#include <QSet>
#include <cstddef>
#include <cstdint>

#include "kit/keptlist.h"
#include "kit/tests/testlist.h"
#include "onomel/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kit::KeptListKind kind = kit::testing::TestListKind();
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const kit::ReadKeptListResult read = kit::ReadKeptList(kind, bytes);
  if (!read.error.isEmpty()) {
    FUZZ_CHECK(read.items.isEmpty());
    return 0;
  }
  QSet<QString> ids;
  for (const kit::KeptItem& item : read.items) {
    FUZZ_CHECK(!item.id.isEmpty());
    FUZZ_CHECK(!ids.contains(item.id));
    FUZZ_CHECK(!item.fields.contains(QLatin1String("id")));
    FUZZ_CHECK(kind.checkItem(item.fields).isEmpty());
    ids.insert(item.id);
  }
  const QByteArray written = kit::WriteKeptList(kind, read.items);
  const kit::ReadKeptListResult again = kit::ReadKeptList(kind, written);
  FUZZ_CHECK(again.error.isEmpty());
  FUZZ_CHECK(again.items == read.items);
  FUZZ_CHECK(kit::WriteKeptList(kind, again.items) == written);
  return 0;
}
