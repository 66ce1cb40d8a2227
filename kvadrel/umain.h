// Tfmain, Kvadrel's main window; it opens the lines window Tflines.
//
// Data flow: the date controls DAY, MONTH and YEAR, read by DateControls, feed ComputeSquare; a
// valid square fills the nine cell panels Kvadrel_panel_1 .. Kvadrel_panel_9 and, through
// ReadingLines, the reading pane RichEdit1; an impossible date is reported and changes nothing.
// A click on a cell panel shows what the cell stands for. The title label and the author's name
// open HomePageAddress and AuthorMailAddress. Boxes and links go through the kit::Desktop given
// to the constructor.
//
// «Запомнить…» (ButtonRemember, Ctrl+D) and «Люди…» (ButtonPeople, Ctrl+Shift+D) open the people
// the user keeps in Tfpeople, which asks this window to show a person's square (ShowPerson) or to
// compare two in the lines window (ComparePeople). Nothing of the list is read or written before
// one of them is used.
//
// The square shown is kept: «Линии...» (ButtonLines, Ctrl+L) opens the lines of the square in
// Tflines, which is handed each new result while it is open; Ctrl+P prints it, Ctrl+S saves it
// as PDF or PNG and Ctrl+C copies it as the text of core/squaretext.h (unless text is selected in
// RichEdit1 or YEAR, which Ctrl+C copies as before). Each of these computes the date first when
// nothing is shown yet. The printer, the file to save and the clipboard are reached through the
// Desktop as well.
#pragma once

#include <QWidget>
#include <memory>

#include "core/square.h"
#include "people.h"
#include "widgets/datecontrols.h"

class BevelPanel;
class Tflines;
class Tfpeople;
namespace kit {
class Desktop;
}  // namespace kit
namespace Ui {
class Tfmain;
}

class Tfmain : public QWidget {
  Q_OBJECT

 public:
  explicit Tfmain(kit::Desktop& desktop, QWidget* parent = nullptr);
  ~Tfmain() override;

  void FormShow();
  void SpeedButton1Click();
  // Enter in DAY, MONTH, YEAR or RichEdit1 computes; the key still reaches the control.
  void DAYKeyPress(int key);
  void Kvadrel_panel_1Click();
  void Kvadrel_panel_2Click();
  void Kvadrel_panel_3Click();
  void Kvadrel_panel_4Click();
  void Kvadrel_panel_5Click();
  void Kvadrel_panel_6Click();
  void Kvadrel_panel_7Click();
  void Kvadrel_panel_8Click();
  void Kvadrel_panel_9Click();
  void fcLabel2Click();
  void Label6Click();
  void ButtonLinesClick();
  // «Запомнить…» (Ctrl+D): the people window, ready to keep the date chosen under a name.
  void ButtonRememberClick();
  // «Люди…» (Ctrl+Shift+D): the people window, with the keyboard in the list.
  void ButtonPeopleClick();
  // A kept person's date in the date controls, computed.
  void ShowPerson(const kvadrel::Person& person);
  // The lines window comparing two kept people's dates.
  void ComparePeople(const kvadrel::Person& first, const kvadrel::Person& second);
  void PrintSquare();
  void SaveSquare();
  void CopySquare();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyLook();
  BevelPanel* CellPanel(int cell) const;
  void ShowCellDescription(int cell);
  // Computes the square of the date chosen and shows it; nullptr when that date is impossible
  // (and reported), which changes nothing.
  const kvadrel::SquareResult* ShowSquareOfDate();
  // The square shown, computed from the date controls first when none is shown yet; nullptr
  // when that date is impossible (and reported).
  const kvadrel::SquareResult* ShownSquare();
  // Whether Ctrl+C in `control` copies text the user selected there.
  bool HasSelectedText(QObject* control) const;

  const std::unique_ptr<Ui::Tfmain> ui;
  kit::Desktop& desktop_;
  DateControls date_;
  kvadrel::SquareResult square_;  // Valid once a square is shown
  Tflines* lines_ = nullptr;      // made when first opened; a child window of this one
  Tfpeople* people_ = nullptr;    // made, and the list read, when first opened; a child window
  Tfpeople* People();
};
