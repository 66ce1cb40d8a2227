#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "kit/application.h"
#include "widgets/desktop.h"
#include "widgets/hintdelay.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kit::SetUpApplication({.name = QStringLiteral("Onomel"),
                         .display_name = {},
                         .desktop_file = QStringLiteral("org.example.Onomel")},
                        ClassicStyleWithHintDelay());
  SystemOnomelDesktop desktop;
  TMainForm main_form(desktop);  // runs FormCreate
  main_form.show();
  SetHintDelay(200);

  // The about box is created here, hidden, before the message loop runs; the main window shows
  // it when it is closed.
  main_form.setAboutBox(std::make_unique<TAboutBox>(desktop, &main_form));

  return QApplication::exec();
}
