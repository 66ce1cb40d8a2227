// For window tests: the keyboard as a user uses it. Keys go where the keyboard sends them, and
// texts are typed one key at a time, Cyrillic letters too (QTest's own key clicks know only
// Latin letters).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kit::testing {

// Presses a key where the keyboard sends it: to the widget that has the focus, or else to the
// active window.
inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, key, modifiers);
}

// Puts the focus on widget and types text where its caret is: the text goes in beside what is
// there, or in place of a selection.
inline void TypeInto(QWidget* widget, const QString& text) {
  widget->setFocus();
  for (QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Erases all an edit line holds, with End and Backspace, and types text into it. (Not by
// selecting all and typing over it: a selection does not survive in every edit, Onomel's name
// edits put the caret back as most keys are let go.)
inline void ClearAndType(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_End);
  while (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
  TypeInto(edit, text);
}

}  // namespace kit::testing
