#include "profiletable.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "core/perception/score.h"
#include "widgets/cp1251text.h"
#include "widgets/profilebars.h"

namespace {

constexpr int kRowHeight = 18;
constexpr int kBarWidth = 170;
constexpr int kVerdictColumn = ProfileBarDelegate::kVerdictColumn;

// The verdict column's text on a scale: the first name's verdict, and with a second name both
// ("хорошее / плохое": two poles say by themselves that the names sound opposite there).
QString VerdictText(int scale, int first, std::optional<int> second) {
  QString verdict = FromCp1251(onomel::ShortVerdict(scale, first));
  if (!second) return verdict;
  return verdict + QStringLiteral(" / ") + FromCp1251(onomel::ShortVerdict(scale, *second));
}

// The widest verdict a comparison can show, measured in bold, as picked-out rows are drawn: each
// name on either pole or neutral, picked out when on opposite poles.
int WidestVerdict(QFont font) {
  font.setBold(true);
  const QFontMetrics bold(font);
  int widest = 0;
  for (int scale = 0; scale < onomel::kScaleCount; ++scale) {
    for (const int first : {1000, 3000, 5000}) {
      for (const int second : {1000, 3000, 5000}) {
        widest = std::max(widest, bold.horizontalAdvance(VerdictText(scale, first, second)));
      }
    }
  }
  return widest;
}

}  // namespace

void SetUpProfileTable(QTableWidget* table) {
  table->setColumnCount(3);
  table->setRowCount(onomel::kScaleCount);
  table->setHorizontalHeaderLabels(
      {QStringLiteral("Шкала"), QStringLiteral("Оценка"), QStringLiteral("Звучание")});
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setMinimumSectionSize(kRowHeight);
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each column as wide as its widest text can be, whatever the names; the grid line takes the
  // last pixel of a cell.
  const int grid = table->showGrid() ? 1 : 0;
  int widest_name = 0;
  for (int scale = 0; scale < onomel::kScaleCount; ++scale) {
    widest_name = std::max(widest_name, ProfileBarDelegate::ScaleNameWidth(
                                            table->font(), FromCp1251(onomel::ScaleName(scale))));
  }
  table->setColumnWidth(ProfileBarDelegate::kNameColumn, widest_name + grid);
  table->setColumnWidth(ProfileBarDelegate::kScoreColumn,
                        kBarWidth + ProfileBarDelegate::ScoreTextWidth(table->font()) + grid);
  table->setColumnWidth(kVerdictColumn,
                        WidestVerdict(table->font()) + 2 * ProfileBarDelegate::kMargin + grid);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);
  table->setWordWrap(false);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setItemDelegate(new ProfileBarDelegate(table));
  // The table shows all its rows and columns, so that it never scrolls.
  table->setFixedSize(2 * table->frameWidth() + table->horizontalHeader()->length(),
                      2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height() +
                          table->verticalHeader()->length());
}

void FillProfileTable(QTableWidget* table, const ProfileColumn& first,
                      const std::optional<ProfileColumn>& second, bool by_strength) {
  const onomel::ScaleScores& scores = first.scores;
  std::array<int, onomel::kScaleCount> order{};
  for (int scale = 0; scale < onomel::kScaleCount; ++scale) order[scale] = scale;
  if (by_strength) order = onomel::ScalesByStrength(scores);

  for (int row = 0; row < onomel::kScaleCount; ++row) {
    const int scale = order[row];
    auto* name_item = new QTableWidgetItem(FromCp1251(onomel::ScaleName(scale)));
    auto* score_item = new QTableWidgetItem();
    auto* verdict_item = new QTableWidgetItem();
    name_item->setData(ProfileBarDelegate::FirstSideRole,
                       static_cast<int>(onomel::SideOfScore(scores[scale])));
    score_item->setData(ProfileBarDelegate::FirstScoreRole, scores[scale]);
    QString score_text = FromCp1251(onomel::ScoreText(scores[scale]));
    QString shown_score = score_text;
    bool opposite = false;
    if (second) {
      const int other = second->scores[scale];
      name_item->setData(ProfileBarDelegate::SecondSideRole,
                         static_cast<int>(onomel::SideOfScore(other)));
      score_item->setData(ProfileBarDelegate::SecondScoreRole, other);
      score_text = first.name + QLatin1Char(' ') + score_text + QStringLiteral(", ") +
                   second->name + QLatin1Char(' ') + FromCp1251(onomel::ScoreText(other));
      shown_score += QStringLiteral(" / ") + FromCp1251(onomel::ScoreText(other));
      opposite = onomel::OnOppositeSides(scores[scale], other);
    }
    score_item->setText(score_text);
    score_item->setData(ProfileBarDelegate::ShownScoreRole, shown_score);
    score_item->setToolTip(score_text);
    verdict_item->setText(VerdictText(
        scale, scores[scale], second ? std::optional<int>(second->scores[scale]) : std::nullopt));
    for (QTableWidgetItem* item : {name_item, score_item, verdict_item}) {
      if (opposite) item->setBackground(QColor(0xFF, 0xFF, 0xC0));
      if (opposite) item->setForeground(Qt::black);
    }
    if (opposite) {
      QFont bold = table->font();
      bold.setBold(true);
      verdict_item->setFont(bold);
    }
    table->setItem(row, ProfileBarDelegate::kNameColumn, name_item);
    table->setItem(row, ProfileBarDelegate::kScoreColumn, score_item);
    table->setItem(row, kVerdictColumn, verdict_item);
  }
}

QString ProfileTableText(const QTableWidget& table, const QString& first_name,
                         const std::optional<QString>& second_name) {
  QString text = QStringLiteral("Шкала\t") + QStringLiteral("Оценка: ") + first_name;
  if (second_name) text += QStringLiteral("\tОценка: ") + *second_name;
  text +=
      QStringLiteral("\t") + table.horizontalHeaderItem(kVerdictColumn)->text() + QLatin1Char('\n');
  for (int row = 0; row < table.rowCount(); ++row) {
    const QTableWidgetItem* score = table.item(row, ProfileBarDelegate::kScoreColumn);
    text += table.item(row, ProfileBarDelegate::kNameColumn)->text();
    for (const int role :
         {ProfileBarDelegate::FirstScoreRole, ProfileBarDelegate::SecondScoreRole}) {
      const QVariant value = score->data(role);
      if (!value.isValid()) continue;
      text +=
          QLatin1Char('\t') +
          FromCp1251(onomel::ScoreText(value.toInt())).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    text += QLatin1Char('\t') + table.item(row, kVerdictColumn)->text() + QLatin1Char('\n');
  }
  return text;
}
