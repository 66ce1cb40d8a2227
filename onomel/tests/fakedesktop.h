#pragma once

// An OnomelDesktop for window tests: the kit's recording desktop, which draws the numbers it is
// given.

#include "kit/testing/fakedesktop.h"
#include "widgets/desktop.h"

using kit::testing::Box;

class FakeOnomelDesktop final : public OnomelDesktop, public kit::testing::FakeDesktop {
 public:
  FakeOnomelDesktop() { save_filter = QStringLiteral("PNG (*.png)"); }

  void seedRandomFromClock() override { ++seeds; }
  int drawFrom0To3() override {
    ++draws;
    return draw;
  }

  int seeds = 0;
  int draws = 0;
  int draw = 3;  // what every draw gives
};
