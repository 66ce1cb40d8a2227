#pragma once

// The fixture of Onomel's main-window tests: the window shown with a recording desktop, its
// controls found by name, and, at the end, no window left open.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "Unit1.h"
#include "fakedesktop.h"
#include "kit/testing/windowcheck.h"

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<TMainForm>(desktop);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void TearDown() override {
    window.reset();
    kit::testing::ExpectNoWindowLeftOpen();
  }

  template <typename T>
  T* Control(const QString& name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }

  FakeDesktop desktop;
  std::unique_ptr<TMainForm> window;
};
