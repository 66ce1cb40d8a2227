#include <QApplication>

#include "umain.h"
#include "widgets/desktop.h"
#include "widgets/fonts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kvadrel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Магический квадрат Пифагора"));
  RegisterFontSubstitutes();
  SystemDesktop desktop;
  Tfmain window(desktop);
  window.show();
  return QApplication::exec();
}
