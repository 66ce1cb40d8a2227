#include "pictures.h"

#include <QImageReader>

namespace kit {

QPixmap LoadBmpPicture(const QString& path) {
  QImageReader reader(path, "bmp");
  reader.setAutoDetectImageFormat(false);  // only the named format's reader is asked
  return QPixmap::fromImage(reader.read());
}

}  // namespace kit
