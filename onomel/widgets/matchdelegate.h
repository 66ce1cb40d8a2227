// MatchDelegate, the rows of the search's results: a result's text on one line, its matched words
// (kMatchesRole) in bold, drawn as the item view's style draws a row and measured as drawn, so
// that a row's width holds its whole text; below it, where a result has one, a line of detail
// (kDetailRole), indented and wrapped at word breaks to the width of the view, so that the row
// grows as high as the detail needs.
#pragma once

#include <QHash>
#include <QPair>
#include <QStyledItemDelegate>

class MatchDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The matched words of a result's text, set off in bold: a list of QPoint(start, length).
  static constexpr int kMatchesRole = Qt::UserRole + 2;
  // The detail under a result's text: a string, or none.
  static constexpr int kDetailRole = Qt::UserRole + 3;
  // How far the detail stands in from the text, in pixels.
  static constexpr int kDetailIndent = 16;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The heights of details laid out, by the detail and the width of the rows: a list asks for
  // every row's size on each layout, and a search refills it with the same rows again and again.
  mutable QHash<QPair<QString, int>, int> detail_heights_;
};
