// The fixture of a program's main-window tests: the window made with a recording desktop and
// shown, its controls found by name, and, at the end, no window left open.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <memory>

#include "kit/testing/windowcheck.h"

namespace kit::testing {

template <typename Window, typename RecordingDesktop>
class ShownWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<Window>(desktop);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void TearDown() override {
    window.reset();
    ExpectNoWindowLeftOpen();
  }

  template <typename T>
  T* Control(const QString& name) {
    T* control = window->template findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }

  RecordingDesktop desktop;
  std::unique_ptr<Window> window;
};

}  // namespace kit::testing
