#include "kit/pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class PicturesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(directory.isValid()); }

  QString Path(const char* name) const { return directory.filePath(QString::fromLatin1(name)); }

  // A small picture with a pixel of each colour that matters, so that a mix-up shows.
  static QImage Sample() {
    QImage image(3, 2, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::white, Qt::black, Qt::yellow};
    for (int i = 0; i < 6; ++i) image.setPixelColor(i % 3, i / 3, colours[i]);
    return image;
  }

  QTemporaryDir directory;
};

TEST_F(PicturesTest, APngPictureIsReadPixelForPixel) {
  ASSERT_TRUE(Sample().save(Path("sample.png"), "PNG"));
  const QPixmap picture = kit::LoadPngPicture(Path("sample.png"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32), Sample());
}

// Only the PNG reader is asked: a picture of another format gives nothing, even named .png, and
// so do a missing file and a damaged one.
TEST_F(PicturesTest, AnythingButAPngGivesANullPicture) {
  ASSERT_TRUE(Sample().save(Path("bitmap.png"), "BMP"));
  ASSERT_TRUE(Sample().save(Path("sample.png"), "PNG"));
  QFile whole(Path("sample.png"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  QFile damaged(Path("damaged.png"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(bytes.left(bytes.size() / 2));
  damaged.close();
  for (const char* name : {"bitmap.png", "missing.png", "damaged.png"}) {
    EXPECT_TRUE(kit::LoadPngPicture(Path(name)).isNull()) << name;
  }
}

}  // namespace
