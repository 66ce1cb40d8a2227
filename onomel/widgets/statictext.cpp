#include "statictext.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

StaticText::StaticText(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);
}

void StaticText::setCaption(const QString& caption) {
  if (text() == caption) return;
  setText(caption);
  resize(sizeHint().width(), height());  // as wide as its caption, as a classic auto-size text
  UpdateAccessibleName();
}

void StaticText::widenToShowCaption() {
  // Where the letters' ink ends, drawn alone in the label's font: italic letters may reach past
  // their advance, and the last one's bearing may leave room.
  const QFontMetrics metrics(font());
  QImage ink(metrics.horizontalAdvance(text()) + 2 * metrics.height(), metrics.height(),
             QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter painter(&ink);
    painter.setFont(font());
    painter.drawText(QPoint(0, metrics.ascent()), text());
  }
  int ink_end = 0;
  for (int y = 0; y < ink.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = ink_end; x < ink.width(); ++x) {
      if (qAlpha(row[x]) > 127) ink_end = x + 1;
    }
  }
  // The caption is drawn as QLabel draws it: inside the frame and the margin, after the indent a
  // framed label keeps.
  int indent = this->indent();
  if (indent < 0 && frameWidth() > 0) {
    indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  }
  const int needed = 2 * (frameWidth() + margin()) + std::max(indent, 0) + ink_end;
  if (needed > width()) resize(needed, height());
}

void StaticText::setAccessiblePrefix(const QString& prefix) {
  prefix_ = prefix;
  UpdateAccessibleName();
}

void StaticText::UpdateAccessibleName() {
  if (!prefix_.isEmpty()) setAccessibleName(prefix_ + text());
}
