#include "widgets/profilebars.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/perception/score.h"

namespace {

// Before each pole word, room for two marks 3 pixels wide, one pixel apart, and a gap.
constexpr int kMarkWidth = 3;
constexpr int kMarkRoom = 2 * kMarkWidth + 1 + 3;

// The bar runs from 1 (left edge) to 5 (right edge) of its area; scores are thousandths.
int BarX(const QRect& bar, int score) {
  return bar.left() + (score - 1000) * (bar.width() - 1) / 4000;
}

struct NameParts {
  QString left;
  QString right;
};
const QString kHyphen = QStringLiteral(" - ");
NameParts PartsOf(const QString& name) {
  const qsizetype hyphen = name.indexOf(kHyphen);
  return {name.left(hyphen), name.mid(hyphen + kHyphen.size())};
}

QFont Bold(QFont font, bool bold) {
  font.setBold(bold);
  return font;
}

}  // namespace

QRect ProfileBarDelegate::BarArea(const QStyleOptionViewItem& option) const {
  return option.rect.adjusted(6, 3, -(6 + ScoreTextWidth(option.font) + 6), -3);
}

QColor ProfileBarDelegate::WordColour(int word) {
  static const QColor kColours[] = {QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x80, 0x00),
                                    QColor(0x80, 0x00, 0x80), QColor(0x00, 0x80, 0x80)};
  return kColours[std::clamp(word, 0, 3)];
}

QString ProfileBarDelegate::ScoresText(const QStringList& scores) const {
  if (words_ == 0 || scores.size() < 2) return scores.join(QStringLiteral(" / "));
  return scores.front() + QStringLiteral(" (") + scores.mid(1).join(QStringLiteral(", ")) +
         QLatin1Char(')');
}

int ProfileBarDelegate::ScaleNameWidth(const QFont& font, const QString& name) {
  const NameParts parts = PartsOf(name);
  const QFontMetrics bold(Bold(font, true));
  return kMargin + kMarkRoom + bold.horizontalAdvance(parts.left) +
         QFontMetrics(font).horizontalAdvance(kHyphen) + kMarkRoom +
         bold.horizontalAdvance(parts.right) + kMargin;
}

int ProfileBarDelegate::ScoreTextWidth(const QFont& font) const {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    const QString number = QString(4, QLatin1Char(digit)).insert(1, QLatin1Char('.'));
    widest = std::max(widest, metrics.horizontalAdvance(
                                  ScoresText(QStringList(1 + std::max(words_, 1), number))));
  }
  return widest;
}

void ProfileBarDelegate::LayOutScaleName(const QStyleOptionViewItem& option,
                                         const QModelIndex& index, std::vector<DrawnText>* texts,
                                         std::vector<Mark>* marks) const {
  const NameParts parts = PartsOf(index.data(Qt::DisplayRole).toString());
  const int first_side = index.data(FirstSideRole).toInt();
  const QVariant second_side = index.data(SecondSideRole);
  const bool selected = option.state & QStyle::State_Selected;
  const QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  const QRect& cell = option.rect;

  int x = cell.left() + kMargin;
  const auto pole = [&](const QString& word, int side) {
    const int mark_top = cell.top() + 3;
    const int mark_height = cell.height() - 6;
    if (side == first_side) {
      marks->push_back({QRect(x, mark_top, kMarkWidth, mark_height), FirstColour()});
    }
    if (second_side.isValid() && second_side.toInt() == side) {
      marks->push_back(
          {QRect(x + kMarkWidth + 1, mark_top, kMarkWidth, mark_height), SecondColour()});
    }
    x += kMarkRoom;
    const QFont font = Bold(option.font, side == first_side);
    const int width = QFontMetrics(font).horizontalAdvance(word);
    texts->push_back({QRect(x, cell.top(), width, cell.height()), font, colour, word});
    x += width;
  };
  pole(parts.left, -1);
  const int hyphen_width = QFontMetrics(option.font).horizontalAdvance(kHyphen);
  texts->push_back(
      {QRect(x, cell.top(), hyphen_width, cell.height()), option.font, colour, kHyphen});
  x += hyphen_width;
  pole(parts.right, 1);
}

std::vector<ProfileBarDelegate::DrawnText> ProfileBarDelegate::Texts(
    const QStyleOptionViewItem& option, const QModelIndex& index) const {
  std::vector<DrawnText> texts;
  const bool selected = option.state & QStyle::State_Selected;
  QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  if (index.column() == kNameColumn) {
    std::vector<Mark> marks;
    LayOutScaleName(option, index, &texts, &marks);
  } else if (index.column() == kScoreColumn) {
    const QRect bar = BarArea(option);
    texts.push_back({QRect(bar.right() + 7, option.rect.top(), ScoreTextWidth(option.font),
                           option.rect.height()),
                     option.font, colour, index.data(ShownScoreRole).toString()});
  } else {
    const QVariant font = index.data(Qt::FontRole);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid() && !selected) colour = foreground.value<QBrush>().color();
    texts.push_back({option.rect.adjusted(kMargin, 0, -kMargin, 0),
                     font.isValid() ? font.value<QFont>() : option.font, colour,
                     index.data(Qt::DisplayRole).toString()});
  }
  return texts;
}

void ProfileBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  background.text.clear();
  const QWidget* view = option.widget;
  QStyle* style = view ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

  painter->save();
  if (index.column() == kScoreColumn) PaintBar(painter, option, index);
  std::vector<DrawnText> texts;
  if (index.column() == kNameColumn) {
    std::vector<Mark> marks;
    LayOutScaleName(option, index, &texts, &marks);
    for (const Mark& mark : marks) painter->fillRect(mark.box, mark.colour);
  } else {
    texts = Texts(option, index);
  }
  for (const DrawnText& text : texts) {
    painter->setFont(text.font);
    painter->setPen(text.colour);
    // Not clipped where a printer's unhinted letters come out a little wider than the screen's.
    painter->drawText(text.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text.text);
  }
  painter->restore();
}

void ProfileBarDelegate::PaintBar(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const QRect bar = BarArea(option);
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
  // A whole name's words below the axis, over the whole name's mark where they meet it.
  const QVariantList words = index.data(WordScoresRole).toList();
  for (int word = 0; word < words.size(); ++word) {
    painter->fillRect(QRect(BarX(bar, words[word].toInt()) - 1, axis + 1, 3, bar.bottom() - axis),
                      WordColour(word));
  }
}
