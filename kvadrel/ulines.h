// Tflines, the lines of the square, opened from Tfmain.
//
// Data flow: Tfmain hands over the square it shows (ShowSquare); TableLines lists its eight lines
// with their cells, strength and reading. A second date typed into DAY2, MONTH2 and YEAR2 and
// compared (ButtonCompareClick, or Enter in a date control) is read by the same DateControls as
// the main window's date; TableCompare puts the lines of both squares side by side, picks out
// those that CompareLines finds notable, and NotesCompare says what each such difference is read
// to mean, naming the dates; LabelCounting shows how both squares were counted. An impossible
// second date is reported through the Desktop and clears the comparison, so that nothing is
// shown compared with a date other than the one the controls show.
//
// The window opens inside the available area of its screen and lays its content out anew when
// the user resizes it.
#pragma once

#include <QWidget>
#include <memory>

#include "core/square.h"
#include "widgets/datecontrols.h"

class QTableWidget;
namespace kit {
class Desktop;
}  // namespace kit
namespace Ui {
class Tflines;
}

class Tflines : public QWidget {
  Q_OBJECT

 public:
  explicit Tflines(kit::Desktop& desktop, QWidget* parent = nullptr);
  ~Tflines() override;

  // Shows the lines of a valid square as the first date, comparing it anew with a second date
  // already chosen.
  void ShowSquare(const kvadrel::SquareResult& first);
  // Shows the window in front with the keyboard in the table of lines.
  void Open(const kvadrel::SquareResult& first);

  // Shows the window with the first date's lines compared with a second date's, which the second
  // date's controls then show: a comparison of two kept people.
  void Compare(const kvadrel::SquareResult& first, int day, int month, int year);

  void ButtonCompareClick();
  // Enter in DAY2, MONTH2 or YEAR2 compares.
  void DAY2KeyPress(int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyLook();
  void FillLines(const kvadrel::SquareResult& first);
  // Shows both squares' lines and the notes; the row of the first line picked out, or 0. The
  // second square is invalid before a second date is compared.
  int FillComparison(const kvadrel::SquareResult& first, const kvadrel::SquareResult& second);
  static void PrepareTable(QTableWidget* table, const QStringList& headers);

  const std::unique_ptr<Ui::Tflines> ui;
  kit::Desktop& desktop_;
  DateControls second_date_;
  kvadrel::SquareResult first_;
  kvadrel::SquareResult second_;  // Valid once a second date has been compared
};
