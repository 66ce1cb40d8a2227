// Where the programs' windows and message boxes appear: in the middle of their screen, or beside
// another window; and how large a window the user may resize opens where the screen has little
// room.
#pragma once

#include <QMargins>
#include <QMessageBox>
#include <QRect>
#include <QSize>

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

// Room kept for the frame a window manager puts around a window (a title bar and borders), which
// Qt learns only once the window is on screen.
inline constexpr QMargins kAssumedFrame(8, 38, 8, 8);

// The geometry, frame left out, of a window that wants the size `wanted` and needs at least
// `minimum`, put into `room` with `frame` around it: the wanted size where room allows, else as
// large as room allows but never below the minimum; centred in room, and with the frame's top
// left corner inside room even when the window is larger than room.
QRect PlaceInside(const QRect& room, const QSize& wanted, const QSize& minimum,
                  const QMargins& frame);

// Sizes a window the user may resize to the available area of its screen (what taskbars and
// panels leave) and centres it there: at the size its form gives it where there is room, else
// smaller, down to its minimum size. Call before the window is first shown.
void FitAndCentre(QWidget* window);

// A message box centred on its screen. The box settles its size only as it is shown, after
// wrapping its text, so it centres itself then, at the size it is seen at.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kit
