#include "readingpane.h"

ReadingPane::ReadingPane(QWidget* parent) : QPlainTextEdit(parent) {}

// Appending line by line would lose a leading empty line: appending to an empty document fills
// its first paragraph instead of adding one. Setting the text whole keeps every line.
void ReadingPane::setLines(const QStringList& lines) { setPlainText(lines.join(u'\n')); }
