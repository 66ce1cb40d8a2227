#include "windowplacement.h"

#include <QScreen>
#include <QShowEvent>
#include <QWidget>

namespace kit {

void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = window->screen()) {
    window->move(window->pos() + screen->availableGeometry().center() -
                 window->frameGeometry().center());
  }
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
