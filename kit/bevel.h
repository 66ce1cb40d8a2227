// The bevels of the classic look: one-pixel lines, light at the top and left and dark at the
// bottom and right for a raised bevel, the other way round for a lowered one.
#pragma once

#include <QRect>

class QPainter;
class QPalette;

namespace kit {

enum class Bevel { None, Raised, Lowered };

// Draws a bevel `width` pixels wide inside `rect` in the palette's Light and Dark colours and
// returns the rectangle inside it; nothing for Bevel::None.
QRect DrawBevel(QPainter& painter, QRect rect, Bevel bevel, int width, const QPalette& palette);

}  // namespace kit
