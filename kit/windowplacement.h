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
// edge of the screen where neither side has room. A window the user may resize is made narrower
// or lower, down to its minimum size, to stand beside `other` inside the available area of the
// screen (PlaceBesideIn).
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

// The geometry, frame left out, of a window that wants the size `wanted` and needs at least
// `minimum`, with `frame` around it, beside the frame `other` inside `room`: on the right of
// `other` where the room left there takes at least the minimum width, else on its left, else at
// the right edge of room; as wide as wanted where that side allows, and as high as room allows.
QRect PlaceBesideIn(const QRect& room, const QRect& other, const QSize& wanted,
                    const QSize& minimum, const QMargins& frame, int gap);

// Sizes a window the user may resize to the available area of its screen (what taskbars and
// panels leave) and centres it there: at the size its form gives it where there is room, else
// smaller, down to its minimum size. Call before the window is first shown.
void FitAndCentre(QWidget* window);

// The geometry, frame left out, of a window at `geometry` grown to `wanted` as far as room allows
// with `frame` around it (never shrunk), moved up and left only as far as it must be to stay
// inside room.
QRect GrownInside(const QRect& room, const QRect& geometry, const QSize& wanted,
                  const QMargins& frame);

// Grows a window that is on screen to `wanted` as far as the available area of its screen allows
// (GrownInside): a window whose content grows, where the user has it.
void GrowInside(QWidget* window, const QSize& wanted);

// A message box centred on its screen. The box settles its size only as it is shown, after
// wrapping its text, so it centres itself then, at the size it is seen at.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kit
