// Arbitrary bytes read as a CSV file of three columns: never a crash; every line is taken or told,
// in the order of the file; and the rows taken come back the same when written and read again.

#include <cstddef>
#include <cstdint>

#include "kit/csv.h"
#include "onomel/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QStringList header = {QStringLiteral("Имя"), QStringLiteral("Дата рождения"),
                              QStringLiteral("Заметка")};
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const kit::CsvReadResult read = kit::ReadCsv(bytes, header);
  qsizetype last_line = 0;
  for (const kit::CsvRow& row : read.rows) {
    FUZZ_CHECK(row.fields.size() == header.size());
    FUZZ_CHECK(row.line > last_line);
    last_line = row.line;
  }
  last_line = 0;
  for (const kit::CsvProblem& problem : read.problems) {
    FUZZ_CHECK(!problem.why.isEmpty());
    FUZZ_CHECK(problem.line > last_line);
    last_line = problem.line;
  }
  FUZZ_CHECK(!kit::ImportReport(read.rows.size(), read.problems).isEmpty());

  QList<QStringList> rows;
  for (const kit::CsvRow& row : read.rows) rows.append(row.fields);
  const kit::CsvReadResult again = kit::ReadCsv(kit::WriteCsv(header, rows), header);
  FUZZ_CHECK(again.problems.isEmpty());
  FUZZ_CHECK(again.rows.size() == rows.size());
  for (qsizetype i = 0; i < rows.size(); ++i) FUZZ_CHECK(again.rows[i].fields == rows[i]);
  return 0;
}
