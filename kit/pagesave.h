// One page that a window paints (a square, a name's profile) put on paper or into a file: the
// same painting goes to a printer, an A4 PDF or a PNG picture, so that all three look alike.
// Also the whole save of a page as a window's Save command does it.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

#include "desktop.h"

class QImage;
class QPainter;
class QPaintDevice;
class QWidget;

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

// Saves the page to `path`: an A4 PDF when the name ends in .pdf, a PNG picture 150 pixels per
// inch when it ends in .png (either in any case). False for another ending or when the file
// cannot be written.
bool SavePage(const QString& path, const PagePainter& paint);

// The kinds of file a page is saved as, for a file dialog.
inline constexpr char kPageFilters[] = "PDF (*.pdf);;PNG (*.png)";

// A path chosen in a file dialog with the ending SavePage reads: unchanged when it already ends in
// .pdf or .png, otherwise with the ending of the kind picked in the dialog (`filter`, one of
// kPageFilters), .pdf when that names neither.
QString WithPageSuffix(const QString& path, const QString& filter);

// The box a program tells a failure in: &Desktop::showMessage (Kvadrel's plain box) or
// &Desktop::showError (Onomel's).
using FailureBox = void (Desktop::*)(QWidget* owner, const QString& text);

// Saves the page where the user chooses: asks the desktop for a file, offering suggested_name and
// kPageFilters, gives the path chosen its ending (WithPageSuffix) and saves the page there. A file
// that cannot be written is told in a `failure` box, "Не удалось сохранить файл " and the path;
// a cancelled question does nothing.
void SavePageAs(Desktop& desktop, QWidget* owner, const QString& suggested_name,
                const PagePainter& paint, FailureBox failure);

}  // namespace kit
