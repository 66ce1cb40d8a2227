/*
 * Builds the main form on a desktop that outlives it, then runs Qt's event loop.
 */
#include <QApplication>

#include "startup.h"
#include "widgets/desktop.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SystemOnomelDesktop desktop;
  const std::unique_ptr<TMainForm> main_form = StartOnomel(desktop);
  main_form->show();
  return QApplication::exec();
}
