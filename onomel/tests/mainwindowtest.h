#pragma once

// The fixture of Onomel's main-window tests: TMainForm shown with the recording desktop.

#include "Unit1.h"
#include "fakedesktop.h"
#include "kit/testing/shownwindow.h"

using MainWindowTest = kit::testing::ShownWindowTest<TMainForm, FakeOnomelDesktop>;
