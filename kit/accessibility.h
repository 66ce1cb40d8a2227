// How both programs' main windows present themselves to screen readers.
#pragma once

class QWidget;

namespace kit {

// Exposes a top-level window as a frame named by its caption, as screen readers expect of an
// application's main window (a plain top-level widget is otherwise a nameless "filler", which
// Orca does not take for a window it can be active in). Call before anything asks for the
// window's accessible interface, i.e. first in its constructor.
void ExposeAsFrame(QWidget* window);

}  // namespace kit
