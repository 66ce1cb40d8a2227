// Shows one window and quits as soon as it has been exposed and painted once.
//   onomel_startup window   the program's main window, both name lists filled, the about box
//                           made hidden, as the program starts
//   onomel_startup bare     an empty Qt window of the same size, the baseline
//   onomel_startup text     the same with one line of text in a label: a second baseline that
//                           shows what drawing any text at all costs (fonts, shaping, code)
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <cstring>
#include <memory>

#include "kit/fonts.h"
#include "Unit1.h"
#include "Unit2.h"
#include "widgets/desktop.h"
#include "widgets/hintdelay.h"

namespace {

// Leaves the event loop after the first paint of the watched window has been handled. (Not by
// quit(), which closes the windows first, and closing the main window shows the about box.)
class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Onomel"));
  SystemDesktop desktop;
  std::unique_ptr<QWidget> window;
  if (bare || text) {
    window = std::make_unique<QWidget>();
    window->resize(539, 283);
    if (text) new QLabel(QStringLiteral("Onomel 3.0"), window.get());
  } else {
    kit::RegisterFontSubstitutes();
    auto main_form = std::make_unique<TMainForm>(desktop);
    SetHintDelay(200);
    main_form->setAboutBox(std::make_unique<TAboutBox>(desktop, main_form.get()));
    window = std::move(main_form);
  }
  FirstPaint first_paint;
  window->installEventFilter(&first_paint);
  window->show();
  return QApplication::exec();
}
