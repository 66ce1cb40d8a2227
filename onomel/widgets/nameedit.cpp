/*
 * Replaces what a name edit shows while the user is typing, passing the text through its cp1251
 * form to capitalise and cut it.
 */
#include "widgets/nameedit.h"

#include <QLineEdit>
#include <algorithm>
#include <string>

#include "core/letters/letters.h"
#include "widgets/cp1251text.h"

void SetTextIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

void CapitalizeEdit(QLineEdit* edit) {
  const std::string typed = ToCp1251(edit->text());
  if (typed.empty()) return;
  ShowEditText(edit, FromCp1251(onomel::CapitalizeRus(typed).view().substr(0, kNameLength)));
}

void ShowEditText(QLineEdit* edit, const QString& shown) {
  if (shown == edit->text()) return;
  // Read before setText, which moves the caret to the end and drops the selection.
  const int caret = edit->cursorPosition();
  const int start = edit->selectionStart();
  const int length = static_cast<int>(edit->selectedText().size());
  edit->setText(shown);
  const int size = static_cast<int>(shown.size());
  if (length > 0 && start + length <= size) {
    // The caret is at one end of the selection: select from the other end to it.
    const int anchor = caret == start ? start + length : start;
    // A negative length selects backwards: start 1, length 2 and caret 1 give anchor 3 and length
    // -2.
    edit->setSelection(anchor, caret - anchor);
  } else {
    edit->setCursorPosition(std::min(caret, size));
  }
}
