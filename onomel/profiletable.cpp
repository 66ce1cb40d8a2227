/*
 * Lays out the table of perception scales, fills it for one name, two compared names or a whole
 * name with its words, and turns it into tab-separated text. SetUpProfileTable comes first: it
 * installs the ProfileBarDelegate that the filling functions cast back to, and fixes the size that
 * LetProfileTableScroll then loosens. Filling stores raw scores and sides under the delegate's
 * roles beside the readable texts, and the text export reads the same roles back. ProfileRowKeeper
 * works apart from the contents and keeps one row selected as the keyboard focus comes and goes.
 */
#include "profiletable.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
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
// name on either pole or neutral, picked out when on opposite poles; or, with no comparison (a
// whole name's table), the widest verdict of one name.
int WidestVerdict(QFont font, bool compared) {
  font.setBold(true);
  const QFontMetrics bold(font);
  int widest = 0;
  for (int scale = 0; scale < onomel::kScaleCount; ++scale) {
    for (const int first : {1000, 3000, 5000}) {
      if (!compared) {
        widest = std::max(widest, bold.horizontalAdvance(VerdictText(scale, first, std::nullopt)));
        continue;
      }
      for (const int second : {1000, 3000, 5000}) {
        widest = std::max(widest, bold.horizontalAdvance(VerdictText(scale, first, second)));
      }
    }
  }
  return widest;
}

}  // namespace

// Call this after SetUpProfileTable, since it takes the height fixed there as that of all the
// rows. The table may then shrink by the rows not always shown: with 25 rows of 18 pixels and 10
// always shown, the minimum is 15 * 18 = 270 pixels below the full height.
void LetProfileTableScroll(QTableWidget* table, int rows_always_shown) {
  const int rows_height = table->height();
  const int bar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
  // The horizontal scroll bar stays off, so without this extra width a vertical bar would take its
  // room from the verdict column with no way to scroll to it.
  table->setFixedWidth(table->width() + bar);
  table->horizontalHeader()->setStretchLastSection(true);  // the bar's room while it is not shown
  table->setMinimumHeight(rows_height - (table->rowCount() - rows_always_shown) *
                                            table->verticalHeader()->defaultSectionSize());
  table->setMaximumHeight(rows_height);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The stress counts letters from 1, and 0 means none. The mark goes in only where the shown name
// has the same letter as word at that place; otherwise the name comes back unchanged. Only the
// shown letter is lowered for the comparison, so word has to be in lower case.
QString StressMarked(const QString& name, const QString& word, int stress) {
  QString marked = name;
  const int vowel = stress - 1;
  if (vowel >= 0 && vowel < marked.size() && vowel < word.size() &&
      marked[vowel].toLower() == word[vowel]) {
    // U+0301 combines with the character before it, so it goes just after the vowel: "Мария" with
    // stress 4 gives vowel 3, and the mark is inserted at 4, after "и".
    marked.insert(vowel + 1, QChar(0x0301));
  }
  return marked;
}

// A words of 0 sets up a table for one name or two compared ones; any other value is for a whole
// name, whose verdict column holds a single verdict. The rows stay without items until one of the
// filling functions runs.
void SetUpProfileTable(QTableWidget* table, int words) {
  auto* delegate = new ProfileBarDelegate(table, words);
  table->setColumnCount(3);
  table->setRowCount(onomel::kScaleCount);
  table->setHorizontalHeaderLabels(
      {QStringLiteral("Шкала"), QStringLiteral("Оценка"), QStringLiteral("Звучание")});
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The minimum is set before the default because Qt keeps the default size within it; a style
  // with a taller minimum would otherwise make the rows higher than kRowHeight.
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
                        kBarWidth + delegate->ScoreTextWidth(table->font()) + grid);
  // The room for a pair of verdicts is kept even while only one name is shown, so adding a second
  // name does not change the column's width.
  table->setColumnWidth(kVerdictColumn, WidestVerdict(table->font(), words == 0) +
                                            2 * ProfileBarDelegate::kMargin + grid);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);
  table->setWordWrap(false);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setItemDelegate(delegate);
  // The table shows all its rows and columns, so that it never scrolls.
  table->setFixedSize(2 * table->frameWidth() + table->horizontalHeader()->length(),
                      2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height() +
                          table->verticalHeader()->length());
}

namespace {

// The scales in the order the rows show them.
std::array<int, onomel::kScaleCount> RowOrder(const onomel::ScaleScores& scores, bool by_strength) {
  // Either way the result maps a row to its scale, so order[0] is the scale on the top row.
  if (by_strength) return onomel::ScalesByStrength(scores);
  std::array<int, onomel::kScaleCount> order{};
  for (int scale = 0; scale < onomel::kScaleCount; ++scale) order[scale] = scale;
  return order;
}

// The three items of a row, the first name's (or the whole name's) score and side set, put into
// the table at row.
struct RowItems {
  QTableWidgetItem* name;
  QTableWidgetItem* score;
  QTableWidgetItem* verdict;
};
RowItems PutRow(QTableWidget* table, int row, int scale, int score) {
  const RowItems items{new QTableWidgetItem(FromCp1251(onomel::ScaleName(scale))),
                       new QTableWidgetItem(), new QTableWidgetItem()};
  items.name->setData(ProfileBarDelegate::FirstSideRole,
                      static_cast<int>(onomel::SideOfScore(score)));
  items.score->setData(ProfileBarDelegate::FirstScoreRole, score);
  // The table takes ownership of the items and deletes those they replace. A refill therefore
  // starts from fresh items, with no second score, highlight or bold font left over from the last
  // one, and the returned pointers hold only until the next fill.
  table->setItem(row, ProfileBarDelegate::kNameColumn, items.name);
  table->setItem(row, ProfileBarDelegate::kScoreColumn, items.score);
  table->setItem(row, kVerdictColumn, items.verdict);
  return items;
}

// The score cell's texts: what a screen reader and the tooltip read, and what the bar shows.
void SetScoreTexts(QTableWidget* table, QTableWidgetItem* item, const QString& read,
                   const QStringList& shown) {
  item->setText(read);
  item->setToolTip(read);
  // The static_cast is unchecked: the table must still have the delegate that SetUpProfileTable
  // gave it.
  item->setData(ProfileBarDelegate::ShownScoreRole,
                static_cast<const ProfileBarDelegate*>(table->itemDelegate())->ScoresText(shown));
}

QString Score(int score) { return FromCp1251(onomel::ScoreText(score)); }

}  // namespace

void FillProfileTable(QTableWidget* table, const ProfileColumn& first,
                      const std::optional<ProfileColumn>& second, bool by_strength) {
  const onomel::ScaleScores& scores = first.scores;
  // Only the first name's scores decide the order; a second name is shown on the same rows without
  // moving them.
  const std::array<int, onomel::kScaleCount> order = RowOrder(scores, by_strength);
  for (int row = 0; row < onomel::kScaleCount; ++row) {
    const int scale = order[row];
    const RowItems items = PutRow(table, row, scale, scores[scale]);
    QString score_text = Score(scores[scale]);
    QStringList shown_scores{score_text};
    bool opposite = false;
    // Without a second name its roles stay unset rather than 0, which is how ProfileTableText
    // knows to leave its column out.
    if (second) {
      const int other = second->scores[scale];
      items.name->setData(ProfileBarDelegate::SecondSideRole,
                          static_cast<int>(onomel::SideOfScore(other)));
      items.score->setData(ProfileBarDelegate::SecondScoreRole, other);
      score_text = first.name + QLatin1Char(' ') + score_text + QStringLiteral(", ") +
                   second->name + QLatin1Char(' ') + Score(other);
      shown_scores << Score(other);
      opposite = onomel::OnOppositeSides(scores[scale], other);
    }
    SetScoreTexts(table, items.score, score_text, shown_scores);
    items.verdict->setText(VerdictText(
        scale, scores[scale], second ? std::optional<int>(second->scores[scale]) : std::nullopt));
    for (QTableWidgetItem* item : {items.name, items.score, items.verdict}) {
      // The text colour is set along with the pale yellow, since the palette's own text colour may
      // be too light to read on it.
      if (opposite) item->setBackground(QColor(0xFF, 0xFF, 0xC0));
      if (opposite) item->setForeground(Qt::black);
    }
    if (opposite) {
      QFont bold = table->font();
      bold.setBold(true);
      // WidestVerdict measured in bold, so this wider text still fits the column.
      items.verdict->setFont(bold);
    }
  }
}

void FillWholeNameTable(QTableWidget* table, const ProfileColumn& whole,
                        const std::vector<ProfileColumn>& words, bool by_strength) {
  // Words beyond those the delegate was set up for are left out of both the marks and the texts:
  // with three words and Words() of 2, only the first two appear. Fewer words simply give fewer
  // marks.
  const int shown_words =
      std::min(static_cast<int>(words.size()),
               static_cast<const ProfileBarDelegate*>(table->itemDelegate())->Words());
  const std::array<int, onomel::kScaleCount> order = RowOrder(whole.scores, by_strength);
  for (int row = 0; row < onomel::kScaleCount; ++row) {
    const int scale = order[row];
    const RowItems items = PutRow(table, row, scale, whole.scores[scale]);
    // "полное имя 2.345; Анна 1.684, Сергеевна 2.106"
    QString read = QStringLiteral("полное имя ") + Score(whole.scores[scale]);
    QStringList shown{Score(whole.scores[scale])};
    QVariantList marks;
    for (int word = 0; word < shown_words; ++word) {
      const int score = words[word].scores[scale];
      read += (word == 0 ? QStringLiteral("; ") : QStringLiteral(", ")) + words[word].name +
              QLatin1Char(' ') + Score(score);
      shown << Score(score);
      marks << score;
    }
    // The marks hold the words' scores only, while shown also begins with the whole name's, so
    // shown is one entry longer.
    items.score->setData(ProfileBarDelegate::WordScoresRole, marks);
    SetScoreTexts(table, items.score, read, shown);
    items.verdict->setText(VerdictText(scale, whole.scores[scale], std::nullopt));
  }
}

// Rows come out in the order shown, and each of them must have been filled, as the items are used
// without a null check. names heads the score columns, so it needs one entry for each score a row
// yields: one or two names, or the whole name followed by its shown words.
QString ProfileTableText(const QTableWidget& table, const QStringList& names) {
  QString text = QStringLiteral("Шкала");
  for (const QString& name : names) text += QStringLiteral("\tОценка: ") + name;
  text +=
      QStringLiteral("\t") + table.horizontalHeaderItem(kVerdictColumn)->text() + QLatin1Char('\n');
  for (int row = 0; row < table.rowCount(); ++row) {
    const QTableWidgetItem* score = table.item(row, ProfileBarDelegate::kScoreColumn);
    text += table.item(row, ProfileBarDelegate::kNameColumn)->text();
    QVariantList scores;
    for (const int role :
         {ProfileBarDelegate::FirstScoreRole, ProfileBarDelegate::SecondScoreRole}) {
      const QVariant value = score->data(role);
      if (value.isValid()) scores << value;
    }
    // An unset role gives an empty list, so a table of one or two names adds nothing here.
    scores << score->data(ProfileBarDelegate::WordScoresRole).toList();
    for (const QVariant& value : scores) {
      // The decimal point becomes a comma, as Russian number formats write it: "2.345" is exported
      // as "2,345".
      text += QLatin1Char('\t') + Score(value.toInt()).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    text += QLatin1Char('\t') + table.item(row, kVerdictColumn)->text() + QLatin1Char('\n');
  }
  return text;
}

// As a child of the table, the keeper is deleted with it and needs no other owner.
ProfileRowKeeper::ProfileRowKeeper(QTableWidget* table) : QObject(table), table_(table) {
  table->installEventFilter(this);
}

// Selected and current are kept apart here. With the focus, the row becomes both; without it, the
// row is selected but no cell is current, and row_ remembers where the keyboard should start
// again.
void ProfileRowKeeper::Select(int row) {
  row_ = row;
  if (table_->hasFocus()) {
    table_->setCurrentCell(row, 0);
    return;
  }
  table_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  table_->selectionModel()->select(table_->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool ProfileRowKeeper::eventFilter(QObject* watched, QEvent* event) {
  // Not while the table is being destroyed (it loses the focus then): it is no table any more.
  if (watched != table_ || qobject_cast<QTableWidget*>(watched) == nullptr) return false;
  if (event->type() == QEvent::FocusOut) {
    // The table no longer has the focus when this event arrives, so Select clears the current cell
    // and leaves the row selected. With no current cell currentRow() is -1, and row 0 is taken
    // instead.
    Select(std::max(table_->currentRow(), 0));
  }
  if (event->type() == QEvent::FocusIn && !table_->currentIndex().isValid()) {
    // The filter runs before the table handles the event; left without a current cell, the table
    // would pick its first one by itself. NoUpdate leaves the selection as it is.
    table_->selectionModel()->setCurrentIndex(table_->model()->index(row_, 0),
                                              QItemSelectionModel::NoUpdate);
  }
  return QObject::eventFilter(watched, event);
}
