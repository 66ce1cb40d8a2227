// Latency of single user actions on the real window, on Qt's offscreen platform with a desktop
// that only records its boxes: Enter computing a square (nine captions, eight reading lines), the
// same with the repaint it causes, and a click on a cell showing its description (the desktop
// records the box instead of showing it). The baseline
// of the same run is a key press that the window ignores.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>

#include "kit/fonts.h"
#include "kit/testing/fakedesktop.h"
#include "umain.h"
#include "widgets/bevelpanel.h"
#include "widgets/spinedit.h"

namespace {

// One window for the whole run, as a user has it: created, shown and painted once.
struct ShownTfmain {
  ShownTfmain() : window(desktop) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window was not shown");
    day = window.findChild<QComboBox*>(QStringLiteral("DAY"));
    month = window.findChild<QComboBox*>(QStringLiteral("MONTH"));
    year = window.findChild<SpinEdit*>(QStringLiteral("YEAR"));
    cell3 = window.findChild<BevelPanel*>(QStringLiteral("Kvadrel_panel_3"));
  }

  // Sets one of two dates whose squares differ in every cell but cell 8, so that each
  // computation rewrites the captions and the lines.
  void SetDate(bool second) {
    day->setCurrentIndex(second ? 19 : 14);  // 20 February 2000 or 15 July 1985
    month->setCurrentIndex(second ? 1 : 6);
    year->setValue(second ? 2000 : 1985);
  }

  kit::testing::FakeDesktop desktop;
  Tfmain window;
  QComboBox* day = nullptr;
  QComboBox* month = nullptr;
  SpinEdit* year = nullptr;
  BevelPanel* cell3 = nullptr;
};

// Made in main() after the application and destroyed before it.
ShownTfmain* the_window = nullptr;
ShownTfmain& TheShownTfmain() { return *the_window; }

void BM_IgnoredKey(benchmark::State& state) {
  ShownTfmain& w = TheShownTfmain();
  for (auto _ : state) QTest::keyClick(w.day, Qt::Key_Shift);
}
BENCHMARK(BM_IgnoredKey)->Unit(benchmark::kMicrosecond);

// Enter computes the square of another date; with the argument 1 the layout and repaint of the
// changed panels and pane are counted too.
void BM_ComputeOnEnter(benchmark::State& state) {
  ShownTfmain& w = TheShownTfmain();
  const bool repaint = state.range(0) != 0;
  bool second = false;
  for (auto _ : state) {
    state.PauseTiming();
    w.SetDate(second = !second);
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(w.day, Qt::Key_Return);
    if (repaint) QApplication::processEvents();
  }
}
BENCHMARK(BM_ComputeOnEnter)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CellDescriptionOnClick(benchmark::State& state) {
  ShownTfmain& w = TheShownTfmain();
  for (auto _ : state) QTest::mouseClick(w.cell3, Qt::LeftButton);
  benchmark::DoNotOptimize(w.desktop.boxes.size());
}
BENCHMARK(BM_CellDescriptionOnClick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  kit::RegisterFontSubstitutes();
  const auto window = std::make_unique<ShownTfmain>();
  the_window = window.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
