// Kvadrel's start-up: `kvadrel_startup` shows Tfmain as the program starts it until it is
// painted (see kit/bench/startup.h; kvadrel_baseline shows the windows it is compared with).
#include <QApplication>

#include "kit/bench/startup.h"
#include "kit/desktop.h"
#include "kit/printing.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kit::SystemDesktop desktop(kit::SystemPagePrinter());
  const std::unique_ptr<Tfmain> window = StartKvadrel(desktop);
  return kit::bench::ShowUntilPainted(*window);
}
