#pragma once

// Typing as a user types, one key at a time, Cyrillic letters too (QTest's own key clicks know
// only Latin letters).

#include <QLineEdit>
#include <QTest>

// Types text where the caret is.
inline void TypeKeys(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Clears an edit line with End and Backspace and types text into it. (A selection would not
// survive in the name edits: the release of every key but a few puts the caret back.)
inline void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_End);
  while (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
  TypeKeys(edit, text);
}
