// The start-up benchmark of both programs: one process shows one window and leaves as soon as the
// window has been exposed and painted once; the process is timed from outside. Its first argument
// picks the window:
//   window   the program's window, as the program makes it
//   bare     an empty Qt window of the same size, the baseline
//   text     the same with one line of text in a label: a second baseline that shows what
//            drawing any text at all costs (fonts, shaping, code)
#pragma once

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <memory>

namespace kit::bench {

// Leaves the event loop after the first paint of the watched window has been handled. (Not by
// quit(), which closes the windows first, and closing a main window may open another.)
class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    return QObject::eventFilter(watched, event);
  }
};

// Shows the window the first argument asks for until it is painted and returns the exit code.
// `make_window` sets the application up as the program does and makes the program's window; the
// baselines are `size` large, their label shows `sample`, and they skip the program's set-up.
inline int ShowUntilPainted(QSize size, const QString& sample,
                            const std::function<std::unique_ptr<QWidget>()>& make_window) {
  const QString shown = QCoreApplication::arguments().value(1);
  std::unique_ptr<QWidget> window;
  if (shown == QLatin1String("bare") || shown == QLatin1String("text")) {
    window = std::make_unique<QWidget>();
    window->resize(size);
    if (shown == QLatin1String("text")) new QLabel(sample, window.get());
  } else {
    window = make_window();
  }
  FirstPaint first_paint;
  window->installEventFilter(&first_paint);
  window->show();
  return QApplication::exec();
}

}  // namespace kit::bench
