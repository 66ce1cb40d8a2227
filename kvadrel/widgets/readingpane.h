// The read-only pane of readings: plain text, one paragraph per reading.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class ReadingPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ReadingPane(QWidget* parent = nullptr);

  // Replaces the whole text with these lines, one paragraph each, empty lines kept in their
  // places, and shows them from the first line.
  void setLines(const QStringList& lines);
};
