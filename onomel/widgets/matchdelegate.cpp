#include "matchdelegate.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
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

// The width the rows of view have for their text: the viewport's, less the room of a vertical
// scroll bar that is not shown yet (it may come with taller rows).
int RowWidth(const QWidget* view) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(view);
  if (area == nullptr) return view->width();
  int width = area->viewport()->width();
  if (!area->verticalScrollBar()->isVisible()) {
    width -= view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  }
  return width;
}

// The detail, laid out in lines of the width the row leaves it after its indent, wrapped at
// word breaks (inside a word only when it is longer than a line); returns its height.
int LayOutDetail(QTextLayout& layout, const QWidget* view) {
  const int width =
      std::max(1, RowWidth(view) - MatchDelegate::kDetailIndent - 2 * TextMargin(view));
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(wrap);
  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(height));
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

  // The text in the row's first line, as high as a row without a detail; the detail below it.
  const QString detail = index.data(kDetailRole).toString();
  QStyleOptionViewItem first_line = item;
  if (!detail.isEmpty()) {
    first_line.rect.setHeight(QStyledItemDelegate::sizeHint(option, index).height());
  }
  const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &first_line, view);
  QTextLayout layout(text, item.font);
  const QTextLine line = LayOutOneLine(layout, index);
  const bool selected = item.state & QStyle::State_Selected;
  painter->save();
  painter->setPen(
      item.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
  const int left = room.left() + TextMargin(view);
  layout.draw(painter, QPointF(left, room.top() + (room.height() - line.height()) / 2));
  if (!detail.isEmpty()) {
    QTextLayout detail_layout(detail, item.font);
    LayOutDetail(detail_layout, view);
    detail_layout.draw(painter, QPointF(left + kDetailIndent, first_line.rect.bottom() + 1));
  }
  painter->restore();
}

QSize MatchDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  QTextLayout layout(index.data().toString(), option.font);
  const QTextLine line = LayOutOneLine(layout, index);
  const int width =
      static_cast<int>(std::ceil(line.naturalTextWidth())) + 2 * TextMargin(option.widget) + 1;
  size.setWidth(std::max(size.width(), width));
  const QString detail = index.data(kDetailRole).toString();
  if (!detail.isEmpty()) {
    const QPair<QString, int> key(detail, RowWidth(option.widget));
    auto height = detail_heights_.constFind(key);
    if (height == detail_heights_.cend()) {
      if (detail_heights_.size() > 10000) detail_heights_.clear();  // a few searches' worth
      QTextLayout detail_layout(detail, option.font);
      height = detail_heights_.insert(key, LayOutDetail(detail_layout, option.widget));
    }
    size.setHeight(size.height() + *height);
  }
  return size;
}
