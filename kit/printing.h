// How the programs print: the page printer their SystemDesktop is given. The print preview and the
// printer dialog need Qt's printing support, a library the start of a program would otherwise load
// (some 300 KiB of memory) though most runs never print. On Linux they live in a module of their
// own, kvadrel-onomel-print (kit/printmodule.cpp), loaded when the user first prints; on Windows,
// where Qt is linked into each program, they are linked in.
#pragma once

#include <QStringList>

#include "desktop.h"

namespace kit {

// The page printer of the programs: kit::PreviewAndPrint, loaded or linked as said above. Where
// the module cannot be loaded, printing fails (the window says so) and nothing else does.
SystemDesktop::PagePrinter SystemPagePrinter();

// The folders the module is looked for in: beside a program in its build folder, then where it is
// installed. These two only where the module is (not on Windows).
QStringList PrintModuleFolders();

// The module's page printer from the first of folders that holds the module; null when none does.
SystemDesktop::PagePrinter LoadPrintModule(const QStringList& folders);

}  // namespace kit
