// A memo in the classic read-only look: borderless, flat, in the button-face colour, with an
// arrow cursor; reached by a click, not by Tab; its selection stays visible when it loses the
// focus; Enter does nothing. Its text is a list of lines that can be replaced one by one, so the
// pane never gains or loses a line by a replacement.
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
  void appendLine(const QString& text);
  // Replaces every line; the text is only rewritten when it differs.
  void setLines(const QStringList& lines);
  QStringList lines() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
