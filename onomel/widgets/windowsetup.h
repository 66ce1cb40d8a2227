// What every window of Onomel does once when it is made.
#pragma once

// Registers the program's pictures (they live in the static GUI library, whose resources are
// registered by hand); safe to call again.
void LoadProgramResources();
