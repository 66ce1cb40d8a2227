#include "ProfileForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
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
#include "profilesheet.h"
#include "profiletable.h"
#include "ui_ProfileForm.h"
#include "widgets/cp1251text.h"
#include "widgets/nameedit.h"
#include "widgets/profilebars.h"

namespace {

using kit::PixelFont;

// The name with a combining acute after its stressed vowel: "Дени́с".
QString StressedName(const onomel::ScoreSubject& subject) {
  return StressMarked(FromCp1251(subject.name), FromCp1251(subject.word), subject.stress);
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
  ui->SaveButton->setToolTip(QStringLiteral("Сохранить как PNG или PDF (Ctrl+S)"));
  ui->PrintButton->setToolTip(QStringLiteral("Напечатать, посмотрев страницу (Ctrl+P)"));
  ui->CopyButton->setToolTip(QStringLiteral("Копировать как таблицу (Ctrl+C)"));

  QTableWidget* table = ui->ProfileTable;
  SetUpProfileTable(table);
  row_keeper_ = new ProfileRowKeeper(table);
  // Back in the table by Tab or Shift+Tab, a screen reader hears the row the user was on.
  kit::SayCurrentItemOnFocus(table);
  for (QObject* watched : std::initializer_list<QObject*>{
           table, ui->CompareEdit, ui->SummaryLabel, ui->ByScaleButton, ui->ByStrengthButton}) {
    watched->installEventFilter(this);
  }
  // In the window the table shows all its rows where the screen has room for them, and scrolls
  // in a smaller window, down to a few rows: with a comparison the whole window is taller than a
  // screen of 768 pixels leaves.
  LetProfileTableScroll(table, kRowsAlwaysShown);
  ui->SummaryLabel->setMaximumWidth(table->width());
  ui->NoteLabel->setMaximumWidth(table->width());

  connect(ui->ByScaleButton, &QRadioButton::toggled, this, &TProfileForm::OrderChange);
  connect(ui->CompareButton, &QPushButton::clicked, this, &TProfileForm::CompareButtonClick);
  connect(ui->CompareEdit, &QLineEdit::returnPressed, this, &TProfileForm::CompareButtonClick);
  connect(ui->CompareEdit, &QLineEdit::textEdited, this,
          [this] { CapitalizeEdit(ui->CompareEdit); });
  connect(ui->CompareEdit, &QLineEdit::textChanged, this, &TProfileForm::CompareEditChange);
  connect(ui->StressButton, &QPushButton::clicked, this, &TProfileForm::StressButtonClick);
  connect(ui->SecondStressButton, &QPushButton::clicked, this,
          &TProfileForm::SecondStressButtonClick);
  connect(ui->CopyButton, &QPushButton::clicked, this, &TProfileForm::CopyProfile);
  connect(ui->PrintButton, &QPushButton::clicked, this, &TProfileForm::PrintProfile);
  connect(ui->SaveButton, &QPushButton::clicked, this, &TProfileForm::SaveProfile);
  connect(ui->CloseButton, &QPushButton::clicked, this, &QDialog::close);
  connect(ui->WholeNameButton, &QPushButton::clicked, this, &TProfileForm::WholeNameButtonClick);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this), &QShortcut::activated, this,
          &TProfileForm::WholeNameButtonClick);
  ui->WholeNameButton->setToolTip(
      QStringLiteral("Это имя с отчеством и фамилией: звучание, число и стыки слов (Ctrl+O)"));
  kit::PressFocusedButtonOnEnter(this);
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
          &TProfileForm::SaveProfile);
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          &TProfileForm::PrintProfile);
  // Ctrl+C copies the profile wherever the focus is; the edit and the summary, when text is
  // selected in them, copy that text instead (eventFilter).
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          &TProfileForm::CopyProfile);
}

TProfileForm::~TProfileForm() = default;

void TProfileForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // Opened, the window takes the size of its content where the screen has room, else the room
  // the screen has; shown again with another name or a comparison, it grows as far as the screen
  // allows, where it stands.
  if (!placed_) {
    resize(sizeHint());
    kit::FitAndCentre(this);
    placed_ = true;
  }
}

void TProfileForm::GrowToContent() {
  if (isVisible()) kit::GrowInside(this, sizeHint());
}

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
    // A name that cannot be compared (refused, or its stress not given) leaves the profile as the
    // edit's change left it: without a comparison with another name.
    const std::optional<onomel::ScoreSubject> subject =
        SubjectOfComparison(ToCp1251(ui->CompareEdit->text()));
    if (!subject) return;
    const std::optional<onomel::ScaleScores> scores =
        onomel::ScoreAllScales(subject->word, subject->stress);
    if (!scores) return;
    ui->CompareEdit->setText(FromCp1251(subject->name));
    second_ = Shown{*subject, *scores};
  }
  ui->SecondStressButton->setVisible(second_.has_value());
  FillTable();
  ShowSummary();
  // The result is heard once. A window coming back from the stress dialog is read anew by a
  // screen reader, the summary with its other texts; an active one is not, and announces it.
  // (On opening, too, the summary is read with the window's texts.)
  if (isActiveWindow()) kit::Announce(this, ui->SummaryLabel->text());
  // The table takes the focus on its first row, where both names are.
  kit::FocusFirstCell(ui->ProfileTable);
}

void TProfileForm::CompareEditChange(const QString& text) {
  if (!second_ || text == FromCp1251(second_->subject.name)) return;
  second_.reset();
  ui->SecondStressButton->hide();
  FillTable();
  ShowSummary();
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
  // The rows change away from the keyboard, which stays on the order's buttons.
  kit::Announce(this, QStringLiteral("Таблица упорядочена %1, первая строка — «%2».")
                          .arg(ui->ByStrengthButton->isChecked() ? QStringLiteral("по силе")
                                                                 : QStringLiteral("по шкалам"),
                               ui->ProfileTable->item(0, ProfileBarDelegate::kNameColumn)->text()));
}

void TProfileForm::FillTable() {
  std::optional<ProfileColumn> second;
  if (second_) second.emplace(ProfileColumn{FromCp1251(second_->subject.name), second_->scores});
  FillProfileTable(ui->ProfileTable, {FromCp1251(first_->subject.name), first_->scores}, second,
                   ui->ByStrengthButton->isChecked());
  row_keeper_->Select(0);
}

QString TProfileForm::ShownNames() const {
  QString names = FromCp1251(first_->subject.name);
  if (second_) names += QStringLiteral(" и ") + FromCp1251(second_->subject.name);
  return names;
}

void TProfileForm::ShowSummary() {
  const QString first_name = FromCp1251(first_->subject.name);
  const QString title = ShownNames();
  QString summary = FromCp1251(onomel::SummaryLine(first_->subject.name, first_->scores));
  QString title_html = QStringLiteral("<span style=\"color:#ff0000\">&#9646;</span>&nbsp;") +
                       StressedName(first_->subject).toHtmlEscaped();
  if (second_) {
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
  GrowToContent();
}

void TProfileForm::CopyProfile() {
  if (!first_) return;
  QStringList names{FromCp1251(first_->subject.name)};
  if (second_) names << FromCp1251(second_->subject.name);
  desktop_.setClipboardText(ProfileTableText(*ui->ProfileTable, names));
  kit::Announce(this, QStringLiteral("Профиль скопирован как таблица."));
}

void TProfileForm::PaintPage(QPainter& painter, const QRectF& page) {
  QStringList names{StressedName(first_->subject)};
  if (second_) names << StressedName(second_->subject);
  PaintProfileSheet(painter, page,
                    {QStringLiteral("Профиль имени"), names, ui->ProfileTable,
                     ui->SummaryLabel->text(), ui->NoteLabel->text()});
}

QImage TProfileForm::RenderPage(int width) {
  return kit::PageImage(
      width, [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); });
}

void TProfileForm::PrintProfile() {
  if (!first_) return;
  const kit::Desktop::Printed printed = desktop_.printPage(
      this, windowTitle(),
      [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); });
  if (printed == kit::Desktop::Printed::Failed) {
    desktop_.showError(this, QStringLiteral("Не удалось напечатать профиль"));
  }
}

void TProfileForm::WholeNameButtonClick() {
  if (first_) Q_EMIT wholeNameRequested(first_->subject);
}

void TProfileForm::SaveProfile() {
  if (!first_) return;
  kit::SavePageAs(
      desktop_, this, ShownNames(), windowTitle(),
      [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); },
      &kit::Desktop::showError);
}

bool TProfileForm::eventFilter(QObject* watched, QEvent* event) {
  // Down and Up move between the order's two buttons, which stand side by side, as Right and Left
  // do (Qt's radio buttons go down only to a button below).
  if (event->type() == QEvent::KeyPress &&
      (watched == ui->ByScaleButton || watched == ui->ByStrengthButton)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
      QKeyEvent across(QEvent::KeyPress, key->key() == Qt::Key_Down ? Qt::Key_Right : Qt::Key_Left,
                       key->modifiers());
      QCoreApplication::sendEvent(watched, &across);
      return true;
    }
  }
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
  return QDialog::eventFilter(watched, event);
}
