// A list as a CSV file, so that it moves to another computer or into a spreadsheet and back: the
// rows as fields, the columns and what each field means being the program's. Qt Core only.
//
// Written: UTF-8 with a byte order mark (by which spreadsheets know the encoding), a header row,
// ';' between fields (what spreadsheets of a Russian desktop expect), CRLF after each row; a field
// is put in double quotes, its own quotes doubled, where it holds ';', a quote, a line break or a
// space at either end. Read: the same, with or without the mark, with CRLF, LF or CR line ends.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace kit {

QByteArray WriteCsv(const QStringList& header, const QList<QStringList>& rows);

// A row read, with the number of the line it starts on (the first line is 1).
struct CsvRow {
  qsizetype line = 0;
  QStringList fields;
};

// A line that was not taken, and why, in Russian as a part of a sentence ("нет имени").
struct CsvProblem {
  qsizetype line = 0;
  QString why;
  friend bool operator==(const CsvProblem&, const CsvProblem&) = default;
};

struct CsvReadResult {
  QList<CsvRow> rows;
  QList<CsvProblem> problems;
};

// The rows of a CSV file with the columns of `header`. A first line that is the header (its
// fields equal, case and spaces at the ends aside) is passed over; so are empty lines. A row of
// another number of fields, one not in UTF-8, or one whose quote is never closed is a problem of
// its line, and the rows after it are still read (after an unclosed quote, there are none).
CsvReadResult ReadCsv(QByteArrayView bytes, const QStringList& header);

// What an import tells the user: how many rows it took and every line it did not, with its number
// and why, in the order of the file.
QString ImportReport(qsizetype taken, const QList<CsvProblem>& problems);

// The Russian word for `count` things: one of the three forms, as "1 поле", "2 поля", "5 полей".
QString CountedWord(qsizetype count, const QString& one, const QString& few, const QString& many);

}  // namespace kit
