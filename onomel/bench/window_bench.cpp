// The time one user action takes in the real main window on Qt's offscreen platform, from the
// key or click to the shown result, beside the time of a bare key press in an edit line. With
// the argument repaint:1 the layout and repaint of what changed are counted too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "ProfileForm.h"
#include "SearchForm.h"
#include "Unit1.h"
#include "core/letters/cp1251.h"
#include "kit/fonts.h"
#include "widgets/desktop.h"
#include "widgets/simplecombobox.h"

namespace {

// Boxes are recorded and dropped, so that no action waits on one.
class SilentDesktop final : public OnomelDesktop {
 public:
  void showMessage(QWidget*, const QString&) override {}
  void showWarning(QWidget*, const QString&) override {}
  void showError(QWidget*, const QString&) override {}
  bool confirm(QWidget*, const QString&) override { return true; }
  void openAddress(QWidget*, const QString&) override {}
  void setClipboardText(const QString&) override {}
  QString chooseSaveFile(QWidget*, const QString&, const QString&, QString*) override { return {}; }
  QString chooseOpenFile(QWidget*, const QString&) override { return {}; }
  Printed printPage(QWidget*, const QString&, const kit::PagePainter&) override {
    return Printed::Cancelled;
  }
  void seedRandomFromClock() override {}
  int drawFrom0To3() override { return 3; }
};

// The main window shown on one of its pages, 0 to 3.
struct Window {
  SilentDesktop desktop;
  TMainForm form{desktop};
  explicit Window(int page) {
    form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(page);
    form.show();
    QApplication::processEvents();
  }
  template <typename T>
  T* Control(const char* name) {
    return form.findChild<T*>(QLatin1String(name));
  }
};

// Runs action once an iteration, with the repaint that follows it when the benchmark asks.
template <typename Action>
void Measure(benchmark::State& state, Action action) {
  const bool repaint = state.range(0) != 0;
  for (auto _ : state) {
    action();
    if (repaint) QApplication::processEvents();
  }
}

// The baseline: one key press and release in a plain edit line.
void BM_PlainEditKey(benchmark::State& state) {
  QLineEdit edit;
  edit.show();
  Measure(state, [&] { QTest::keyClick(&edit, Qt::Key_Left); });
}
BENCHMARK(BM_PlainEditKey)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Enter in the female list's edit line: the walk over 363 items and the record shown.
void BM_EnterWalk(benchmark::State& state) {
  Window window(1);
  QLineEdit* edit = window.Control<SimpleComboBox>("ComboBoxF")->lineEdit();
  Measure(state, [&] {
    edit->setText(QStringLiteral("Ярослава"));
    QTest::keyClick(edit, Qt::Key_Return);
  });
}
BENCHMARK(BM_EnterWalk)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Enter in the name-number edit: the number and its reading shown.
void BM_NameNumber(benchmark::State& state) {
  Window window(2);
  auto* edit = window.Control<QLineEdit>("EditName1");
  edit->setText(QStringLiteral("Ангелина"));
  Measure(state, [&] { QTest::keyClick(edit, Qt::Key_Return); });
}
BENCHMARK(BM_NameNumber)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// "?" on the perception page for a name whose letters settle the stress (no dialog).
void BM_Score(benchmark::State& state) {
  Window window(3);
  window.Control<QLineEdit>("EditName2")->setText(QStringLiteral("Глеб"));
  auto* button = window.Control<QPushButton>("Button2");
  Measure(state, [&] { QTest::mouseClick(button, Qt::LeftButton); });
}
BENCHMARK(BM_Score)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A new scale picked with the keyboard after a score: the poles and the score on the new scale.
void BM_ScaleChange(benchmark::State& state) {
  Window window(3);
  window.Control<QLineEdit>("EditName2")->setText(QStringLiteral("Глеб"));
  QTest::mouseClick(window.Control<QPushButton>("Button2"), Qt::LeftButton);
  auto* scale = window.Control<QComboBox>("ComboBoxScale");
  Measure(state,
          [&] { QTest::keyClick(scale, scale->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up); });
}
BENCHMARK(BM_ScaleChange)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening a name's profile: a new profile window built, filled for a name and shown, beside an
// empty dialog of the same size shown (the baseline), each until its first paint.
void BM_OpenBareDialog(benchmark::State& state) {
  for (auto _ : state) {
    QDialog dialog;
    dialog.resize(680, 680);
    dialog.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenBareDialog)->Unit(benchmark::kMillisecond);

void BM_OpenProfile(benchmark::State& state) {
  SilentDesktop desktop;
  const onomel::NameTables tables = onomel::FillNameTables();
  const onomel::ScoreSubject maria{onomel::Utf8ToCp1251("Мария"), onomel::Utf8ToCp1251("мария"), 4};
  for (auto _ : state) {
    TProfileForm profile(desktop, tables);
    profile.ShowName(maria);
    profile.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenProfile)->Unit(benchmark::kMillisecond);

}  // namespace

// The search window's first opening: both tables read into its index, its controls made, shown.
void BM_OpenSearchForm(benchmark::State& state) {
  static const onomel::NameTables tables = onomel::FillNameTables();
  SilentDesktop desktop;
  for (auto _ : state) {
    TSearchForm form(desktop, tables);
    form.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenSearchForm)->Unit(benchmark::kMillisecond);

// A key in the search window's meaning edit, from the key to the refilled results: with letter:1
// the letter я typed into the empty edit, which leaves the few names whose meaning has a word that
// begins with я (ягненок, ясная ...); with letter:0 the Backspace that brings all 884 back. With
// patronymic:1 every name is heard with Сергеевна or Сергеевич on one scale, its row as high as
// its detail.
void BM_SearchKey(benchmark::State& state) {
  static const onomel::NameTables tables = onomel::FillNameTables();
  SilentDesktop desktop;
  TSearchForm form(desktop, tables);
  form.show();
  if (state.range(2) != 0) {
    form.findChild<QLineEdit*>(QStringLiteral("EditPatronymic"))
        ->setText(QStringLiteral("Сергеевна"));
    form.findChild<QComboBox*>(QStringLiteral("ComboScale1"))->setCurrentIndex(1);
  }
  auto* edit = form.findChild<QLineEdit*>(QStringLiteral("EditMeaning"));
  edit->setFocus();
  const auto type_letter = [edit] {
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("я"), Qt::NoModifier);
  };
  const auto backspace = [edit] { QTest::keyClick(edit, Qt::Key_Backspace); };
  const bool repaint = state.range(0) != 0;
  const bool letter = state.range(1) != 0;
  if (!letter) type_letter();
  for (auto _ : state) {
    letter ? type_letter() : backspace();
    if (repaint) QApplication::processEvents();
    state.PauseTiming();  // back to where the next key starts
    letter ? backspace() : type_letter();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SearchKey)
    ->ArgNames({"repaint", "letter", "patronymic"})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  kit::RegisterFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
