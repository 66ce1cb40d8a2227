// NumberPage, the name-number page of the main window: a name, "=", the number in its box and
// the reading of the number in the pane beneath.
//
// Data flow: "=" or Enter released in the edit (Display) sets CurrentName of the window's state
// from the edit and shows what ComputeNameNumber returns for it: a warning box for each invalid
// character, the number in StaticText3 (unless the name is refused) and the reading in MemoN, at
// the reading's font height. The release of any other key (KeyUp) but the modifiers and the keys
// that move in the edit clears the number and the reading (Reset) and re-capitalises the edit.
#pragma once

#include "state.h"

namespace kit {
class Desktop;
}  // namespace kit
class Memo;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class StaticText;

class NumberPage {
 public:
  // The page's controls, as the window's layout names them.
  struct Controls {
    QLabel* NameNumLabel;
    QLineEdit* EditName1;
    QPushButton* Button1;
    Memo* MemoN;
    StaticText* StaticText3;
  };

  // window: the main window, the parent of the page's warning boxes.
  NumberPage(const Controls& controls, kit::Desktop& desktop, onomel::OnomelState& state,
             QWidget* window);

  // The page's controls made ready: the edit's limit, the colours and what a screen reader hears.
  void Setup();
  // The page's fonts, set when the page is first shown.
  void ApplyLook();

  // A key released in the edit: Enter numbers the name, an edit resets the page.
  void KeyUp(int key);
  // Numbers the name of the edit and shows the number and its reading.
  void Display();
  // Nothing computed: the reading pane blank and the number box "?".
  void Reset();

 private:
  const Controls ui_;
  kit::Desktop& desktop_;
  onomel::OnomelState& state_;
  QWidget* const window_;
};
