// Onomel's start-up: `onomel_startup window` shows the main window as the program starts it, both
// name lists filled and the about box made hidden; `bare` and `text` the baselines of the same
// size (see kit/bench/startup.h).
#include <QApplication>

#include "kit/bench/startup.h"
#include "startup.h"
#include "widgets/desktop.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SystemOnomelDesktop desktop;
  return kit::bench::ShowUntilPainted({539, 283}, QStringLiteral("Onomel 3.0"),
                                      [&desktop] { return StartOnomel(desktop); });
}
