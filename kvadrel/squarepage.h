// The square of a date as it leaves the program: one A4 page (printed, saved as PDF or PNG) and
// one plain text (copied). Both hold the date, the grid, the readings of the cells as the reading
// pane shows them and the eight lines of the square.
#pragma once

#include <QString>

#include "core/lines.h"
#include "core/square.h"

class QPainter;
class QRectF;

// Paints the page of a valid square into `page` (kit::kA4Page at the origin).
void PaintSquarePage(QPainter& painter, const QRectF& page, const kvadrel::SquareResult& square);

// The same as plain text, one item a line.
QString SquareText(const kvadrel::SquareResult& square);

// "15.07.1985": the date of a square.
QString SquareDate(const kvadrel::SquareResult& square);

// "Цель (строка 1-4-7)": a line named with where it lies in the grid.
QString LineTitle(const kvadrel::SquareLine& line);

// "111 4 777": the contents of a line's three cells, a dash for an empty one.
QString LineCells(const kvadrel::SquareResult& square, const kvadrel::SquareLine& line);
