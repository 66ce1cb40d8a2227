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

void CentredMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  // A box restored by the window system stays where the user left it.
  if (!event->spontaneous()) CentreOnScreen(this);
}

}  // namespace kit
