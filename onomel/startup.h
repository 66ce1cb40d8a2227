// How Onomel starts, for the program and its start-up benchmark alike.
#pragma once

#include <memory>

#include "Unit1.h"

class OnomelDesktop;

// Sets the application up (its name, the classic style with room for a hint delay, the font
// stand-ins, Qt's Russian translation), makes the main window (which runs FormCreate), sets the
// hint delay to 200 ms and makes the about box, hidden, which the main window shows when it is
// closed. The main window is not yet shown.
std::unique_ptr<TMainForm> StartOnomel(OnomelDesktop& desktop);
