// The start-up benchmark of both programs. Each start-up program shows one window and leaves as
// soon as the window has been painted once; at that moment it writes on its standard output
//   painted <seconds since the epoch, to the microsecond> private <KiB>
// and scripts/bench, which noted the time it started the process and reads the peak memory from
// time(1), makes of these the wall time until the first paint and the private memory then. Each
// program has two start-up programs: <program>_startup shows the program's window as the program
// starts it; <program>_baseline shows a window of plain Qt controls, `controls` the same kinds
// and numbers of them as the program's first view in the program's fonts, made as lean plain Qt
// code makes them (what Qt itself costs for that view), `bare` an empty window of the same size.
// The baseline links Qt and the kit's fonts only, so that what the program loads beyond them
// counts as the program's.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace kit::bench {

// The private memory of this process, in KiB: its private dirty pages that are its own, the
// anonymous ones (heap, stacks, relocated data, pages copied on write). Left out are shared
// mappings: the one of them with dirty pages is the window's drawing buffer, the MIT-SHM segment
// (/memfd:xorg) that Qt shares with the X server, as large as the window whatever it shows; and
// the dirty page-cache pages of a program file that a build has just written, which the kernel
// counts as private dirty until it has written them back.
inline long PrivateDirtyKib() {
  std::FILE* smaps = std::fopen("/proc/self/smaps", "r");
  if (smaps == nullptr) return -1;
  long total = 0;
  long dirty = 0;      // the private dirty KiB of the mapping being read
  long anonymous = 0;  // and its anonymous KiB
  char line[512];
  while (std::fgets(line, sizeof line, smaps) != nullptr) {
    long kib = 0;
    if (std::sscanf(line, "Private_Dirty: %ld kB", &kib) == 1) {
      dirty = kib;
    } else if (std::sscanf(line, "Anonymous: %ld kB", &kib) == 1) {
      anonymous = kib;
    } else if (std::strncmp(line, "VmFlags:", 8) == 0) {  // the last line of each mapping
      // Two-letter flags, each after a blank: "sh" for a shared mapping.
      bool shared = false;
      for (const char* flag = line + 8; (flag = std::strchr(flag, ' ')) != nullptr; ++flag) {
        shared = shared || std::strncmp(flag, " sh", 3) == 0;
      }
      if (!shared) total += std::min(dirty, anonymous);
      dirty = anonymous = 0;
    }
  }
  std::fclose(smaps);
  return total;
}

// Leaves the event loop once the first paint of the watched window has been handled and shown
// (the backing store is flushed after the paint events), writing the line above. (Not by quit(),
// which closes the windows first, and closing a main window may open another.)
class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, [] {
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        const long private_kib = PrivateDirtyKib();
        std::printf("painted %lld.%06lld private %ld\n",
                    static_cast<long long>(now.count() / 1000000),
                    static_cast<long long>(now.count() % 1000000), private_kib);
        std::fflush(stdout);
        QApplication::exit(private_kib < 0 ? 1 : 0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

// Shows the window until it has been painted and returns the exit code: 1 if the private memory
// could not be read.
inline int ShowUntilPainted(QWidget& window) {
  FirstPaint first_paint;
  window.installEventFilter(&first_paint);
  window.show();
  return QApplication::exec();
}

// The main of a baseline program: `controls` shows the window `make_controls` makes, `bare` an
// empty window of `size`. Both in Qt's Fusion style, which the programs draw in.
inline int ShowBaseline(QSize size,
                        const std::function<std::unique_ptr<QWidget>()>& make_controls) {
  QApplication::setStyle(QStringLiteral("Fusion"));
  const QString shown = QCoreApplication::arguments().value(1);
  std::unique_ptr<QWidget> window;
  if (shown == QLatin1String("controls")) {
    window = make_controls();
  } else if (shown == QLatin1String("bare")) {
    window = std::make_unique<QWidget>();
    window->resize(size);
  } else {
    std::fprintf(stderr, "usage: %s controls|bare\n",
                 qPrintable(QCoreApplication::applicationName()));
    return 2;
  }
  return ShowUntilPainted(*window);
}

}  // namespace kit::bench
