#include "printdialog.h"

#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kit {

Desktop::Printed PreviewAndPrint(QWidget* owner, const QString& document_name,
                                 const PagePainter& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(document_name);
  QPrintPreviewDialog preview(&printer, owner);
  preview.setWindowTitle(QStringLiteral("Предварительный просмотр: ") + document_name);
  // The preview paints the page for each view, and the print once more onto the printer: the
  // last painting, when the preview is accepted, is the one on paper.
  bool painted = false;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* device) { painted = PaintPage(*device, paint); });
  if (preview.exec() != QDialog::Accepted) return Desktop::Printed::Cancelled;
  return painted ? Desktop::Printed::Yes : Desktop::Printed::Failed;
}

}  // namespace kit
