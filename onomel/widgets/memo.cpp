#include "memo.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <memory>

#include "kit/keys.h"

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);  // by Tab too, to select and copy with the keyboard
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

// The font is condensed for the new lines before they are written, so that the text is laid out
// once, in the font it is shown in.
void Memo::setLine(int n, const QString& text) {
  const QTextBlock block = document()->findBlockByNumber(n - 1);
  if (!block.isValid() || n < 1 || block.text() == text) return;
  QStringList shown = lines();
  shown[n - 1] = text;
  CondenseToFit(shown.join(QLatin1Char('\n')).split(QLatin1Char('\n')));
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(text);
}

void Memo::setLines(const QStringList& lines) {
  const QString text = lines.join(QLatin1Char('\n'));
  CondenseToFit(text.split(QLatin1Char('\n')));
  if (toPlainText() != text) setPlainText(text);
}

void Memo::setCondensesLongLines(bool on) {
  condenses_long_lines_ = on;
  CondenseToFit(lines());
}

void Memo::CondenseToFit(const QStringList& shown) {
  if (!condenses_long_lines_) return;
  // The pane's own width, not its viewport's: the viewport is laid out only as the pane is first
  // shown, and until then has a default width far narrower than the pane.
  int inner = contentsRect().width();
  if (verticalScrollBar()->isVisibleTo(this)) inner -= verticalScrollBar()->sizeHint().width();
  const qreal room = inner - 2 * document()->documentMargin() - 1;  // the caret
  const auto fits = [&](const QFont& font) {
    const QFontMetricsF metrics(font);
    return std::all_of(shown.begin(), shown.end(), [&](const QString& line) {
      return metrics.horizontalAdvance(line) <= room;
    });
  };
  const auto stretched = [this](int stretch) {
    QFont font = this->font();
    font.setStretch(stretch);
    return font;
  };
  // Full width first: the memo's own font while it has not been condensed (its stretch unset or
  // 100, drawn alike), else the same unstretched. Then the widest stretch, in steps of one per
  // cent down to half the width, at which every line fits; half the width when none does. Lines
  // only grow narrower as the font is condensed, so the search halves the range at each step:
  // every stretch tried is a font to load.
  const bool condensed =
      font().stretch() != QFont::AnyStretch && font().stretch() != QFont::Unstretched;
  if (fits(condensed ? stretched(QFont::Unstretched) : font())) {
    if (condensed) setFont(stretched(QFont::Unstretched));
    return;
  }
  int low = 50;                   // fits, or the narrowest allowed
  int high = QFont::Unstretched;  // does not fit
  if (fits(stretched(low))) {
    while (high - low > 1) {
      const int middle = (low + high) / 2;
      (fits(stretched(middle)) ? low : high) = middle;
    }
  }
  if (low != font().stretch()) setFont(stretched(low));
}

QStringList Memo::lines() const { return toPlainText().split(QLatin1Char('\n')); }

QString Memo::selectedText() const {
  QString text = textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

QEvent::Type Memo::copyRequest() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void Memo::RequestCopy() {
  QEvent request(copyRequest());
  QCoreApplication::sendEvent(this, &request);
}

bool Memo::event(QEvent* event) {
  if (event->type() == copyRequest()) {
    copy();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void Memo::keyPressEvent(QKeyEvent* event) {
  if (kit::IsEnter(event->key())) {
    event->ignore();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    RequestCopy();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void Memo::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  Q_EMIT entered();
}

// The standard menu, with its Copy sending the copy request.
void Memo::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
  if (auto* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"))) {
    disconnect(copy, &QAction::triggered, nullptr, nullptr);
    connect(copy, &QAction::triggered, this, &Memo::RequestCopy);
  }
  menu->exec(event->globalPos());
}

QMimeData* Memo::createMimeDataFromSelection() const {
  if (!exports_selection_) return new QMimeData;
  return QPlainTextEdit::createMimeDataFromSelection();
}
