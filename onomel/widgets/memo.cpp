#include "memo.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  viewport()->setCursor(Qt::ArrowCursor);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  document()->setDocumentMargin(1);
  // The selection keeps its colours when the focus goes elsewhere.
  QPalette palette = this->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  }
  setPalette(palette);
}

int Memo::lineCount() const { return document()->blockCount(); }

QString Memo::line(int n) const {
  const QTextBlock block = document()->findBlockByNumber(n - 1);
  return block.isValid() ? block.text() : QString();
}

void Memo::setLine(int n, const QString& text) {
  const QTextBlock block = document()->findBlockByNumber(n - 1);
  if (!block.isValid() || n < 1 || block.text() == text) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(text);
}

void Memo::appendLine(const QString& text) { appendPlainText(text); }

void Memo::setLines(const QStringList& lines) {
  const QString text = lines.join(QLatin1Char('\n'));
  if (toPlainText() != text) setPlainText(text);
}

QStringList Memo::lines() const { return toPlainText().split(QLatin1Char('\n')); }

void Memo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}
