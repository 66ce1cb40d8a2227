// For window tests: where the keyboard focus goes, press by press of Tab.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace kit::testing {

// The object names of the widgets the focus visits from start on, pressing Tab (or, with
// forward false, Shift+Tab) `presses` times; start's name first.
inline QStringList TabWalk(QWidget* start, qsizetype presses, bool forward = true) {
  start->setFocus();
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (qsizetype i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    visited.append(QApplication::focusWidget()->objectName());
  }
  return visited;
}

}  // namespace kit::testing
