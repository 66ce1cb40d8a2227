#include "kit/pagesave.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <tuple>
#include <vector>

#include "kit/testing/fakedesktop.h"

namespace {

using kit::testing::Box;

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
    ASSERT_TRUE(kit::SavePage(Path(name), QStringLiteral("Страница"), PaintMarks)) << name;
    QImage image;
    ASSERT_TRUE(image.load(Path(name), "PNG")) << name;
    EXPECT_EQ(image.size(), QSize(1240, 1754)) << name;
    ExpectMarks(image, name);
  }
}

// A PDF is one A4 page (595 × 842 points) that holds what was painted.
TEST_F(PageSaveTest, APdfIsOneA4Page) {
  for (const char* name : {"page.pdf", "Page.Pdf"}) {
    ASSERT_TRUE(kit::SavePage(Path(name), QStringLiteral("Страница"), PaintMarks)) << name;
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

// The PDF carries the page's title, as a PDF reader shows it: UTF-16 in the document's
// information.
TEST_F(PageSaveTest, APdfIsTitled) {
  ASSERT_TRUE(
      kit::SavePage(Path("page.pdf"), QStringLiteral("Профиль имени: Мария и Анна"), PaintMarks));
  QFile file(Path("page.pdf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  const QString title = QStringLiteral("Профиль имени: Мария и Анна");
  QByteArray utf16("\xFE\xFF", 2);
  for (const QChar letter : title) {
    utf16.append(char(letter.unicode() >> 8)).append(char(letter.unicode() & 0xFF));
  }
  const qsizetype at = pdf.indexOf("/Title");
  ASSERT_GE(at, 0);
  const QByteArray after = pdf.mid(at, 200);
  EXPECT_TRUE(after.contains(utf16) || after.contains(utf16.toHex().toUpper()) ||
              after.contains(utf16.toHex()))
      << after.toStdString();
}

TEST_F(PageSaveTest, AnotherEndingOrAPlaceThatCannotBeWrittenSavesNothing) {
  for (const QString& path : {Path("page.jpg"), Path("page"), Path("pdf"), Path("png.txt"),
                              Path("missing/page.pdf"), Path("missing/page.png")}) {
    EXPECT_FALSE(kit::SavePage(path, QStringLiteral("Страница"), PaintMarks)) << path.toStdString();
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

// Saving where the user chooses: the question offers the name and both kinds; the file gets the
// ending typed (in any case), or else that of the kind picked, and holds the whole page.
TEST_F(PageSaveTest, SavePageAsWritesThePageWhereTheUserChooses) {
  kit::testing::FakeDesktop desktop;
  const struct {
    const char* typed;
    const char* filter;
    const char* written;
    QByteArray starts_with;
  } cases[] = {{"a.pdf", "PNG (*.png)", "a.pdf", "%PDF-"},
               {"b.png", "PDF (*.pdf)", "b.png", "\x89PNG"},
               {"c.PDF", "PNG (*.png)", "c.PDF", "%PDF-"},
               {"d", "PNG (*.png)", "d.png", "\x89PNG"},
               {"e", "PDF (*.pdf)", "e.pdf", "%PDF-"}};
  for (const auto& c : cases) {
    desktop.save_path = Path(c.typed);
    desktop.save_filter = QString::fromLatin1(c.filter);
    kit::SavePageAs(desktop, nullptr, QStringLiteral("Квадрат 15-07-1985"),
                    QStringLiteral("Квадрат 15-07-1985"), PaintMarks, &kit::Desktop::showMessage);
    QFile file(Path(c.written));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.typed;
    EXPECT_TRUE(file.readAll().startsWith(c.starts_with)) << c.typed;
  }
  EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"a.pdf", "b.png", "c.PDF", "d.png", "e.pdf"}));
  QImage picture;
  ASSERT_TRUE(picture.load(Path("d.png"), "PNG"));
  EXPECT_EQ(picture.size(), QSize(1240, 1754));
  ExpectMarks(picture, "d.png");
  EXPECT_EQ(desktop.suggested_names,
            std::vector<QString>(std::size(cases), QStringLiteral("Квадрат 15-07-1985.pdf")));
  EXPECT_EQ(desktop.offered_filters, "PDF (*.pdf);;PNG (*.png)");
  EXPECT_TRUE(desktop.boxes.empty());
}

// A cancelled question paints nothing, writes nothing and tells nothing.
TEST_F(PageSaveTest, SavePageAsDoesNothingWhenCancelled) {
  kit::testing::FakeDesktop desktop;  // answers no path
  bool painted = false;
  kit::SavePageAs(
      desktop, nullptr, QStringLiteral("Агата"), QStringLiteral("Профиль имени: Агата"),
      [&painted](QPainter&, const QRectF&) { painted = true; }, &kit::Desktop::showError);
  EXPECT_EQ(desktop.suggested_names, std::vector<QString>{"Агата.pdf"});
  EXPECT_FALSE(painted);
  EXPECT_TRUE(QDir(directory.path()).isEmpty());
  EXPECT_TRUE(desktop.boxes.empty());
}

// A file that cannot be written is told once, in the box the program asks for, with the path as
// it was to be written, its ending added.
TEST_F(PageSaveTest, SavePageAsTellsAFailureInTheBoxAskedFor) {
  const std::tuple<kit::FailureBox, Box::Kind> boxes[] = {
      {&kit::Desktop::showMessage, Box::Message}, {&kit::Desktop::showError, Box::Error}};
  for (const auto& [failure, kind] : boxes) {
    kit::testing::FakeDesktop desktop;
    desktop.save_path = Path("missing/page");
    desktop.save_filter = QStringLiteral("PNG (*.png)");
    kit::SavePageAs(desktop, nullptr, QStringLiteral("page"), QStringLiteral("Страница"),
                    PaintMarks, failure);
    EXPECT_EQ(desktop.boxes,
              (std::vector<Box>{{kind, "Не удалось сохранить файл " + Path("missing/page.png")}}));
    EXPECT_FALSE(QFile::exists(Path("missing/page.png")));
  }
}

}  // namespace
