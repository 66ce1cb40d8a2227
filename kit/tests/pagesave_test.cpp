#include "kit/pagesave.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <tuple>

namespace {

// A page with a navy band across its top tenth and a red square in its bottom right corner, so
// that a page cut short, stretched or shifted shows.
void PaintMarks(QPainter& painter, const QRectF& page) {
  painter.fillRect(QRectF(0, 0, page.width(), page.height() / 10), QColor(0, 0, 0x80));
  painter.fillRect(QRectF(page.width() - 100, page.height() - 100, 100, 100), Qt::red);
}

class PageSaveTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(directory.isValid()); }

  QString Path(const char* name) const { return directory.filePath(QString::fromLatin1(name)); }

  static void ExpectMarks(const QImage& image, const std::string& what) {
    const double scale = image.width() / kit::kA4Page.width();
    auto at = [&](double x, double y) {
      return image.pixelColor(qRound(x * scale), qRound(y * scale));
    };
    EXPECT_EQ(at(400, 50), QColor(0, 0, 0x80)) << what << ": the band";
    EXPECT_EQ(at(400, 200), QColor(Qt::white)) << what << ": below the band";
    EXPECT_EQ(at(794 - 50, 1123 - 50), QColor(Qt::red)) << what << ": the corner";
    EXPECT_EQ(at(794 - 150, 1123 - 50), QColor(Qt::white)) << what << ": beside the corner";
  }

  QTemporaryDir directory;
};

// A PNG is 150 pixels per inch of A4 with the whole page on it; the ending is read in any case.
TEST_F(PageSaveTest, APngHoldsTheWholePageAt150PerInch) {
  for (const char* name : {"page.png", "PAGE.PNG"}) {
    ASSERT_TRUE(kit::SavePage(Path(name), PaintMarks)) << name;
    QImage image;
    ASSERT_TRUE(image.load(Path(name), "PNG")) << name;
    EXPECT_EQ(image.size(), QSize(1240, 1754)) << name;
    ExpectMarks(image, name);
  }
}

// A PDF is one A4 page (595 × 842 points) that holds what was painted.
TEST_F(PageSaveTest, APdfIsOneA4Page) {
  for (const char* name : {"page.pdf", "Page.Pdf"}) {
    ASSERT_TRUE(kit::SavePage(Path(name), PaintMarks)) << name;
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << name;
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << name;
    const QRegularExpression media(QStringLiteral("/MediaBox \\[0 0 (\\d+)[.\\d]* (\\d+)"));
    const QRegularExpressionMatch box = media.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch()) << name;
    EXPECT_EQ(box.captured(1), "595") << name;
    EXPECT_EQ(box.captured(2), "842") << name;
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              1)
        << name;
  }
}

TEST_F(PageSaveTest, AnotherEndingOrAPlaceThatCannotBeWrittenSavesNothing) {
  for (const QString& path : {Path("page.jpg"), Path("page"), Path("pdf"), Path("png.txt"),
                              Path("missing/page.pdf"), Path("missing/page.png")}) {
    EXPECT_FALSE(kit::SavePage(path, PaintMarks)) << path.toStdString();
    EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
  }
}

TEST(WithPageSuffix, KeepsAKnownEndingAndOtherwiseAddsThatOfTheKindPicked) {
  const QString pdf = QStringLiteral("PDF (*.pdf)"), png = QStringLiteral("PNG (*.png)");
  const std::tuple<const char*, QString, const char*> cases[] = {
      {"/tmp/a.pdf", png, "/tmp/a.pdf"},
      {"/tmp/a.PNG", pdf, "/tmp/a.PNG"},
      {"/tmp/a", png, "/tmp/a.png"},
      {"/tmp/a", pdf, "/tmp/a.pdf"},
      {"/tmp/a.txt", png, "/tmp/a.txt.png"},
      {"/tmp/a", QString(), "/tmp/a.pdf"},
      {"/tmp/квадрат 01.01.2000", pdf, "/tmp/квадрат 01.01.2000.pdf"}};
  for (const auto& [path, filter, expected] : cases) {
    EXPECT_EQ(kit::WithPageSuffix(QString::fromUtf8(path), filter), QString::fromUtf8(expected))
        << path;
  }
}

// A device of other proportions gets the whole page, undistorted, at its top left.
TEST_F(PageSaveTest, APageKeepsItsProportionsOnAnyDevice) {
  ExpectMarks(kit::PageImage(397, PaintMarks), "half size");
  QImage wide(2000, 1123, QImage::Format_RGB32);
  wide.fill(Qt::white);
  ASSERT_TRUE(kit::PaintPage(wide, PaintMarks));
  ExpectMarks(wide.copy(0, 0, 794, 1123), "a wide device");
  EXPECT_EQ(wide.pixelColor(1500, 50), QColor(Qt::white)) << "nothing right of the page";
}

}  // namespace
