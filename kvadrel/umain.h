// Tfmain, the one window of Kvadrel.
//
// Data flow: the date controls DAY, MONTH and YEAR feed ComputeSquare; a valid square fills the
// nine cell panels Kvadrel_panel_1 .. Kvadrel_panel_9 and, through ReadingLines, the reading pane
// RichEdit1; an impossible date is reported and changes nothing. A click on a cell panel shows
// what the cell stands for. The title label and the author's name open HomePageAddress and
// AuthorMailAddress. Boxes and links go through the Desktop given to the constructor.
#pragma once

#include <QWidget>
#include <memory>

class BevelPanel;
class Desktop;
namespace Ui {
class Tfmain;
}

class Tfmain : public QWidget {
  Q_OBJECT

 public:
  explicit Tfmain(Desktop& desktop, QWidget* parent = nullptr);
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

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyLook();
  BevelPanel* CellPanel(int cell) const;
  void ShowCellDescription(int cell);

  const std::unique_ptr<Ui::Tfmain> ui;
  Desktop& desktop_;
};
