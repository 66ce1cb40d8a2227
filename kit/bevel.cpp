/*
 * Draws a bevel as nested one-pixel frames, each a pixel further in than the last, and hands back
 * the rectangle left inside them.
 */
#include "bevel.h"

#include <QPainter>
#include <QPalette>

namespace kit {

QRect DrawBevel(QPainter& painter, QRect rect, Bevel bevel, int width, const QPalette& palette) {
  if (bevel == Bevel::None) return rect;
  const QColor top_left = palette.color(bevel == Bevel::Raised ? QPalette::Light : QPalette::Dark);
  const QColor bottom_right =
      palette.color(bevel == Bevel::Raised ? QPalette::Dark : QPalette::Light);
  for (int i = 0; i < width; ++i) {
    painter.setPen(top_left);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, so the bottom left and top right corner pixels, which both pairs of lines
    // cover, end in this colour.
    painter.setPen(bottom_right);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    // With a width of 2, a 10 by 10 rectangle comes back as 6 by 6.
    rect.adjust(1, 1, -1, -1);
  }
  return rect;
}

}  // namespace kit
