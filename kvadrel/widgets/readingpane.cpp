#include "readingpane.h"

ReadingPane::ReadingPane(QWidget* parent) : QPlainTextEdit(parent) {}

// Appending line by line would lose a leading empty line: appending to an empty document fills
// its first paragraph instead of adding one. Setting the text whole keeps every line. The
// document is filled directly: QPlainTextEdit::setPlainText would also reapply the typing format
// to the whole text, a fifth of the time of a computation.
void ReadingPane::setLines(const QStringList& lines) {
  document()->setPlainText(lines.join(u'\n'));
  moveCursor(QTextCursor::Start);
}
