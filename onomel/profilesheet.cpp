#include "profilesheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <algorithm>

#include "kit/classicpalette.h"
#include "kit/fonts.h"
#include "widgets/profilebars.h"

namespace {

constexpr qreal kMargin = 56;  // as Kvadrel's page
constexpr QColor kGrid(0x80, 0x80, 0x80);

QFont TitleFont() { return kit::PixelFont("Times New Roman", 26, true, true); }
QFont NamesFont() { return kit::PixelFont("Times New Roman", 22, true, true); }
QFont SummaryFont() { return kit::PixelFont("MS Sans Serif", 15); }
QFont NoteFont() { return kit::PixelFont("MS Sans Serif", 14, false, true); }

// The height of a text wrapped within `width`.
qreal TextHeight(const QString& text, const QFont& font, qreal width) {
  return QFontMetricsF(font)
      .boundingRect(QRectF(0, 0, width, 10000), Qt::AlignLeft | Qt::TextWordWrap, text)
      .height();
}

// The width of the names on one line in font, each after its mark, a gap between them.
qreal NamesWidth(const QFont& font, const QStringList& names) {
  const QFontMetricsF metrics(font);
  const QString gap = QStringLiteral("\u2003\u2003");
  const qreal mark_space = metrics.capHeight() / 2 + metrics.horizontalAdvance(QChar(u' '));
  qreal width = 0;
  for (int i = 0; i < names.size(); ++i) {
    width += mark_space + metrics.horizontalAdvance(names[i]) +
             (i > 0 ? metrics.horizontalAdvance(gap) : 0);
  }
  return width;
}

// The names, centred on one line, each after a mark in its colour: a bar as tall as a capital,
// drawn, not a character, which a font might lack. Names too long for the line are drawn
// smaller.
void PaintNames(QPainter& painter, const QRectF& line, const QStringList& names,
                QList<QColor> colours) {
  QFont font = NamesFont();
  while (NamesWidth(font, names) > line.width() && font.pixelSize() > 8) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  const QFontMetricsF metrics(font);
  if (colours.isEmpty()) {
    colours = {ProfileBarDelegate::FirstColour(), ProfileBarDelegate::SecondColour()};
  }
  const qreal mark_width = metrics.capHeight() / 2;
  const qreal mark_space = mark_width + metrics.horizontalAdvance(QChar(u' '));
  const QString gap = QStringLiteral("\u2003\u2003");
  const qreal width = NamesWidth(font, names);
  qreal x = line.left() + (line.width() - width) / 2;
  const qreal baseline = line.top() + metrics.ascent();
  painter.setFont(font);
  for (int i = 0; i < names.size(); ++i) {
    if (i > 0) x += metrics.horizontalAdvance(gap);
    painter.fillRect(QRectF(x, baseline - metrics.capHeight(), mark_width, metrics.capHeight()),
                     colours[std::min<qsizetype>(i, colours.size() - 1)]);
    x += mark_space;
    painter.setPen(kit::kNavy);
    painter.drawText(QPointF(x, baseline), names[i]);
    x += metrics.horizontalAdvance(names[i]);
  }
}

// The table at its size in the window, from its top left corner: the header, then every row as
// the delegate paints it unselected, in the classic colours, inside a grid.
void PaintTable(QPainter& painter, const QTableWidget& table, qreal header_height) {
  const int columns = table.columnCount();
  const QPalette palette = kit::ClassicPalette();
  QFont header_font = table.font();
  header_font.setBold(true);
  qreal width = 0;
  for (int column = 0; column < columns; ++column) width += table.columnWidth(column);
  qreal x = 0;
  for (int column = 0; column < columns; ++column) {
    const QRectF cell(x, 0, table.columnWidth(column), header_height);
    painter.fillRect(cell, kit::kSilver);
    painter.setFont(header_font);
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignCenter, table.horizontalHeaderItem(column)->text());
    x += cell.width();
  }
  const QAbstractItemDelegate& delegate = *table.itemDelegate();
  qreal y = header_height;
  for (int row = 0; row < table.rowCount(); ++row) {
    x = 0;
    for (int column = 0; column < columns; ++column) {
      QStyleOptionViewItem option;
      option.rect =
          QRect(qRound(x), qRound(y), table.columnWidth(column) - 1, table.rowHeight(row) - 1);
      option.font = table.font();
      option.palette = palette;
      option.state = QStyle::State_Enabled;
      delegate.paint(&painter, option, table.model()->index(row, column));
      x += table.columnWidth(column);
    }
    y += table.rowHeight(row);
  }
  // The grid takes the last pixel of each cell, as in the window, and frames the table.
  painter.setPen(QPen(kGrid, 0));
  painter.drawLine(QPointF(0, 0), QPointF(0, y - 1));
  x = 0;
  for (int column = 0; column < columns; ++column) {
    x += table.columnWidth(column);
    painter.drawLine(QPointF(x - 1, 0), QPointF(x - 1, y - 1));
  }
  painter.drawLine(QPointF(0, 0), QPointF(width - 1, 0));
  qreal line = header_height;
  for (int row = 0; row < table.rowCount(); ++row) {
    painter.drawLine(QPointF(0, line - 1), QPointF(width - 1, line - 1));
    line += table.rowHeight(row);
  }
  painter.drawLine(QPointF(0, y - 1), QPointF(width - 1, y - 1));
}

}  // namespace

void PaintProfileSheet(QPainter& painter, const QRectF& page, const ProfileSheet& sheet) {
  const QTableWidget& table = *sheet.table;
  const qreal width = page.width() - 2 * kMargin;
  const QStringList paragraphs = sheet.summary.split(QLatin1Char('\n'));

  // Above and below the table, at their own sizes; the table takes the page's width, or less
  // where the page is too short for it.
  const qreal title_height = QFontMetricsF(TitleFont()).height() + 4;
  const qreal names_height = QFontMetricsF(NamesFont()).height() + 18;
  qreal text_height = 18;
  for (const QString& paragraph : paragraphs) {
    text_height += TextHeight(paragraph, SummaryFont(), width) + 6;
  }
  text_height += 8 + TextHeight(sheet.note, NoteFont(), width);
  const qreal header_height = QFontMetricsF(table.font()).height() + 6;
  qreal table_width = 0;
  for (int column = 0; column < table.columnCount(); ++column) {
    table_width += table.columnWidth(column);
  }
  qreal table_height = header_height;
  for (int row = 0; row < table.rowCount(); ++row) table_height += table.rowHeight(row);
  const qreal room = page.height() - 2 * kMargin - title_height - names_height - text_height;
  const qreal scale = std::min(width / table_width, room / table_height);

  qreal y = page.top() + kMargin;
  painter.save();
  painter.setFont(TitleFont());
  painter.setPen(kit::kNavy);
  painter.drawText(QRectF(page.left() + kMargin, y, width, title_height),
                   Qt::AlignHCenter | Qt::AlignTop, sheet.title);
  y += title_height;
  PaintNames(painter, QRectF(page.left() + kMargin, y, width, names_height), sheet.names,
             sheet.colours);
  y += names_height;

  painter.save();
  painter.translate(page.left() + (page.width() - table_width * scale) / 2, y);
  painter.scale(scale, scale);
  PaintTable(painter, table, header_height);
  painter.restore();
  y += table_height * scale + 18;

  painter.setPen(Qt::black);
  for (const QString& paragraph : paragraphs) {
    const qreal height = TextHeight(paragraph, SummaryFont(), width);
    painter.setFont(SummaryFont());
    painter.drawText(QRectF(page.left() + kMargin, y, width, height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraph);
    y += height + 6;
  }
  y += 8;
  painter.setFont(NoteFont());
  painter.drawText(QRectF(page.left() + kMargin, y, width, page.bottom() - y),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sheet.note);
  painter.restore();
}
