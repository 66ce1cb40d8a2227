#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "kit/classicpalette.h"
#include "kit/fonts.h"
#include "kit/translation.h"
#include "widgets/desktop.h"
#include "widgets/hintdelay.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Onomel"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Onomel"));
  QApplication::setStyle(kit::ClassicStyle());
  kit::RegisterFontSubstitutes();
  kit::InstallQtRussian();  // Qt's own dialogs in Russian
  SystemOnomelDesktop desktop;
  TMainForm main_form(desktop);  // runs FormCreate
  main_form.show();
  SetHintDelay(200);

  // The about box is created here, hidden, before the message loop runs; the main window shows
  // it when it is closed.
  main_form.setAboutBox(std::make_unique<TAboutBox>(desktop, &main_form));

  return QApplication::exec();
}
