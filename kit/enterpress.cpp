/*
 * Lets Enter click a window's focused button through one event filter shared by its buttons.
 */
#include "enterpress.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "keys.h"

namespace kit {
namespace {

class EnterPresser : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the keypad carries KeypadModifier, so that one is masked out; Enter with Ctrl,
    // Shift or Alt passes through.
    if (!IsEnter(key->key()) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    auto* button = static_cast<QAbstractButton*>(watched);
    // A held key clicks once; its repeats are swallowed.
    if (!key->isAutoRepeat() && button->isEnabled()) button->click();
    return true;  // a dialog's default button is not pressed as well
  }
};

}  // namespace

void PressFocusedButtonOnEnter(QWidget* window) {
  // The window, as parent, deletes the filter.
  auto* presser = new EnterPresser(window);
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    button->installEventFilter(presser);
  }
}

}  // namespace kit
