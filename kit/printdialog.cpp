#include "printdialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kit {

bool ChoosePrinterInDialog(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kit
