// For window tests of the windows the user may resize: the sizes they must work at, and the check
// that every control stays in sight at each of them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kit/testing/controls.h"
#include "kit/testing/qtprint.h"

namespace kit::testing {

// The inside of a window as large as a screen of 1024 × 768 with a 40 pixel taskbar allows, in a
// frame of 8, 38, 8, 8 pixels.
inline constexpr QSize kSmallScreenWindow(1008, 682);

// Resizes the window to each size and checks that every named control is visible, inside the
// window, at least 13 pixels high (a line of text) and clear of the others.
inline void ExpectEveryControlInSight(QWidget* window, std::initializer_list<const char*> controls,
                                      std::initializer_list<QSize> sizes) {
  for (const QSize size : sizes) {
    window->resize(size);
    QApplication::processEvents();
    ASSERT_EQ(window->size(), size) << ::testing::PrintToString(size);
    std::vector<std::pair<const char*, QRect>> placed;
    for (const char* name : controls) {
      auto* control = Control<QWidget>(window, name);
      ASSERT_NE(control, nullptr);
      const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
      const std::string where = std::string(name) + " at " + ::testing::PrintToString(place) +
                                " in " + ::testing::PrintToString(size);
      EXPECT_TRUE(control->isVisible()) << where;
      EXPECT_TRUE(window->rect().contains(place)) << where;
      EXPECT_GE(place.height(), 13) << where;
      for (const auto& [other, other_place] : placed) {
        EXPECT_FALSE(place.intersects(other_place)) << where << " over " << other;
      }
      placed.emplace_back(name, place);
    }
  }
}

}  // namespace kit::testing
