// Keys both programs' windows read the same way.
#pragma once

#include <Qt>

namespace kit {

// Enter on the main keyboard or on the keypad.
inline bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace kit
