// A memo in the classic read-only look: borderless, flat, in the button-face colour, with an
// arrow cursor; reached by a click or by Tab; its selection stays visible when it loses the
// focus; Enter does nothing. Its text is a list of lines that can be replaced one by one, so the
// pane never gains or loses a line by a replacement.
//
// Every copy command of the memo (the copy keys, Ctrl+C or Ctrl+Insert, and the Copy of its
// context menu) sends the memo one copy request event, as a window receives a copy message; the
// memo's own handling of it copies the selection to the clipboard, and an event filter (a
// WindowHook) may take the request over instead.
#pragma once

#include <QPlainTextEdit>

class Memo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit Memo(QWidget* parent = nullptr);

  int lineCount() const;
  // Line n, counted from 1; empty for a line the memo does not have.
  QString line(int n) const;
  // Replaces the text of line n (1 to lineCount()) in place; other lines stay as they are.
  void setLine(int n, const QString& text);
  // Replaces every line; the text is only rewritten when it differs.
  void setLines(const QStringList& lines);
  QStringList lines() const;

  // The selected text, its lines separated by '\n'.
  QString selectedText() const;

  // The type of the copy request event.
  static QEvent::Type copyRequest();

  // Whether the selection may leave the memo other than by a copy request. Off, selecting text
  // does not make it X11's primary selection (which a middle click pastes), a drag carries
  // nothing, and the memo's own copy leaves the clipboard empty: for a memo whose copy requests
  // are always taken over.
  void setExportsSelection(bool on) { exports_selection_ = on; }

  // For a memo without word wrap: whenever a line would be wider than the pane, the font is
  // condensed (its height kept) until every line is shown whole.
  void setCondensesLongLines(bool on);

 Q_SIGNALS:
  // The memo received the keyboard focus.
  void entered();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void RequestCopy();
  // Condenses the font until every one of the lines fits (see setCondensesLongLines).
  void CondenseToFit(const QStringList& shown);

  bool exports_selection_ = true;
  bool condenses_long_lines_ = false;
};
