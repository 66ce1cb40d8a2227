// Onomel's start-up: `onomel_startup` shows the main window as the program starts it, both name
// lists filled and the about box made hidden, until it is painted (see kit/bench/startup.h;
// onomel_baseline shows the windows it is compared with).
#include <QApplication>

#include "kit/bench/startup.h"
#include "startup.h"
#include "widgets/desktop.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SystemOnomelDesktop desktop;
  const std::unique_ptr<TMainForm> main_form = StartOnomel(desktop);
  return kit::bench::ShowUntilPainted(*main_form);
}
