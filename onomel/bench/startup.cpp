// Onomel's start-up: `onomel_startup window` shows the main window as the program starts it, both
// name lists filled and the about box made hidden; `bare` and `text` the baselines of the same
// size (see kit/bench/startup.h).
#include <QApplication>
#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "kit/application.h"
#include "kit/bench/startup.h"
#include "widgets/desktop.h"
#include "widgets/hintdelay.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SystemOnomelDesktop desktop;
  return kit::bench::ShowUntilPainted({539, 283}, QStringLiteral("Onomel 3.0"), [&desktop] {
    kit::SetUpApplication({.name = QStringLiteral("Onomel"),
                           .display_name = {},
                           .desktop_file = QStringLiteral("org.example.Onomel")},
                          ClassicStyleWithHintDelay());
    auto main_form = std::make_unique<TMainForm>(desktop);
    SetHintDelay(200);
    main_form->setAboutBox(std::make_unique<TAboutBox>(desktop, main_form.get()));
    return main_form;
  });
}
