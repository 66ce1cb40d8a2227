// Enter, on the main keyboard or the keypad, presses the focused button of a window as Space
// does. Left alone, a tool button and a push button outside a dialog ignore Enter, and a dialog
// hands it to its default button rather than to the focused one.
#pragma once

class QWidget;

namespace kit {

// Every button now in `window` (push, tool, radio and check buttons): Enter while one has the
// focus clicks it, as Space would; a disabled button stays unpressed. Call it once the window's
// controls are made.
void PressFocusedButtonOnEnter(QWidget* window);

}  // namespace kit
