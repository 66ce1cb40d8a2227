#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>

namespace kit {
namespace {

// A BMP of 32 bits a pixel with the usual colour masks (blue, green, red, alpha in the bytes of a
// pixel): every icon of the programs. Such pixels are QImage's ARGB32 as they stand, so they are
// taken here as they are, without Qt's image reader, which looks through every image plugin
// installed before it reads any picture (some 150 KiB at start). Null for any other BMP.
QImage ReadArgbBmp(const QByteArray& file) {
  const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
  const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes + at); };
  const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes + at); };
  constexpr int kMasks = 14 + 40;  // the masks follow the first 40 bytes of the header
  if (file.size() < kMasks + 16 || !file.startsWith("BM")) return {};
  const quint32 header = u32(14);
  const auto width = static_cast<qint32>(u32(18));
  const auto height = static_cast<qint32>(u32(22));
  const bool masks_as_usual = u32(kMasks) == 0x00ff0000 && u32(kMasks + 4) == 0x0000ff00 &&
                              u32(kMasks + 8) == 0x000000ff && u32(kMasks + 12) == 0xff000000;
  if (header < 56 || u16(28) != 32 || u32(30) != 3 || !masks_as_usual || width <= 0 ||
      width > 4096 || height == 0 || std::abs(height) > 4096) {
    return {};
  }
  const qint64 rows = std::abs(height);
  const qint64 offset = u32(10);
  const qint64 row_size = 4 * qint64(width);
  if (offset < 14 + header || offset + rows * row_size > file.size()) return {};
  QImage image(width, static_cast<int>(rows), QImage::Format_ARGB32);
  for (qint64 row = 0; row < rows; ++row) {
    const qint64 y = height > 0 ? rows - 1 - row : row;  // a positive height: bottom row first
    for (int x = 0; x < width; ++x) {
      reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)))[x] =
          qFromLittleEndian<quint32>(bytes + offset + row * row_size + 4 * x);
    }
  }
  return image;
}

}  // namespace

QPixmap LoadBmpPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QImage image = ReadArgbBmp(bytes);
  if (image.isNull()) {
    QImageReader reader(&file, "bmp");
    file.seek(0);
    reader.setAutoDetectImageFormat(false);  // only the named format's reader is asked
    image = reader.read();
  }
  return QPixmap::fromImage(image);
}

}  // namespace kit
