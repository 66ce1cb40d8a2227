#include "widgets/profilebars.h"

#include <QApplication>
#include <QPainter>

#include "core/perception/score.h"

namespace {

// The bar runs from 1 (left edge) to 5 (right edge) of its area; scores are thousandths.
int BarX(const QRect& bar, int score) {
  return bar.left() + (score - 1000) * (bar.width() - 1) / 4000;
}

}  // namespace

void ProfileBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  background.text.clear();
  const QWidget* view = option.widget;
  QStyle* style = view ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

  if (index.column() == kNameColumn) PaintScaleName(painter, option, index);
  if (index.column() == kScoreColumn) PaintBar(painter, option, index);
  if (index.column() != kNameColumn && index.column() != kScoreColumn) {
    QStyledItemDelegate::paint(painter, option, index);
  }
}

void ProfileBarDelegate::PaintScaleName(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  const QString name = index.data(Qt::DisplayRole).toString();
  const qsizetype hyphen = name.indexOf(QLatin1String(" - "));
  const QString words[] = {name.left(hyphen), QStringLiteral(" - "), name.mid(hyphen + 3)};
  const int first_side = index.data(FirstSideRole).toInt();
  const QVariant second_side = index.data(SecondSideRole);
  const bool selected = option.state & QStyle::State_Selected;

  painter->save();
  int x = option.rect.left() + 4;
  for (int part = 0; part < 3; ++part) {
    const int side = part == 0 ? -1 : part == 2 ? 1 : 0;
    QFont font = option.font;
    font.setBold(side != 0 && side == first_side);
    QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (side != 0 && second_side.isValid() && second_side.toInt() == side && !selected) {
      colour = SecondColour();
      font.setUnderline(true);
    }
    painter->setFont(font);
    painter->setPen(colour);
    const QFontMetrics metrics(font);
    painter->drawText(QRect(x, option.rect.top(), option.rect.right() - x, option.rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, words[part]);
    x += metrics.horizontalAdvance(words[part]);
  }
  painter->restore();
}

void ProfileBarDelegate::PaintBar(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const QRect bar = option.rect.adjusted(6, 3, -6, -3);
  painter->save();
  // the neutral band, and the axis with a tick at every whole point
  painter->fillRect(QRect(QPoint(BarX(bar, onomel::kNeutralLow), bar.top()),
                          QPoint(BarX(bar, onomel::kNeutralHigh), bar.bottom())),
                    QColor(0xC0, 0xC0, 0xC0));
  painter->setPen(Qt::black);
  const int axis = bar.center().y();
  painter->drawLine(bar.left(), axis, bar.right(), axis);
  for (int point = 1000; point <= 5000; point += 1000) {
    painter->drawLine(BarX(bar, point), axis - 3, BarX(bar, point), axis + 3);
  }
  const auto mark = [&](const QVariant& score, const QColor& colour) {
    if (!score.isValid()) return;
    painter->fillRect(QRect(BarX(bar, score.toInt()) - 1, bar.top(), 3, bar.height()), colour);
  };
  mark(index.data(SecondScoreRole), SecondColour());
  mark(index.data(FirstScoreRole), FirstColour());
  painter->restore();
}
