#include "shadowlabel.h"

#include <QPainter>

namespace {
constexpr QPoint kShadowOffset(2, 2);
constexpr QColor kShadowColor(128, 128, 128);
}  // namespace

ShadowLabel::ShadowLabel(QWidget* parent) : kit::LinkLabel(parent) {}

void ShadowLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  const QRect area = contentsRect();
  const int flags = static_cast<int>(alignment());
  painter.setPen(kShadowColor);
  painter.drawText(area.translated(kShadowOffset), flags, text());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(area, flags, text());
  drawFocusFrame(painter);
}
