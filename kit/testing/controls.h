// For window tests: a window's controls found by class and name, and what a screen reader reads
// of a control.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

namespace kit::testing {

// The control of class T and that name inside parent; the test fails where there is none.
template <typename T>
T* Control(const QObject* parent, const QString& name) {
  T* control = parent->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

// The interface a screen reader reads of a widget.
inline QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace kit::testing
