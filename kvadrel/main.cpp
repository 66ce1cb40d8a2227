#include <QApplication>

#include "kit/application.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/printdialog.h"
#include "umain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kit::SetUpApplication({.name = QStringLiteral("kvadrel"),
                         .display_name = QStringLiteral("Магический квадрат Пифагора"),
                         .desktop_file = QStringLiteral("org.example.Kvadrel")},
                        kit::ClassicStyle());
  kit::SystemDesktop desktop(kit::SystemDesktop::SaveFolder::Current, kit::ChoosePrinterInDialog);
  Tfmain window(desktop);
  window.show();
  return QApplication::exec();
}
