#pragma once

// The check at the end of every window test: no top-level window was left open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

inline void ExpectNoWindowLeftOpen() {
  QApplication::processEvents();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(widget->isVisible()) << "left open: " << widget->objectName().toStdString();
  }
}
