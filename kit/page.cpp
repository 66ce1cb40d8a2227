/*
 * Runs a page painting on a paint device by mapping the fixed A4 page onto the device's pixels; a
 * picture is sized first and then painted through the same mapping.
 */
#include "page.h"

#include <QImage>
#include <QPainter>

namespace kit {

bool PaintPage(QPaintDevice& device, const PagePainter& paint) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The largest rectangle of A4's proportions in the device, at its top left.
  const QSizeF area(device.width(), device.height());
  const QSizeF fitted = kA4Page.scaled(area, Qt::KeepAspectRatio);
  // The viewport is in device pixels, the window in page units, so the painting needs no scaling
  // of its own.
  painter.setViewport(0, 0, qRound(fitted.width()), qRound(fitted.height()));
  painter.setWindow(0, 0, qRound(kA4Page.width()), qRound(kA4Page.height()));
  paint(painter, QRectF(QPointF(0, 0), kA4Page));
  return painter.end();
}

QImage PageImage(int width, const PagePainter& paint) {
  // 1240 pixels wide gives 1240 * 1123 / 794 = 1753.8, so 1754 high.
  const int height = qRound(width * kA4Page.height() / kA4Page.width());
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  PaintPage(image, paint);
  return image;
}

}  // namespace kit
