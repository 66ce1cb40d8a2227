// How Kvadrel starts, for the program and its start-up benchmark alike.
#pragma once

#include <memory>

#include "umain.h"

namespace kit {
class Desktop;
}  // namespace kit

// Sets the application up (its names, the classic style, the font stand-ins, Qt's Russian
// translation) and makes the window, not yet shown.
std::unique_ptr<Tfmain> StartKvadrel(kit::Desktop& desktop);
