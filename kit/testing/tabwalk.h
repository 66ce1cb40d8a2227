// For window tests: where the keyboard focus goes, press by press of Tab.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "kit/testing/qtprint.h"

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

// Expects Tab to visit the controls named in order, from the first, which is start, to the last
// and round to the first again; and Shift+Tab the same way back.
inline void ExpectTabOrderBothWays(QWidget* start, const QStringList& order) {
  for (const bool forward : {true, false}) {
    const QStringList visited = TabWalk(start, order.size(), forward);
    QStringList expected = order;
    if (!forward) std::reverse(expected.begin() + 1, expected.end());
    expected.append(order.first());
    EXPECT_EQ(visited, expected) << (forward ? "Tab" : "Shift+Tab");
  }
}

}  // namespace kit::testing
