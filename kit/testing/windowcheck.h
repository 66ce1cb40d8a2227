// The check at the end of every window test: no top-level window was left open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace kit::testing {

inline void ExpectNoWindowLeftOpen() {
  QApplication::processEvents();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(widget->isVisible()) << "left open: " << widget->objectName().toStdString();
  }
}

}  // namespace kit::testing
