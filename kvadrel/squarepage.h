// The square of a date on paper: one A4 page (printed, saved as PDF or PNG) with the date and how
// it was counted, the grid, the readings of the cells as the reading pane shows them and the
// eight lines of the square, in the texts of core/squaretext.h.
#pragma once

#include <QString>

#include "core/square.h"

class QPainter;
class QRectF;

// Paints the page of a valid square into `page` (kit::kA4Page at the origin).
void PaintSquarePage(QPainter& painter, const QRectF& page, const kvadrel::SquareResult& square);
