// Shows one window and quits as soon as it has been exposed and painted once.
//   kvadrel_startup window   the program's window
//   kvadrel_startup bare     an empty Qt window of the same size, the baseline
//   kvadrel_startup text     the same with one line of text in a label: a second baseline that
//                            shows what drawing any text at all costs (fonts, shaping, code)
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <cstring>
#include <memory>

#include "kit/fonts.h"
#include "umain.h"
#include "widgets/desktop.h"

namespace {

// Quits the application after the first paint of the watched window has been handled.
class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Магический квадрат Пифагора"));
  SystemDesktop desktop;
  std::unique_ptr<QWidget> window;
  if (bare || text) {
    window = std::make_unique<QWidget>();
    window->resize(592, 373);
    if (text) new QLabel(QStringLiteral("Магический квадрат Пифагора"), window.get());
  } else {
    kit::RegisterFontSubstitutes();
    window = std::make_unique<Tfmain>(desktop);
  }
  FirstPaint first_paint;
  window->installEventFilter(&first_paint);
  window->show();
  return QApplication::exec();
}
