// The page of the square, as printed and saved, read back as its texts: what it says and where.
#include "squarepage.h"

#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <algorithm>
#include <vector>

#include "core/square.h"
#include "kit/pagesave.h"

namespace {

// A device of A4's size at 96 pixels per inch that keeps, instead of pixels, each text painted on
// it with where it stands (its baseline's left end, in the device's pixels) and its font.
class TextRecorder final : public QPaintDevice {
 public:
  struct Piece {
    QString text;
    QPointF at;
    QFont font;
  };

  TextRecorder() : engine_(this) {}
  ~TextRecorder() override = default;
  TextRecorder(const TextRecorder&) = delete;
  TextRecorder& operator=(const TextRecorder&) = delete;

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Piece>& pieces() const { return pieces_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return qRound(kit::kA4Page.width());
      case PdmHeight:
        return qRound(kit::kA4Page.height());
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return qRound(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  // Takes every transformation itself (all features), so that the painter hands it each text
  // as drawn, with the transformation in force.
  class Engine final : public QPaintEngine {
   public:
    explicit Engine(TextRecorder* recorder) : QPaintEngine(AllFeatures), recorder_(recorder) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
      if (state.state() & DirtyTransform) transform_ = state.transform();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      recorder_->pieces_.push_back({item.text(), transform_.map(at), item.font()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }

   private:
    TextRecorder* recorder_;
    QTransform transform_;
  };

  mutable Engine engine_;
  std::vector<Piece> pieces_;
};

// The page holds all eight lines of the square down to the last, Темперамент, each named in bold
// below the one before, the last still on the page: so for a short page and for the one with the
// longest readings, which is drawn smaller to fit. (The name opens the line's bold title; what
// else the page says above the lines does not matter here.)
TEST(SquarePageTest, HoldsAllEightLinesDownToTheLastWithinThePage) {
  const char* const kLineNames[] = {"Цель",   "Семья",  "Стабильность", "Самооценка",
                                    "Работа", "Талант", "Духовность",   "Темперамент"};
  const struct {
    const char* date;
    int day, month, year;
  } dates[] = {{"15.07.1985", 15, 7, 1985}, {"09.09.0999, the longest", 9, 9, 999}};
  for (const auto& date : dates) {
    SCOPED_TRACE(date.date);
    const kvadrel::SquareResult square = kvadrel::ComputeSquare(date.day, date.month, date.year);
    TextRecorder page;
    ASSERT_TRUE(kit::PaintPage(page, [&square](QPainter& painter, const QRectF& area) {
      PaintSquarePage(painter, area, square);
    }));
    qreal above = 0;  // the baseline of the line named before
    for (const char* name : kLineNames) {
      const auto named = std::find_if(
          page.pieces().begin(), page.pieces().end(), [name](const TextRecorder::Piece& piece) {
            return piece.font.bold() && piece.text.startsWith(QString::fromUtf8(name));
          });
      ASSERT_NE(named, page.pieces().end()) << name << " is not on the page";
      EXPECT_GT(named->at.y(), above) << name << " below the line before";
      above = named->at.y();
    }
    EXPECT_LT(above, kit::kA4Page.height() - 40) << "Темперамент within the page's bottom margin";
    for (const TextRecorder::Piece& piece : page.pieces()) {
      EXPECT_LT(piece.at.y(), kit::kA4Page.height())
          << piece.text.toStdString() << ": off the page";
    }
  }
}

}  // namespace
