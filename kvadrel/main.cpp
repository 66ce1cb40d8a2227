#include <QApplication>

#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/fonts.h"
#include "kit/printdialog.h"
#include "kit/translation.h"
#include "umain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kvadrel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Магический квадрат Пифагора"));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Kvadrel"));
  QApplication::setStyle(kit::ClassicStyle());
  kit::RegisterFontSubstitutes();
  kit::InstallQtRussian();  // Qt's own dialogs in Russian
  kit::SystemDesktop desktop(kit::SystemDesktop::SaveFolder::Current, kit::ChoosePrinterInDialog);
  Tfmain window(desktop);
  window.show();
  return QApplication::exec();
}
