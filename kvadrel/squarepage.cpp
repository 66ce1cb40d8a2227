#include "squarepage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include "core/readings.h"
#include "core/squaretext.h"
#include "kit/classicpalette.h"
#include "kit/fonts.h"
#include "widgets/utf8text.h"

namespace {

constexpr QColor kShadow(0x80, 0x80, 0x80);
constexpr QColor kBlue(0x00, 0x00, 0xff);
constexpr qreal kMargin = 56;
constexpr qreal kCellSize = 70;

// Lays out the page from the top down. In a dry run it only measures, so that a page whose texts
// would run past the bottom can be drawn smaller as a whole.
class PageWriter {
 public:
  PageWriter(QPainter& painter, qreal width, bool draw)
      : painter_(painter), width_(width), draw_(draw) {}

  qreal y() const { return y_; }
  void Skip(qreal height) { y_ += height; }

  // Text wrapped within [left, left + width) from `down` below the current line; returns its
  // height.
  qreal Text(const QString& text, const QFont& font, const QColor& colour, qreal left, qreal width,
             int align = Qt::AlignLeft, qreal down = 0) {
    const QRectF area(left, y_ + down, width, 10000);
    const int flags = align | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF used = QFontMetricsF(font).boundingRect(area, flags, text);
    if (draw_) {
      painter_.setFont(font);
      painter_.setPen(colour);
      painter_.drawText(area, flags, text);
    }
    return used.height();
  }
  // A paragraph across the page.
  void Paragraph(const QString& text, const QFont& font, const QColor& colour,
                 int align = Qt::AlignLeft) {
    y_ += Text(text, font, colour, kMargin, width_ - 2 * kMargin, align);
  }

  void Title(const QString& text) {
    const QFont font = kit::PixelFont("Times New Roman", 26, true);
    if (draw_) {  // the window's title: blue over a grey shadow
      const QRectF area(kMargin, y_, width_ - 2 * kMargin, 40);
      painter_.setFont(font);
      painter_.setPen(kShadow);
      painter_.drawText(area.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, text);
      painter_.setPen(kBlue);
      painter_.drawText(area, Qt::AlignHCenter | Qt::AlignTop, text);
    }
    y_ += QFontMetricsF(font).height() + 6;
  }

  // The grid as the window shows it: silver cells with a raised outer and a lowered inner bevel,
  // each cell's digit in teal in its corner and its contents in the middle.
  void Grid(const kvadrel::SquareResult& square) {
    const qreal left = (width_ - 3 * kCellSize) / 2;
    if (draw_) {
      const QPalette palette = kit::ClassicPalette();
      const QFont font = kit::PixelFont("Times New Roman", 21, true);
      painter_.setFont(font);
      for (int cell = 1; cell <= 9; ++cell) {
        const QRectF box(left + kCellSize * ((cell - 1) / 3), y_ + kCellSize * ((cell - 1) % 3),
                         kCellSize, kCellSize);
        painter_.fillRect(box, kit::kSilver);
        Bevel(box, palette.color(QPalette::Light), palette.color(QPalette::Dark));
        Bevel(box.adjusted(1, 1, -1, -1), palette.color(QPalette::Dark),
              palette.color(QPalette::Light));
        painter_.setPen(kit::kTeal);
        painter_.drawText(box.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          QString::number(cell));
        // A cell of many digits is written smaller, so that it stays within its cell.
        const QString digits = FromUtf8(square.Cells[cell]);
        QFont fitted = font;
        const qreal room = kCellSize - 8;
        const qreal wide = QFontMetricsF(font).horizontalAdvance(digits);
        if (wide > room) fitted.setPixelSize(std::max(8, int(font.pixelSize() * room / wide)));
        painter_.setFont(fitted);
        painter_.setPen(Qt::black);
        painter_.drawText(box, Qt::AlignCenter, digits);
        painter_.setFont(font);
      }
    }
    y_ += 3 * kCellSize;
  }

 private:
  // A one-pixel bevel: `top_left` along the top and left, `bottom_right` along the others.
  void Bevel(const QRectF& box, const QColor& top_left, const QColor& bottom_right) {
    const qreal l = box.left(), t = box.top(), r = box.right() - 1, b = box.bottom() - 1;
    painter_.fillRect(QRectF(l, t, box.width(), 1), top_left);
    painter_.fillRect(QRectF(l, t, 1, box.height()), top_left);
    painter_.fillRect(QRectF(l, b, box.width(), 1), bottom_right);
    painter_.fillRect(QRectF(r, t, 1, box.height()), bottom_right);
  }

  QPainter& painter_;
  qreal width_;
  bool draw_;
  qreal y_ = kMargin;
};

// Writes the whole page; returns how far down it reached.
qreal WritePage(PageWriter& page, qreal width, const kvadrel::SquareResult& square) {
  const QFont sans = kit::PixelFont("MS Sans Serif", 14);
  const QFont heading = kit::PixelFont("Times New Roman", 18, true);
  const QFont reading = kit::PixelFont("Times New Roman", 14, false, true);
  const QFont bold_reading = kit::PixelFont("Times New Roman", 14, true);
  const QFont line_reading = kit::PixelFont("Times New Roman", 14);

  const QFont note = kit::PixelFont("MS Sans Serif", 12);

  page.Title(FromUtf8(kvadrel::kSquareTitle));
  page.Paragraph(FromUtf8(kvadrel::BirthDateLine(square)), sans, Qt::black, Qt::AlignHCenter);
  page.Skip(12);
  // How the square was counted, in the room right of the grid: the working numbers and the
  // digits a line each, then the note.
  const qreal beside = (width + 3 * kCellSize) / 2 + 16;
  const QString numbers = FromUtf8(kvadrel::CountingLine(square)).replace("; ", ";\n");
  const qreal counting = page.Text(numbers, note, Qt::black, beside, width - kMargin - beside);
  const qreal counted = counting + 6 +
                        page.Text(FromUtf8(kvadrel::ThirdNumberNote()), note, Qt::black, beside,
                                  width - kMargin - beside, Qt::AlignLeft, counting + 6);
  page.Grid(square);
  page.Skip(std::max<qreal>(0, counted - 3 * kCellSize) + 18);

  page.Paragraph(FromUtf8(kvadrel::kReadingsHeading), heading, Qt::black);
  page.Skip(4);
  const auto readings = kvadrel::ReadingLines(square);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const qreal number = page.Text(QString::number(kvadrel::kReadingCells[i]), bold_reading,
                                   kit::kTeal, kMargin, 20);
    const qreal text = page.Text(FromUtf8(readings[i]), reading, Qt::black, kMargin + 24,
                                 width - 2 * kMargin - 24);
    page.Skip(std::max(number, text) + 3);
  }
  page.Skip(14);

  page.Paragraph(FromUtf8(kvadrel::kLinesHeading), heading, Qt::black);
  page.Skip(4);
  const auto lines = kvadrel::SquareLines(square);
  constexpr qreal kNameWidth = 240;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The strength is kept whole: where cells and strength do not fit one line, the strength
    // goes to the next.
    const QString name = FromUtf8(kvadrel::LineTitle(kvadrel::kLines[i]) + "\n" +
                                  kvadrel::LineCells(square, kvadrel::kLines[i]) + ", ") +
                         FromUtf8(kvadrel::LineStrength(lines[i])).replace(u' ', QChar::Nbsp);
    const qreal left = page.Text(name, bold_reading, Qt::black, kMargin, kNameWidth);
    const qreal right = page.Text(FromUtf8(lines[i].Reading), line_reading, Qt::black,
                                  kMargin + kNameWidth + 8, width - 2 * kMargin - kNameWidth - 8);
    page.Skip(std::max(left, right) + 5);
  }
  return page.y() + kMargin;
}

}  // namespace

void PaintSquarePage(QPainter& painter, const QRectF& page, const kvadrel::SquareResult& square) {
  // The longest readings may not fit at full size: the page is then drawn smaller as a whole,
  // laid out anew for the wider room that leaves.
  qreal scale = 1;
  for (int attempt = 0; attempt < 20; ++attempt) {
    PageWriter dry_run(painter, page.width() / scale, false);
    if (WritePage(dry_run, page.width() / scale, square) * scale <= page.height()) break;
    scale *= 0.95;
  }
  painter.save();
  painter.scale(scale, scale);
  PageWriter writer(painter, page.width() / scale, true);
  WritePage(writer, page.width() / scale, square);
  painter.restore();
}
