// The time one user action takes in the real main window on Qt's offscreen platform, from the
// key or click to the shown result, beside the time of a bare key press in an edit line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Unit1.h"
#include "widgets/desktop.h"
#include "widgets/fonts.h"
#include "widgets/simplecombobox.h"

namespace {

// Boxes are recorded and dropped, so that no action waits on one.
class SilentDesktop final : public Desktop {
 public:
  void showWarning(QWidget*, const QString&) override {}
  void showError(QWidget*, const QString&) override {}
  bool confirm(QWidget*, const QString&) override { return true; }
  void openAddress(QWidget*, const QString&) override {}
  void setClipboardText(const QString&) override {}
  void seedRandomFromClock() override {}
  int drawFrom0To3() override { return 3; }
};

struct Window {
  SilentDesktop desktop;
  TMainForm form{desktop};
  Window() {
    form.show();
    QApplication::processEvents();
  }
  template <typename T>
  T* Control(const char* name) {
    return form.findChild<T*>(QLatin1String(name));
  }
};

// The baseline: one key press and release in a plain edit line.
void BM_PlainEditKey(benchmark::State& state) {
  QLineEdit edit;
  edit.show();
  for (auto _ : state) {
    QTest::keyClick(&edit, Qt::Key_Left);
  }
}
BENCHMARK(BM_PlainEditKey);

// Enter in the female list's edit line: the walk over 363 items and the record shown.
void BM_EnterWalk(benchmark::State& state) {
  Window window;
  QLineEdit* edit = window.Control<SimpleComboBox>("ComboBoxF")->lineEdit();
  for (auto _ : state) {
    edit->setText(QStringLiteral("Ярослава"));
    QTest::keyClick(edit, Qt::Key_Return);
  }
}
BENCHMARK(BM_EnterWalk);

// Enter in the name-number edit: the number and its reading shown.
void BM_NameNumber(benchmark::State& state) {
  Window window;
  auto* edit = window.Control<QLineEdit>("EditName1");
  edit->setText(QStringLiteral("Ангелина"));
  for (auto _ : state) {
    QTest::keyClick(edit, Qt::Key_Return);
  }
}
BENCHMARK(BM_NameNumber);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  RegisterFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
