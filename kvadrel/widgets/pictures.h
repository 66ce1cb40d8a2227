// The program's own pictures, PNG files in its resources.
#pragma once

#include <QPixmap>
#include <QString>

// Reads a PNG picture with Qt's built-in reader. Left to guess the format, as a form or QIcon
// does, Qt first loads every image plugin installed to ask it; that costs start-up time and
// memory for pictures whose format is known.
QPixmap LoadPngPicture(const QString& path);
