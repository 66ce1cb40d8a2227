// The print preview and the printer dialog, apart from the rest of the kit so that only a program
// that prints links Qt's printing support (target kit_print).
#pragma once

#include "desktop.h"

class QWidget;

namespace kit {

// Shows the page on an A4 printer, named document_name, in Qt's modal print preview; its print
// button asks for the printer in the printer dialog and prints there. Cancelled when the user
// closes the preview or the printer dialog; failed when the printer cannot be painted on. A
// SystemDesktop::PagePrinter.
Desktop::Printed PreviewAndPrint(QWidget* owner, const QString& document_name,
                                 const PagePainter& paint);

}  // namespace kit
