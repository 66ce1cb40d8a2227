#include "printdialog.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kit {

Desktop::Printed PreviewAndPrint(QWidget* owner, const QString& document_name,
                                 const PagePainter& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(document_name);
  QPrintPreviewDialog preview(&printer, owner);
  preview.setWindowTitle(QStringLiteral("Предварительный просмотр: ") + document_name);
  // Tall enough to read the page: most of the screen's height, and wide enough for the page and
  // every button of the tool bar.
  if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    const int width = std::max(preview.sizeHint().width(), room.height() * 3 / 4);
    preview.resize(std::min(room.width(), width), room.height() * 9 / 10);
  }
  // The preview paints the page for each view, and the print once more onto the printer: the
  // last painting, when the preview is accepted, is the one on paper.
  bool painted = false;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* device) { painted = PaintPage(*device, paint); });
  if (preview.exec() != QDialog::Accepted) return Desktop::Printed::Cancelled;
  return painted ? Desktop::Printed::Yes : Desktop::Printed::Failed;
}

}  // namespace kit
