// The programs' own pictures, BMP files in their resources: Qt reads BMP itself, where a PNG
// picture at start-up would bring in libpng and zlib, a fifth of a megabyte of code.
#pragma once

#include <QtGlobal>

#include <QPixmap>
#include <QString>

namespace kit {

// Reads a BMP picture (alpha channel included); a null pixmap when there is none at `path` or it
// is no BMP. A picture of 32 bits a pixel, as the icons are, is taken as it stands; any other
// with Qt's built-in reader, told the format: left to guess it, as a form or QIcon does, Qt first
// loads every image plugin installed to ask it; that costs start-up time and memory for pictures
// whose format is known.
QPixmap LoadBmpPicture(const QString& path);

}  // namespace kit

// Registers the resources NAME.qrc of a program's static GUI library, whose resources are not
// registered by themselves; once, however often the line runs. (Q_INIT_RESOURCE must name them
// in the code, and outside any namespace.)
#define KIT_LOAD_RESOURCES_ONCE(NAME)                              \
  do {                                                             \
    [[maybe_unused]] static const bool kit_resources_loaded = [] { \
      Q_INIT_RESOURCE(NAME);                                       \
      return true;                                                 \
    }();                                                           \
  } while (false)
