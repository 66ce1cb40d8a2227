#include "windowhook.h"

void WindowHook::setWinControl(QWidget* control) {
  if (control_ == control) return;
  if (control_) control_->removeEventFilter(this);
  control_ = control;
  if (control_) control_->installEventFilter(this);
}

bool WindowHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control_) return false;
  bool handled = false;
  Q_EMIT beforeMessage(event, handled);
  return handled;
}
