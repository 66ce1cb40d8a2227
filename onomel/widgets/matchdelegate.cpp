#include "matchdelegate.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// The matched words in bold.
QList<QTextLayout::FormatRange> Formats(const QModelIndex& index) {
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QList<QTextLayout::FormatRange> formats;
  for (const QVariant& match : index.data(MatchDelegate::kMatchesRole).toList()) {
    const QPoint range = match.toPoint();
    formats.append({range.x(), range.y(), bold});
  }
  return formats;
}

// The result's text on one line, its matched words in bold, as it is drawn and measured.
QTextLine LayOutOneLine(QTextLayout& layout, const QModelIndex& index) {
  layout.setFormats(Formats(index));
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setNumColumns(static_cast<int>(layout.text().size()));
  layout.endLayout();
  return line;
}

// As Qt's styles leave room beside the text of an item.
int TextMargin(const QWidget* view) {
  return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

}  // namespace

void MatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString text = item.text;
  item.text.clear();  // the style draws the row's background, selection and focus; this the text
  const QWidget* view = item.widget;
  QStyle* const style = view->style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

  const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
  QTextLayout layout(text, item.font);
  const QTextLine line = LayOutOneLine(layout, index);
  const bool selected = item.state & QStyle::State_Selected;
  painter->save();
  painter->setPen(
      item.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
  layout.draw(painter, QPointF(room.left() + TextMargin(view),
                               room.top() + (room.height() - line.height()) / 2));
  painter->restore();
}

QSize MatchDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  QTextLayout layout(index.data().toString(), option.font);
  const QTextLine line = LayOutOneLine(layout, index);
  const int width =
      static_cast<int>(std::ceil(line.naturalTextWidth())) + 2 * TextMargin(option.widget) + 1;
  size.setWidth(std::max(size.width(), width));
  return size;
}
