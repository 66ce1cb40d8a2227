// The module kvadrel-onomel-print: the print preview and the printer dialog, loaded when a program
// first prints (kit/printing.h).
#include "printdialog.h"

extern "C" Q_DECL_EXPORT kit::SystemDesktop::PagePrinter kit_page_printer() {
  return &kit::PreviewAndPrint;
}
