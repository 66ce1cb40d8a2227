#include "windowsetup.h"

#include <QtGlobal>

static void InitResources() { Q_INIT_RESOURCE(onomel); }

void LoadProgramResources() { [[maybe_unused]] static const bool loaded = (InitResources(), true); }
