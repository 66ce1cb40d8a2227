// Where the programs' windows and message boxes appear: in the middle of their screen, or beside
// another window.
#pragma once

#include <QMessageBox>

class QWidget;

namespace kit {

// Moves a window so that its frame is centred on the available area of its screen.
void CentreOnScreen(QWidget* window);

// Moves a window beside `other` (on its right, or on its left where the screen has no room on the
// right), `gap` pixels apart and level with its top as far as the screen allows; to the right
// edge of the screen where neither side has room.
void PlaceBeside(QWidget* window, const QWidget* other, int gap);

// Fixes a window at the size its form gives it and centres it on its screen; call before it is
// shown.
void FixAndCentre(QWidget* window);

// A message box centred on its screen. The box settles its size only as it is shown, after
// wrapping its text, so it centres itself then, at the size it is seen at.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kit
