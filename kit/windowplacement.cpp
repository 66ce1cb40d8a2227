/*
 * Places windows by working out a rectangle and applying it to the widget. The calculations take
 * plain rectangles, sizes and margins and touch no widget, while thin wrappers read the screen's
 * available area, the frame and the minimum size, then set the geometry. Room and neighbour
 * rectangles include the frame, but results leave it out, as setGeometry expects. Without a screen
 * the window stays where it is.
 */
#include "windowplacement.h"

#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <algorithm>

namespace kit {

void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = window->screen()) {
    // Both pos and move count the frame, so shifting by the distance between the two centres
    // centres the frame, not just the contents.
    window->move(window->pos() + screen->availableGeometry().center() -
                 window->frameGeometry().center());
  }
}

namespace {

// The frame around a window: the one it has when it has been on screen, else an assumed one.
QMargins FrameOf(const QWidget* window) {
  const QRect outer = window->frameGeometry(), inner = window->geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  return frame.isNull() ? kAssumedFrame : frame;
}

// A plain widget without a layout gives an invalid hint of -1 by -1, and expandedTo then keeps the
// explicit minimum.
QSize MinimumOf(const QWidget* window) {
  return window->minimumSize().expandedTo(window->minimumSizeHint());
}

}  // namespace

QRect PlaceBesideIn(const QRect& room, const QRect& other, const QSize& wanted,
                    const QSize& minimum, const QMargins& frame, int gap) {
  const int across = frame.left() + frame.right();
  // Both right edges are inclusive, so their difference needs no correction: 1279 - 364 - 8 - 16
  // leaves 891 pixels of content width.
  const int on_right = room.right() - other.right() - gap - across;
  const int on_left = other.left() - gap - room.left() - across;
  int width = std::min(wanted.width(), std::max(minimum.width(), room.width() - across));
  int left = room.right() + 1 - width - across;  // neither side has room
  if (on_right >= minimum.width()) {
    width = std::min(wanted.width(), on_right);
    left = other.right() + 1 + gap;
  } else if (on_left >= minimum.width()) {
    width = std::min(wanted.width(), on_left);
    left = other.left() - gap - width - across;
  }
  left = std::max(left, room.left());  // a window wider than the room: its left edge in sight
  const int height = std::min(
      wanted.height(), std::max(minimum.height(), room.height() - frame.top() - frame.bottom()));
  const int outer_height = height + frame.top() + frame.bottom();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. In a room 728 high, an outer height of 526 limits the top to 202, even beside a
  // window at 500.
  const int top =
      std::clamp(other.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outer_height));
  return QRect(left + frame.left(), top + frame.top(), width, height);
}

void PlaceBeside(QWidget* window, const QWidget* other, int gap) {
  const QScreen* screen = other->screen();
  if (screen == nullptr) return;
  window->setGeometry(PlaceBesideIn(screen->availableGeometry(), other->frameGeometry(),
                                    window->size(), MinimumOf(window), FrameOf(window), gap));
}

void FixAndCentre(QWidget* window) {
  window->setFixedSize(window->size());
  CentreOnScreen(window);
}

QRect PlaceInside(const QRect& room, const QSize& wanted, const QSize& minimum,
                  const QMargins& frame) {
  // The minimum is applied last, so it wins over the room: a 560 high room leaves 514 inside the
  // frame, yet a minimum of 560 stands.
  const QSize size = wanted.boundedTo(room.size().shrunkBy(frame)).expandedTo(minimum);
  const QSize outer = size.grownBy(frame);
  const QPoint corner(room.left() + std::max(0, (room.width() - outer.width()) / 2),
                      room.top() + std::max(0, (room.height() - outer.height()) / 2));
  return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

void FitAndCentre(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  window->setGeometry(
      PlaceInside(screen->availableGeometry(), window->size(), MinimumOf(window), FrameOf(window)));
}

QRect GrownInside(const QRect& room, const QRect& geometry, const QSize& wanted,
                  const QMargins& frame) {
  const QSize size = geometry.size().expandedTo(wanted.boundedTo(room.size().shrunkBy(frame)));
  QRect outer = QRect(geometry.topLeft(), size).marginsAdded(frame);
  // The outer max comes last so that a frame larger than the room overflows on the right, keeping
  // its left edge visible; the next line does the same for the top.
  outer.moveLeft(std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width())));
  outer.moveTop(std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height())));
  return outer.marginsRemoved(frame);
}

void GrowInside(QWidget* window, const QSize& wanted) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QRect grown =
      GrownInside(screen->availableGeometry(), window->geometry(), wanted, FrameOf(window));
  if (grown != window->geometry()) window->setGeometry(grown);
}

void CentredMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  // A box restored by the window system stays where the user left it.
  if (!event->spontaneous()) CentreOnScreen(this);
}

}  // namespace kit
