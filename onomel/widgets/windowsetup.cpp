#include "windowsetup.h"

#include "kit/pictures.h"

void LoadProgramResources() { KIT_LOAD_RESOURCES_ONCE(onomel); }
