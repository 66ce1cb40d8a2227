// Kvadrel's start-up: `kvadrel_startup window` shows Tfmain as the program starts it, `bare` and
// `text` the baselines of the same size (see kit/bench/startup.h).
#include <QApplication>

#include "kit/bench/startup.h"
#include "kit/desktop.h"
#include "kit/printdialog.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kit::SystemDesktop desktop(kit::PreviewAndPrint);
  return kit::bench::ShowUntilPainted({592, 373}, QStringLiteral("Магический квадрат Пифагора"),
                                      [&desktop] { return StartKvadrel(desktop); });
}
