#include <QApplication>

#include "kit/classicpalette.h"
#include "kit/fonts.h"
#include "umain.h"
#include "widgets/desktop.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kvadrel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Магический квадрат Пифагора"));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Kvadrel"));
  QApplication::setStyle(kit::ClassicStyle());
  kit::RegisterFontSubstitutes();
  SystemDesktop desktop;
  Tfmain window(desktop);
  window.show();
  return QApplication::exec();
}
