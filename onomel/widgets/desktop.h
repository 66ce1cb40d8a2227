// What Onomel's main window asks of the desktop besides the kit's boxes, addresses, clipboard
// and files: the random draw of the copy marking. The program passes SystemOnomelDesktop, tests
// a recording fake that draws the numbers it is given, so that no test depends on a real draw.
#pragma once

#include <random>

#include "kit/desktop.h"

class OnomelDesktop : public virtual kit::Desktop {
 public:
  // Seeds the random generator from the clock (once, at start-up), and draws from it a whole
  // number from 0 to 3, each equally likely.
  virtual void seedRandomFromClock() = 0;
  virtual int drawFrom0To3() = 0;
};

// The desktop itself, with the print preview.
class SystemOnomelDesktop final : public OnomelDesktop, public kit::SystemDesktop {
 public:
  SystemOnomelDesktop();

  void seedRandomFromClock() override;
  int drawFrom0To3() override;

 private:
  std::minstd_rand random_;
};
