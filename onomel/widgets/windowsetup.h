// What every window of Onomel does once when it is made.
#pragma once

class QWidget;

// Registers the program's pictures (they live in the static GUI library, whose resources are
// registered by hand); safe to call again.
void LoadProgramResources();

// Fixes a window at its designed size and centres it on its screen.
void FixAndCentre(QWidget* window);
