#include "kit/pictures.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class PicturesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(directory.isValid()); }

  QString Path(const char* name) const { return directory.filePath(QString::fromLatin1(name)); }

  // A small picture with a pixel of each colour that matters, so that a mix-up shows, and one
  // see-through and one half see-through pixel, as the icons have at their edges.
  static QImage Sample() {
    QImage image(4, 2, QImage::Format_ARGB32);
    const QColor colours[] = {Qt::red,   Qt::green, Qt::blue,   Qt::transparent,
                              Qt::white, Qt::black, Qt::yellow, QColor(0, 0, 0x80, 0x80)};
    for (int i = 0; i < 8; ++i) image.setPixelColor(i % 4, i / 4, colours[i]);
    return image;
  }

  // Writes a picture as the programs' pictures are stored: a BMP with a version 4 header and an
  // alpha channel (Qt itself writes BMP without alpha).
  void SaveWithAlpha(const QImage& image, const QString& path) const {
    const int pixels_offset = 14 + 108;
    const quint32 pixels_size = 4 * image.width() * image.height();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(pixels_offset + pixels_size) << quint32(0) << quint32(pixels_offset);
    out << quint32(108) << qint32(image.width()) << qint32(image.height()) << quint16(1)
        << quint16(32) << quint32(3) << pixels_size << qint32(2835) << qint32(2835) << quint32(0)
        << quint32(0);
    out << quint32(0x00ff0000) << quint32(0x0000ff00) << quint32(0x000000ff) << quint32(0xff000000);
    out << quint32(0x73524742);                         // sRGB
    for (int i = 0; i < 9 + 3; ++i) out << quint32(0);  // no end points, no gamma
    for (int y = image.height() - 1; y >= 0; --y) {     // bottom row first
      for (int x = 0; x < image.width(); ++x) out << quint32(image.pixel(x, y));
    }
  }

  QTemporaryDir directory;
};

// Pixel for pixel as the same picture from a PNG file shows, its half see-through edge included.
TEST_F(PicturesTest, ABmpPictureShowsAsThePngOfItDid) {
  SaveWithAlpha(Sample(), Path("sample.bmp"));
  ASSERT_TRUE(Sample().save(Path("sample.png"), "PNG"));
  const QPixmap picture = kit::LoadBmpPicture(Path("sample.bmp"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.toImage(), QPixmap(Path("sample.png")).toImage());
  EXPECT_EQ(picture.toImage().pixelColor(3, 0).alpha(), 0);
  EXPECT_EQ(picture.toImage().pixelColor(3, 1).alpha(), 0x80);
}

// Only the BMP reader is asked: a picture of another format gives nothing, even named .bmp, and
// so do a missing file and a damaged one.
TEST_F(PicturesTest, AnythingButABmpGivesANullPicture) {
  ASSERT_TRUE(Sample().save(Path("png.bmp"), "PNG"));
  ASSERT_TRUE(Sample().save(Path("sample.bmp"), "BMP"));
  QFile whole(Path("sample.bmp"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  QFile damaged(Path("damaged.bmp"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(bytes.left(bytes.size() / 2));
  damaged.close();
  // The same cut short in a picture of 32 bits a pixel, as the icons are.
  SaveWithAlpha(Sample(), Path("alpha.bmp"));
  QFile alpha(Path("alpha.bmp"));
  ASSERT_TRUE(alpha.open(QIODevice::ReadOnly));
  QFile short_alpha(Path("short-alpha.bmp"));
  ASSERT_TRUE(short_alpha.open(QIODevice::WriteOnly));
  const QByteArray alpha_bytes = alpha.readAll();
  short_alpha.write(alpha_bytes.left(alpha_bytes.size() / 2));
  short_alpha.close();
  for (const char* name : {"png.bmp", "missing.bmp", "damaged.bmp", "short-alpha.bmp"}) {
    EXPECT_TRUE(kit::LoadBmpPicture(Path(name)).isNull()) << name;
  }
}

}  // namespace
