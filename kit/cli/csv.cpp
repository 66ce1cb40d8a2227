/*
 * Splits one line into fields and writes fields back so that the same splitter can read them. The
 * two sides share the separator and blank tests, so a change to either affects both what is split
 * and what is quoted.
 */
#include "kit/cli/csv.h"

namespace kit::cli {
namespace {

bool IsSeparator(char c) { return c == ',' || c == ';'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::variant<std::vector<std::string>, std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i < line.size() && line[i] == '"') {
      std::string field;
      ++i;
      while (true) {
        if (i >= line.size()) return std::string("кавычка не закрыта");
        if (line[i] == '"') {
          // A doubled quote stands for one and the field goes on: "a""b" reads as a"b. A single
          // quote ends the field.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i < line.size() && !IsSeparator(line[i])) {
        return std::string("после закрывающей кавычки должна идти запятая");
      }
      fields.push_back(std::move(field));
    } else {
      const std::size_t start = i;
      while (i < line.size() && !IsSeparator(line[i])) ++i;
      fields.emplace_back(Trimmed(line.substr(start, i - start)));
    }
    // Tested after the field is stored, so a separator at the end of the line leads to one more,
    // empty field: "a," gives two fields, and an empty line gives one.
    if (i >= line.size()) break;
    ++i;  // the separator
  }
  return fields;
}

void CsvRecordWriter::Field(std::string_view field) {
  std::string& record = text_;
  if (!first_) record += ',';
  first_ = false;
  // The semicolon is quoted although the writer separates with commas, because SplitCsvLine would
  // split there.
  const bool quoted = field.find_first_of(",;\"\r\n") != std::string_view::npos ||
                      (!field.empty() && (IsBlank(field.front()) || IsBlank(field.back())));
  if (!quoted) {
    record += field;
    return;
  }
  record += '"';
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == '"') {
      record += "\"\"";
    } else if (c == '\r' || c == '\n') {
      // A CR LF pair is one break.
      if (c == '\r' && i + 1 < field.size() && field[i + 1] == '\n') ++i;
      record += ' ';
    } else {
      record += c;
    }
  }
  record += '"';
}

}  // namespace kit::cli
