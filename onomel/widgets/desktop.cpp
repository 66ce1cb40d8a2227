#include "desktop.h"

#include <chrono>

#include "kit/printing.h"

SystemOnomelDesktop::SystemOnomelDesktop() : kit::SystemDesktop(kit::SystemPagePrinter()) {}

void SystemOnomelDesktop::seedRandomFromClock() {
  random_.seed(static_cast<std::minstd_rand::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

int SystemOnomelDesktop::drawFrom0To3() {
  return std::uniform_int_distribution<int>(0, 3)(random_);
}
