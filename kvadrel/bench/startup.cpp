// Kvadrel's start-up: `kvadrel_startup window` shows Tfmain, `bare` and `text` the baselines of the
// same size (see kit/bench/startup.h).
#include <QApplication>
#include <memory>

#include "kit/bench/startup.h"
#include "kit/desktop.h"
#include "kit/fonts.h"
#include "kit/printdialog.h"
#include "umain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Магический квадрат Пифагора"));
  kit::SystemDesktop desktop(kit::SystemDesktop::SaveFolder::Current, kit::ChoosePrinterInDialog);
  return kit::bench::ShowUntilPainted({592, 373}, QStringLiteral("Магический квадрат Пифагора"),
                                      [&desktop] {
                                        kit::RegisterFontSubstitutes();
                                        return std::make_unique<Tfmain>(desktop);
                                      });
}
