#include <QApplication>

#include "kit/desktop.h"
#include "kit/printing.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kit::SystemDesktop desktop(kit::SystemPagePrinter());
  const std::unique_ptr<Tfmain> window = StartKvadrel(desktop);
  window->show();
  return QApplication::exec();
}
