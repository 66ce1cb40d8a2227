// The fixture of a program's main-window tests: the window made with a recording desktop and
// shown, its controls found by name, and, at the end, no window left open.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <memory>

#include "kit/testing/controls.h"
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

  // The window's control of class T and that name, or parent's where a parent is given.
  template <typename T>
  T* Control(const QString& name) {
    return kit::testing::Control<T>(window.get(), name);
  }
  template <typename T>
  T* Control(const QObject* parent, const QString& name) {
    return kit::testing::Control<T>(parent, name);
  }

  RecordingDesktop desktop;
  std::unique_ptr<Window> window;
};

}  // namespace kit::testing
