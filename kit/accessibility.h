// How widgets present themselves to screen readers where Qt's own choice does not fit.
#pragma once

#include <QAccessible>

class QWidget;

namespace kit {

// Gives a widget the accessible role a screen reader should meet it with. Call before anything
// asks for the widget's accessible interface, i.e. right after the widget is made (setting a
// label's text already asks).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Exposes a top-level window as a frame named by its caption, as screen readers expect of an
// application's main window (a plain top-level widget is otherwise a nameless "filler", which
// Orca does not take for a window it can be active in).
inline void ExposeAsFrame(QWidget* window) { SetAccessibleRole(window, QAccessible::Window); }

}  // namespace kit
