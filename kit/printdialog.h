// The printer dialog, apart from the rest of the kit so that only a program that prints links
// Qt's printing support (target kit_print).
#pragma once

class QPrinter;
class QWidget;

namespace kit {

// Lets the user pick and set up a printer for `printer` in a modal dialog; false when the user
// cancels. A SystemDesktop::PrinterChooser.
bool ChoosePrinterInDialog(QWidget* owner, QPrinter& printer);

}  // namespace kit
