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
  const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  const std::string typed = ToCp1251(edit->text());
  if (!typed.empty()) {
    SetTextIfChanged(edit, FromCp1251(onomel::CapitalizeRus(typed).view().substr(0, kNameLength)));
  }
  edit->setCursorPosition(std::min<int>(caret, edit->text().size()));
}
