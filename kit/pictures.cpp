#include "pictures.h"

#include <QImageReader>

namespace kit {

QPixmap LoadPngPicture(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);  // only the named format's reader is asked
  return QPixmap::fromImage(reader.read());
}

}  // namespace kit
