// The programs' own pictures, PNG files in their resources.
#pragma once

#include <QPixmap>
#include <QString>

namespace kit {

// Reads a PNG picture with Qt's built-in reader; a null pixmap when there is none at `path` or it
// is no PNG. Left to guess the format, as a form or QIcon does, Qt first loads every image plugin
// installed to ask it; that costs start-up time and memory for pictures whose format is known.
QPixmap LoadPngPicture(const QString& path);

}  // namespace kit
