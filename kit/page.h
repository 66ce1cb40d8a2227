// One page that a window paints (a square, a name's profile): its size as the painting sees it,
// and the painting put on any device, so that the printer, a PDF and a PNG picture all get the
// same page.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <functional>

class QImage;
class QPainter;
class QPaintDevice;

namespace kit {

// An A4 page as the painting sees it, in pixels at 96 per inch: fonts given in pixels keep the
// sizes they have on screen.
inline constexpr QSizeF kA4Page(794, 1123);

// Paints the page into `page`, a rectangle of the size kA4Page at the origin.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;

// Paints the page onto a device of any resolution (a printer, a PDF writer, a picture), scaled to
// fill its paintable area with the page's proportions kept. False when the device cannot be
// painted on.
bool PaintPage(QPaintDevice& device, const PagePainter& paint);

// The page as a picture `width` pixels wide on white, in the proportions of A4.
QImage PageImage(int width, const PagePainter& paint);

}  // namespace kit
