// CSV as a batch of commands reads it and as its results are written: one record a line, fields
// separated by commas (or, as a spreadsheet in a Russian locale writes them, by semicolons), a
// field in double quotes holding separators and doubled quotes. A line break never stands
// inside a field: a record is a line.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kit::cli {

// The fields of one line (without its line break), or what is wrong with it (in Russian): a
// quote left open, or text after a closing quote. Blanks around a field without quotes are not
// part of it; inside quotes every character is.
std::variant<std::vector<std::string>, std::string> SplitCsvLine(std::string_view line);

// Writes the fields of one record at the end of a text, a comma between two: a field in double
// quotes when it holds a comma, a semicolon, a quote or a blank at either end; a line break
// inside a field becomes a blank, so that the record stays one line. The line break that ends
// the record is the caller's. A writer that continues a record writes a comma before its first
// field too.
class CsvRecordWriter {
 public:
  explicit CsvRecordWriter(std::string& text, bool continues = false)
      : text_(text), first_(!continues) {}
  void Field(std::string_view field);

 private:
  std::string& text_;
  bool first_;
};

}  // namespace kit::cli
