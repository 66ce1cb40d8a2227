// Draws the items of a list view as usual, each of one fixed height: the name lists' items are 22
// pixels high, the scale list's 18.
#pragma once

#include <QStyledItemDelegate>

class FixedHeightDelegate final : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

  void setHeight(int height) { height_ = height; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};
