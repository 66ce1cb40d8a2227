/*
 * Turns rows of text into CSV bytes and back, and words the outcome of an import. Reading has two
 * stages: NextRow cuts the bytes into raw fields and notes quoting mistakes, then ReadCsv decodes
 * them and sorts them into rows and problems. ReadCsv holds the offset and line number that
 * NextRow advances, so numbering stays right where a quoted field spans several lines.
 */
#include "csv.h"

#include <QStringDecoder>

namespace kit {

namespace {

constexpr char kSeparator = ';';
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

QByteArray Field(const QString& text) {
  const bool quoted = text.contains(QLatin1Char(kSeparator)) || text.contains(u'"') ||
                      text.contains(u'\n') || text.contains(u'\r') ||
                      (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
  QByteArray bytes = text.toUtf8();
  if (!quoted) return bytes;
  // Doubling comes before the outer quotes are added, or those would be doubled too: a"b becomes
  // "a""b".
  bytes.replace('"', "\"\"");
  return '"' + bytes + '"';
}

QByteArray Row(const QStringList& fields) {
  QByteArray row;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0) row += kSeparator;
    row += Field(fields[i]);
  }
  return row + "\r\n";
}

// One row as the file has it: its fields' bytes, the line it starts on, and what is wrong with
// its form.
struct RawRow {
  qsizetype line = 0;
  QList<QByteArray> fields;
  QString problem;
  // Stays true only if nothing came before the row's line end; a lone separator or a pair of
  // quotes makes it false.
  bool empty = true;
};

// Reads the row that starts at bytes[*at], on line *line; moves both past it.
RawRow NextRow(QByteArrayView bytes, qsizetype* at, qsizetype* line) {
  RawRow row;
  row.line = *line;
  QByteArray field;
  bool field_start = true;
  qsizetype i = *at;
  const qsizetype end = bytes.size();
  const auto line_break = [&](qsizetype k) {  // CRLF, LF or a lone CR: one line further
    return bytes[k] == '\n' || (bytes[k] == '\r' && (k + 1 >= end || bytes[k + 1] != '\n'));
  };
  while (i < end) {
    const char c = bytes[i];
    // A quote opens a quoted field only as its first byte; further on it is kept as an ordinary
    // character.
    if (field_start && c == '"') {
      row.empty = false;
      bool closed = false;
      for (++i; i < end; ++i) {
        if (bytes[i] == '"') {
          if (i + 1 < end && bytes[i + 1] == '"') {
            field += '"';
            ++i;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        if (line_break(i)) ++*line;
        field += bytes[i];
      }
      // The scan has reached the end of the bytes here, so ReadCsv's loop ends with this row.
      if (!closed) {
        row.problem = QStringLiteral("кавычка, открытая в этой строке, не закрыта до конца файла");
        break;
      }
      // Bytes after the closing quote are still gathered, so the scan reaches the row's end and
      // the next row starts in the right place.
      field_start = false;
      if (i < end && bytes[i] != kSeparator && bytes[i] != '\n' && bytes[i] != '\r' &&
          row.problem.isEmpty()) {
        row.problem = QStringLiteral("после закрывающей кавычки поля идут ещё знаки");
      }
      continue;
    }
    if (c == kSeparator) {
      row.fields.append(field);
      field.clear();
      field_start = true;
      row.empty = false;
      ++i;
      continue;
    }
    if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < end && bytes[i + 1] == '\n') ++i;
      ++i;
      ++*line;
      break;
    }
    field += c;
    field_start = false;
    row.empty = false;
    ++i;
  }
  // The last field has no separator after it, so it is added here: "a;" gives two fields, the
  // second empty.
  row.fields.append(field);
  *at = i;
  return row;
}

bool IsHeader(const QStringList& fields, const QStringList& header) {
  if (fields.size() != header.size()) return false;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    // Only the file's field is trimmed, so a header given with blanks at its ends would never
    // match.
    if (fields[i].trimmed().compare(header[i], Qt::CaseInsensitive) != 0) return false;
  }
  return true;
}

}  // namespace

QByteArray WriteCsv(const QStringList& header, const QList<QStringList>& rows) {
  QByteArray bytes = kByteOrderMark.toByteArray() + Row(header);
  for (const QStringList& row : rows) bytes += Row(row);
  return bytes;
}

QString CountedWord(qsizetype count, const QString& one, const QString& few, const QString& many) {
  // The range 11 to 14 is tested before the last digit: 12 and 112 take `many`, while 21 takes
  // `one` and 22 `few`.
  const qsizetype tens = count % 100, units = count % 10;
  if (tens >= 11 && tens <= 14) return many;
  if (units == 1) return one;
  if (units >= 2 && units <= 4) return few;
  return many;
}

CsvReadResult ReadCsv(QByteArrayView bytes, const QStringList& header) {
  CsvReadResult result;
  // Left in place, the mark would join the first field, and neither the header nor an opening
  // quote there would be recognised.
  if (bytes.startsWith(kByteOrderMark)) bytes = bytes.sliced(kByteOrderMark.size());
  qsizetype at = 0, line = 1;
  while (at < bytes.size()) {
    const RawRow raw = NextRow(bytes, &at, &line);
    if (raw.empty && raw.problem.isEmpty()) continue;
    if (!raw.problem.isEmpty()) {
      result.problems.append({raw.line, raw.problem});
      continue;
    }
    QStringList fields;
    bool utf8 = true;
    for (const QByteArray& field : raw.fields) {
      // Stateless makes a sequence cut short at the field's end count as an error instead of being
      // held for a next call.
      QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
      fields.append(decode(field));
      utf8 = utf8 && !decode.hasError();
    }
    if (!utf8) {
      result.problems.append({raw.line, QStringLiteral("в ней есть знаки не в кодировке UTF-8")});
      continue;
    }
    if (raw.line == 1 && IsHeader(fields, header)) continue;
    if (fields.size() != header.size()) {
      result.problems.append(
          {raw.line, QStringLiteral("в ней %1 %2, а нужно %3: %4")
                         .arg(fields.size())
                         .arg(CountedWord(fields.size(), QStringLiteral("поле"),
                                          QStringLiteral("поля"), QStringLiteral("полей")))
                         .arg(header.size())
                         .arg(header.join(QLatin1Char(kSeparator)))});
      continue;
    }
    result.rows.append({raw.line, fields});
  }
  return result;
}

// The full stop after each reason is added here, so `why` is expected to come without one.
QString ImportReport(qsizetype taken, const QList<CsvProblem>& problems) {
  QStringList lines = {QStringLiteral("Принято строк: %1.").arg(taken)};
  if (!problems.isEmpty()) {
    lines.append(QStringLiteral("Не принято строк: %1.").arg(problems.size()));
    for (const CsvProblem& problem : problems) {
      lines.append(QStringLiteral("Строка %1: %2.").arg(problem.line).arg(problem.why));
    }
  }
  return lines.join(u'\n');
}

}  // namespace kit
