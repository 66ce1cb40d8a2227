#include "windowplacement.h"

#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <algorithm>

namespace kit {

void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = window->screen()) {
    window->move(window->pos() + screen->availableGeometry().center() -
                 window->frameGeometry().center());
  }
}

void PlaceBeside(QWidget* window, const QWidget* other, int gap) {
  const QScreen* screen = other->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QRect beside = other->frameGeometry();
  const QSize size = window->frameGeometry().size();
  int left = beside.right() + 1 + gap;
  if (left + size.width() > room.right() + 1) left = beside.left() - gap - size.width();
  if (left < room.left()) left = room.right() + 1 - size.width();
  const int top =
      std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
  window->move(window->pos() + QPoint(left, top) - window->frameGeometry().topLeft());
}

void FixAndCentre(QWidget* window) {
  window->setFixedSize(window->size());
  CentreOnScreen(window);
}

QRect PlaceInside(const QRect& room, const QSize& wanted, const QSize& minimum,
                  const QMargins& frame) {
  const QSize size = wanted.boundedTo(room.size().shrunkBy(frame)).expandedTo(minimum);
  const QSize outer = size.grownBy(frame);
  const QPoint corner(room.left() + std::max(0, (room.width() - outer.width()) / 2),
                      room.top() + std::max(0, (room.height() - outer.height()) / 2));
  return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

void FitAndCentre(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  // A window that has been on screen knows its frame.
  const QRect outer = window->frameGeometry(), inner = window->geometry();
  QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                 outer.right() - inner.right(), outer.bottom() - inner.bottom());
  if (frame.isNull()) frame = kAssumedFrame;
  const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
  window->setGeometry(PlaceInside(screen->availableGeometry(), window->size(), minimum, frame));
}

void CentredMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  // A box restored by the window system stays where the user left it.
  if (!event->spontaneous()) CentreOnScreen(this);
}

}  // namespace kit
