// How the profile table paints its rows: the scale's name with the prevailing pole word in bold
// (and in the second name's colour where the second name prevails there), and the score as a bar
// from 1 to 5 with the neutral band shaded and a mark for each name. The items keep their plain
// texts, which a screen reader reads; only the painting differs.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class ProfileBarDelegate final : public QStyledItemDelegate {
 public:
  // Item data of the profile table, beside the plain text.
  enum Role {
    FirstScoreRole = Qt::UserRole,  // int, thousandths; in the score column
    SecondScoreRole,                // int, or none without a comparison
    FirstSideRole,  // int: -1 left pole, 0 neutral, 1 right pole; in the name column
    SecondSideRole,
  };
  static constexpr int kNameColumn = 0;
  static constexpr int kScoreColumn = 1;

  static QColor FirstColour() { return QColor(0xFF, 0x00, 0x00); }   // the perception tab's mark
  static QColor SecondColour() { return QColor(0x00, 0x00, 0xFF); }  // the classic blue

  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  void PaintScaleName(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;
  void PaintBar(QPainter* painter, const QStyleOptionViewItem& option,
                const QModelIndex& index) const;
};
