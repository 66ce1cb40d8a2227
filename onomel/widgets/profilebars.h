// How the profile table paints its rows: the scale's name with the prevailing pole word in bold
// and a mark before the pole word where each name prevails (red for the first name, blue for the
// second, as on the bars), the score as a bar from 1 to 5 with the neutral band shaded, a mark for
// each name and the scores written beside it, and the verdict. The table of a whole name marks
// the whole name as the first name, and each of its words below the axis in a colour of its own,
// their scores beside the whole name's. The items keep their plain texts, which a screen reader
// reads; only the painting differs.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <vector>

class ProfileBarDelegate final : public QStyledItemDelegate {
 public:
  // Item data of the profile table, beside the plain text.
  enum Role {
    FirstScoreRole = Qt::UserRole,  // int, thousandths; in the score column
    SecondScoreRole,                // int, or none without a comparison
    ShownScoreRole,                 // QString written beside the bar: "1.684" or "1.684 / 2.300"
    FirstSideRole,  // int: -1 left pole, 0 neutral, 1 right pole; in the name column
    SecondSideRole,
    WordScoresRole,  // QVariantList of int: a whole name's words, in their order; in the score
                     // column
  };
  static constexpr int kNameColumn = 0;
  static constexpr int kScoreColumn = 1;
  static constexpr int kVerdictColumn = 2;
  // The space between a cell's edge and what is drawn in it.
  static constexpr int kMargin = 4;

  static QColor FirstColour() { return QColor(0xFF, 0x00, 0x00); }   // the perception tab's mark
  static QColor SecondColour() { return QColor(0x00, 0x00, 0xFF); }  // the classic blue
  // The colour of a whole name's word (0: the first name), from the classic colours: blue, green,
  // purple, and teal for a fourth.
  static QColor WordColour(int word);

  // A text as it is drawn in a cell: in box, left-aligned and centred vertically.
  struct DrawnText {
    QRect box;
    QFont font;
    QColor colour;
    QString text;
  };
  // Every text drawn in the cell, where it is drawn.
  std::vector<DrawnText> Texts(const QStyleOptionViewItem& option, const QModelIndex& index) const;

  // The width a scale's name ("Хороший - Плохой") takes in a cell, with both pole words bold.
  static int ScaleNameWidth(const QFont& font, const QString& name);

  // words: 0 for the profile, which writes one or two scores beside the bar ("1.684 / 2.300");
  // for a whole name, the most words it writes beside the whole name's score ("2.345 (1.684,
  // 2.106, 3.000)").
  explicit ProfileBarDelegate(QObject* parent = nullptr, int words = 0)
      : QStyledItemDelegate(parent), words_(words) {}
  int Words() const { return words_; }
  // The scores as they are written beside the bar: the first, then the others.
  QString ScoresText(const QStringList& scores) const;
  // The width of the scores beside the bar, as many as they can be.
  int ScoreTextWidth(const QFont& font) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  struct Mark {
    QRect box;
    QColor colour;
  };
  // The scale's name in its three parts, with the marks before the pole words.
  void LayOutScaleName(const QStyleOptionViewItem& option, const QModelIndex& index,
                       std::vector<DrawnText>* texts, std::vector<Mark>* marks) const;
  void PaintBar(QPainter* painter, const QStyleOptionViewItem& option,
                const QModelIndex& index) const;
  QRect BarArea(const QStyleOptionViewItem& option) const;

  int words_;
};
