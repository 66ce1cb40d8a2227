#include "ProfileForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <algorithm>
#include <optional>

#include "Unit3.h"
#include "core/dictionary/lookup.h"
#include "core/letters/letters.h"
#include "core/perception/score.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/enterpress.h"
#include "kit/fonts.h"
#include "kit/pagesave.h"
#include "kit/windowplacement.h"
#include "ui_ProfileForm.h"
#include "widgets/cp1251text.h"
#include "widgets/nameedit.h"
#include "widgets/profilebars.h"

namespace {

using kit::PixelFont;
constexpr int kRowHeight = 18;
constexpr int kBarWidth = 170;
constexpr int kVerdictColumn = ProfileBarDelegate::kVerdictColumn;
const QString kOpposite = QStringLiteral(": противоположно");

// The name with a combining acute after its stressed vowel: "Дени́с".
QString StressedName(const onomel::ScoreSubject& subject) {
  QString name = FromCp1251(subject.name);
  const QString word = FromCp1251(subject.word);
  const int vowel = subject.stress - 1;
  if (vowel >= 0 && vowel < name.size() && vowel < word.size() &&
      name[vowel].toLower() == word[vowel]) {
    name.insert(vowel + 1, QChar(0x0301));
  }
  return name;
}

// The verdict column's text on a scale: the first name's verdict, and with a second name both,
// marked when the two are on opposite poles.
QString VerdictText(int scale, int first, std::optional<int> second) {
  QString verdict = FromCp1251(onomel::ShortVerdict(scale, first));
  if (!second) return verdict;
  verdict += QStringLiteral(" / ") + FromCp1251(onomel::ShortVerdict(scale, *second));
  if (onomel::OnOppositeSides(first, *second)) verdict += kOpposite;
  return verdict;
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

TProfileForm::TProfileForm(kit::Desktop& desktop, const onomel::NameTables& tables, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TProfileForm>()),
      desktop_(desktop),
      tables_(tables) {
  setFont(PixelFont("MS Sans Serif", 13));
  kit::SetClassicPalette(this);
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  kit::SetLook(ui->TitleLabel, PixelFont("Times New Roman", 24, true, true), kit::kNavy);
  ui->NoteLabel->setFont(PixelFont("MS Sans Serif", 13, false, true));
  ui->NoteLabel->setText(FromCp1251(onomel::ProfileNote()));
  ui->CompareEdit->setValidator(new Cp1251Validator(kNameLength, ui->CompareEdit));
  ui->CompareEdit->setAccessibleName(QStringLiteral("Сравнить с именем"));
  ui->ByScaleButton->setAccessibleName(QStringLiteral("Порядок: по шкалам"));
  ui->ByStrengthButton->setAccessibleName(QStringLiteral("Порядок: по силе"));
  ui->SecondStressButton->hide();
  ui->SummaryLabel->setFocusPolicy(Qt::TabFocus);  // to be read and selected from the keyboard

  QTableWidget* table = ui->ProfileTable;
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
  table->installEventFilter(this);
  ui->CompareEdit->installEventFilter(this);
  ui->SummaryLabel->installEventFilter(this);
  ui->SummaryLabel->setMaximumWidth(table->width());
  ui->NoteLabel->setMaximumWidth(table->width());
  // The window is always as large as its content: the summary grows with a comparison.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(ui->ByScaleButton, &QRadioButton::toggled, this, &TProfileForm::OrderChange);
  connect(ui->CompareButton, &QPushButton::clicked, this, &TProfileForm::CompareButtonClick);
  connect(ui->CompareEdit, &QLineEdit::returnPressed, this, &TProfileForm::CompareButtonClick);
  connect(ui->CompareEdit, &QLineEdit::textEdited, this,
          [this] { CapitalizeEdit(ui->CompareEdit); });
  connect(ui->StressButton, &QPushButton::clicked, this, &TProfileForm::StressButtonClick);
  connect(ui->SecondStressButton, &QPushButton::clicked, this,
          &TProfileForm::SecondStressButtonClick);
  connect(ui->CopyButton, &QPushButton::clicked, this, &TProfileForm::CopyProfile);
  connect(ui->SaveButton, &QPushButton::clicked, this, &TProfileForm::SaveProfile);
  connect(ui->CloseButton, &QPushButton::clicked, this, &QDialog::close);
  kit::PressFocusedButtonOnEnter(this);
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
          &TProfileForm::SaveProfile);
  // Ctrl+C copies the profile wherever the focus is; the edit and the summary, when text is
  // selected in them, copy that text instead (eventFilter).
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          &TProfileForm::CopyProfile);
  ui->SaveButton->setToolTip(QStringLiteral("Сохранить как PNG или PDF (Ctrl+S)"));
  ui->CopyButton->setToolTip(QStringLiteral("Копировать как таблицу (Ctrl+C)"));
}

TProfileForm::~TProfileForm() = default;

bool TProfileForm::ShowName(const onomel::ScoreSubject& subject) {
  const std::optional<onomel::ScaleScores> scores =
      onomel::ScoreAllScales(subject.word, subject.stress);
  if (!scores) return false;
  first_ = Shown{subject, *scores};
  second_.reset();
  ui->CompareEdit->clear();
  ui->SecondStressButton->hide();
  FillTable();
  ShowSummary();
  kit::FocusFirstCell(ui->ProfileTable);
  return true;
}

// The name typed for a comparison, checked as the perception tab checks a name: a warning for a
// digit or Latin letter, nothing for a name too short or without a vowel. The stress is the one
// the letters settle, else the dictionary's, else the one the user picks in the stress dialog.
std::optional<onomel::ScoreSubject> TProfileForm::SubjectOfComparison(std::string_view typed) {
  const onomel::TypedSubject read = onomel::SubjectOfTypedName(typed);
  if (read.warning) desktop_.showWarning(this, FromCp1251(*read.warning));
  if (!read.accepted) return std::nullopt;
  onomel::ScoreSubject subject = onomel::WithStoredStress(read.subject, tables_);
  if (subject.stress == 0) subject.stress = TAccentDlg::AskStress(desktop_, subject.word, this);
  if (subject.stress == 0) return std::nullopt;
  return subject;
}

void TProfileForm::CompareButtonClick() {
  if (!first_) return;
  if (ui->CompareEdit->text().trimmed().isEmpty()) {
    second_.reset();
  } else {
    const std::optional<onomel::ScoreSubject> subject =
        SubjectOfComparison(ToCp1251(ui->CompareEdit->text()));
    if (!subject) return;
    const std::optional<onomel::ScaleScores> scores =
        onomel::ScoreAllScales(subject->word, subject->stress);
    if (!scores) return;
    second_ = Shown{*subject, *scores};
    ui->CompareEdit->setText(FromCp1251(subject->name));
  }
  ui->SecondStressButton->setVisible(second_.has_value());
  FillTable();
  ShowSummary();
  // The result is heard, and the table takes the focus on its first row, where both names are.
  // (On opening, a screen reader reads the summary with the window's other texts.)
  kit::Announce(this, ui->SummaryLabel->text());
  kit::FocusFirstCell(ui->ProfileTable);
}

void TProfileForm::AskStressOf(Shown& shown) {
  const std::uint8_t stress = TAccentDlg::AskStress(
      desktop_, shown.subject.word, this, onomel::StoredStress(shown.subject.word, tables_));
  if (stress == 0) return;
  const std::optional<onomel::ScaleScores> scores =
      onomel::ScoreAllScales(shown.subject.word, stress);
  if (!scores) return;
  shown.subject.stress = stress;
  shown.scores = *scores;
  FillTable();
  ShowSummary();
}

void TProfileForm::StressButtonClick() {
  if (first_) AskStressOf(*first_);
}

void TProfileForm::SecondStressButtonClick() {
  if (second_) AskStressOf(*second_);
}

void TProfileForm::OrderChange() {
  if (!first_) return;
  FillTable();
}

void TProfileForm::FillTable() {
  QTableWidget* table = ui->ProfileTable;
  const onomel::ScaleScores& first = first_->scores;
  std::array<int, onomel::kScaleCount> order{};
  for (int scale = 0; scale < onomel::kScaleCount; ++scale) order[scale] = scale;
  if (ui->ByStrengthButton->isChecked()) order = onomel::ScalesByStrength(first);

  const QString first_name = FromCp1251(first_->subject.name);
  for (int row = 0; row < onomel::kScaleCount; ++row) {
    const int scale = order[row];
    auto* name_item = new QTableWidgetItem(FromCp1251(onomel::ScaleName(scale)));
    auto* score_item = new QTableWidgetItem();
    auto* verdict_item = new QTableWidgetItem();
    name_item->setData(ProfileBarDelegate::FirstSideRole,
                       static_cast<int>(onomel::SideOfScore(first[scale])));
    score_item->setData(ProfileBarDelegate::FirstScoreRole, first[scale]);
    QString score_text = FromCp1251(onomel::ScoreText(first[scale]));
    QString shown_score = score_text;
    bool opposite = false;
    if (second_) {
      const int other = second_->scores[scale];
      const QString second_name = FromCp1251(second_->subject.name);
      name_item->setData(ProfileBarDelegate::SecondSideRole,
                         static_cast<int>(onomel::SideOfScore(other)));
      score_item->setData(ProfileBarDelegate::SecondScoreRole, other);
      score_text = first_name + QLatin1Char(' ') + score_text + QStringLiteral(", ") + second_name +
                   QLatin1Char(' ') + FromCp1251(onomel::ScoreText(other));
      shown_score += QStringLiteral(" / ") + FromCp1251(onomel::ScoreText(other));
      opposite = onomel::OnOppositeSides(first[scale], other);
    }
    score_item->setText(score_text);
    score_item->setData(ProfileBarDelegate::ShownScoreRole, shown_score);
    score_item->setToolTip(score_text);
    verdict_item->setText(VerdictText(
        scale, first[scale], second_ ? std::optional<int>(second_->scores[scale]) : std::nullopt));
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
  SelectRow(0);
}

void TProfileForm::SelectRow(int row) {
  QTableWidget* table = ui->ProfileTable;
  selected_row_ = row;
  table->setCurrentCell(row, 0);
  if (!table->hasFocus()) {
    table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

void TProfileForm::ShowSummary() {
  const QString first_name = FromCp1251(first_->subject.name);
  QString title = first_name;
  QString summary = FromCp1251(onomel::SummaryLine(first_->subject.name, first_->scores));
  QString title_html = QStringLiteral("<span style=\"color:#ff0000\">&#9646;</span>&nbsp;") +
                       StressedName(first_->subject).toHtmlEscaped();
  if (second_) {
    title += QStringLiteral(" и ") + FromCp1251(second_->subject.name);
    title_html +=
        QStringLiteral("&nbsp;&nbsp; <span style=\"color:#0000ff\">&#9646;</span>&nbsp;") +
        StressedName(second_->subject).toHtmlEscaped();
    ui->SecondStressButton->setText(QStringLiteral("Ударе&ние: ") +
                                    FromCp1251(second_->subject.name) + QStringLiteral("…"));
    ui->SecondStressButton->setAccessibleName(QStringLiteral("Ударение в имени ") +
                                              FromCp1251(second_->subject.name));
    summary += QLatin1Char('\n') +
               FromCp1251(onomel::SummaryLine(second_->subject.name, second_->scores)) +
               QLatin1Char('\n') +
               FromCp1251(onomel::OppositeScalesLine(first_->scores, second_->scores));
  }
  ui->StressButton->setText(QStringLiteral("&Ударение: ") + first_name + QStringLiteral("…"));
  ui->StressButton->setAccessibleName(QStringLiteral("Ударение в имени ") + first_name);
  ui->TitleLabel->setText(title_html);
  ui->TitleLabel->setAccessibleName(QStringLiteral("Профиль имени: ") + title);
  ui->SummaryLabel->setText(summary);
  ui->SummaryLabel->setAccessibleName(summary);
  ui->ProfileTable->setAccessibleName(QStringLiteral("Профиль имени ") + title);
  setWindowTitle(QStringLiteral("Профиль имени: ") + title);
}

void TProfileForm::CopyProfile() {
  if (!first_) return;
  const QTableWidget* table = ui->ProfileTable;
  QString text =
      QStringLiteral("Шкала\t") + QStringLiteral("Оценка: ") + FromCp1251(first_->subject.name);
  if (second_) text += QStringLiteral("\tОценка: ") + FromCp1251(second_->subject.name);
  text += QStringLiteral("\t") + table->horizontalHeaderItem(kVerdictColumn)->text() +
          QLatin1Char('\n');
  for (int row = 0; row < table->rowCount(); ++row) {
    const QTableWidgetItem* score = table->item(row, ProfileBarDelegate::kScoreColumn);
    text += table->item(row, ProfileBarDelegate::kNameColumn)->text();
    for (const int role :
         {ProfileBarDelegate::FirstScoreRole, ProfileBarDelegate::SecondScoreRole}) {
      const QVariant value = score->data(role);
      if (value.isValid()) text += QLatin1Char('\t') + FromCp1251(onomel::ScoreText(value.toInt()));
    }
    text += QLatin1Char('\t') + table->item(row, kVerdictColumn)->text() + QLatin1Char('\n');
  }
  desktop_.setClipboardText(text);
}

// The parts of the window that make the profile, one under the other, centred at the top of the
// page, at their size on screen.
void TProfileForm::PaintPage(QPainter& painter, const QRectF& page) {
  const int left = static_cast<int>(page.left() + (page.width() - ui->ProfileTable->width()) / 2);
  int top = static_cast<int>(page.top()) + 48;
  for (QWidget* part :
       {static_cast<QWidget*>(ui->TitleLabel), static_cast<QWidget*>(ui->ProfileTable),
        static_cast<QWidget*>(ui->SummaryLabel), static_cast<QWidget*>(ui->NoteLabel)}) {
    part->render(&painter, QPoint(left, top), QRegion(), QWidget::DrawChildren);
    top += part->height() + 8;
  }
}

QImage TProfileForm::RenderPage(int width) {
  return kit::PageImage(
      width, [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); });
}

void TProfileForm::SaveProfile() {
  if (!first_) return;
  kit::SavePageAs(
      desktop_, this, FromCp1251(first_->subject.name) + QStringLiteral(".pdf"),
      [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); },
      &kit::Desktop::showError);
}

bool TProfileForm::eventFilter(QObject* watched, QEvent* event) {
  QTableWidget* table = ui->ProfileTable;
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    // In the table Ctrl+C copies the whole profile, not only the current cell; in the edit and
    // the summary, a selected text is copied as it is.
    const bool selected = (watched == ui->CompareEdit && ui->CompareEdit->hasSelectedText()) ||
                          (watched == ui->SummaryLabel && ui->SummaryLabel->hasSelectedText());
    if (!selected) {
      CopyProfile();
      return true;
    }
  }
  if (watched == table && event->type() == QEvent::FocusOut) {
    SelectRow(std::max(table->currentRow(), 0));
  }
  if (watched == table && event->type() == QEvent::FocusIn && !table->currentIndex().isValid()) {
    table->selectionModel()->setCurrentIndex(table->model()->index(selected_row_, 0),
                                             QItemSelectionModel::NoUpdate);
  }
  return QDialog::eventFilter(watched, event);
}
