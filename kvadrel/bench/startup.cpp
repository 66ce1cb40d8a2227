// Kvadrel's start-up: `kvadrel_startup window` shows Tfmain as the program starts it, `bare` and
// `text` the baselines of the same size (see kit/bench/startup.h).
#include <QApplication>
#include <memory>

#include "kit/application.h"
#include "kit/bench/startup.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/printdialog.h"
#include "umain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QString title = QStringLiteral("Магический квадрат Пифагора");
  kit::SystemDesktop desktop(kit::SystemDesktop::SaveFolder::Current, kit::ChoosePrinterInDialog);
  return kit::bench::ShowUntilPainted({592, 373}, title, [&] {
    kit::SetUpApplication({.name = QStringLiteral("kvadrel"),
                           .display_name = title,
                           .desktop_file = QStringLiteral("org.example.Kvadrel")},
                          kit::ClassicStyle());
    return std::make_unique<Tfmain>(desktop);
  });
}
