// An A4 page (kit::kA4Page, 96 dots an inch) that keeps the pieces of text painted on it instead
// of pixels: each piece's text, where its baseline starts on the page, how wide it is drawn there
// and its font; for tests that read what a page says and where.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <vector>

#include "kit/page.h"

namespace kit::testing {

class TextRecorder final : public QPaintDevice {
 public:
  struct Piece {
    QString text;
    QPointF at;   // the start of its baseline, on the page
    qreal width;  // drawn, on the page
    QFont font;
  };

  TextRecorder() : engine_(this) {}
  ~TextRecorder() override = default;
  TextRecorder(const TextRecorder&) = delete;
  TextRecorder& operator=(const TextRecorder&) = delete;

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Piece>& pieces() const { return pieces_; }
  // All the text, a piece a line, with no-break blanks read as blanks.
  QString text() const {
    QStringList all;
    for (const Piece& piece : pieces_) all.append(piece.text);
    return all.join(u'\n').replace(QChar::Nbsp, u' ');
  }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return qRound(kA4Page.width());
      case PdmHeight:
        return qRound(kA4Page.height());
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
      recorder_->pieces_.push_back(
          {item.text(), transform_.map(at), item.width() * transform_.m11(), item.font()});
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

}  // namespace kit::testing
