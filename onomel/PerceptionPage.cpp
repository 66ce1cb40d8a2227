#include "PerceptionPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "Unit3.h"
#include "core/perception/score.h"
#include "core/perception/soundtables.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/fonts.h"
#include "widgets/cp1251text.h"
#include "widgets/fixedheightdelegate.h"
#include "widgets/nameedit.h"
#include "widgets/panel.h"

namespace {

using kit::PixelFont;
using kit::SetLook;

}  // namespace

int PerceptionPage::MarkLeft(int score) { return (score - 1000) * 110 / 1000 + 6; }

PerceptionPage::PerceptionPage(const Controls& controls, kit::Desktop& desktop,
                               onomel::OnomelState& state,
                               const std::optional<onomel::NameTables>& tables, QWidget* window)
    : ui_(controls), desktop_(desktop), state_(state), tables_(tables), window_(window) {}

void PerceptionPage::ApplyLook() {
  SetLook(ui_.PsychoValLabel, PixelFont("Times New Roman Cyr", 27, true, true), Qt::blue);
  // The title is as wide as its text, which the italic overhang makes a little wider here.
  ui_.PsychoValLabel->adjustSize();
  SetLook(ui_.Button2, PixelFont("Times New Roman Cyr", 27, true), Qt::blue);
  ui_.GroupBoxNamPsi->setFont(PixelFont("Arial", 15));
  ui_.GroupBoxNamSc->setFont(PixelFont("Arial", 15));
  SetLook(ui_.EditName2, PixelFont("Times New Roman Cyr", 24, true, true), kit::kNavy);
  ui_.ComboBoxScale->setFont(PixelFont("Arial Cyr", 15, true));
  for (QLabel* pole : {ui_.LabelL, ui_.LabelR}) {
    SetLook(pole, PixelFont("Arial", 13, true), Qt::black);
  }
  for (QLabel* number : {ui_.Label_s1, ui_.Label_s2, ui_.Label_s3, ui_.Label_s4, ui_.Label_s5}) {
    SetLook(number, PixelFont("Arial", 11), kit::kNavy);
  }
  SetLook(ui_.ScaleMark, PixelFont("Arial", 15, true), Qt::red);
}

void PerceptionPage::Setup() {
  ui_.ComboBoxScale->setItemDelegate(new FixedHeightDelegate(18, ui_.ComboBoxScale));
  ui_.EditName2->setValidator(new Cp1251Validator(kNameLength, ui_.EditName2));
  ui_.ImageScale->setAccessibleName(QStringLiteral("Шкала оценки"));
  for (int i = 0; i < onomel::kScaleCount; ++i) {
    ui_.ComboBoxScale->addItem(FromCp1251(onomel::kScaleItems[i]));
  }
  ui_.ComboBoxScale->setCurrentIndex(-1);
  // The mark takes the focus when a score is shown, so that a screen reader speaks the score.
  ui_.ScaleMark->setFocusPolicy(Qt::TabFocus);
  kit::SetAccessibleRole(ui_.ScaleMark, QAccessible::StaticText);
}

void PerceptionPage::DrawScale() {
  QImage image(440, 17, QImage::Format_RGB32);
  image.fill(ui_.Scale->palette().color(QPalette::Window));
  QPainter painter(&image);
  for (int i = 0; i <= 146; ++i) painter.fillRect(3 * i + 1, 3, 1, 11, Qt::black);
  painter.end();
  ui_.ImageScale->setPixmap(QPixmap::fromImage(image));
  ui_.ImageScale->setToolTip(QString());
}

void PerceptionPage::ScoreClick() {
  // Before any stress is known, a score without a chosen scale is on the first one.
  if (ui_.ComboBoxScale->currentIndex() <= 0 && state_.StressPosition == 0) {
    ui_.ComboBoxScale->setCurrentIndex(0);
    ShowScalePoles();
    HideScore();
  }
  ScoreName();
}

void PerceptionPage::ScaleChange() {
  ShowScalePoles();
  HideScore();
  // A screen reader does not hear the list's new item: the score says the scale, or else this.
  if (state_.StressPosition != 0) {
    ScoreName();
  } else {
    kit::Announce(window_, ui_.ComboBoxScale->currentText());
  }
}

void PerceptionPage::NameKeyUp() { CapitalizeEdit(ui_.EditName2); }

void PerceptionPage::NameChange() {
  HideScore();
  state_.StressPosition = 0;
}

std::optional<onomel::ScoreSubject> PerceptionPage::SettleSubject() {
  const onomel::TypedSubject typed = onomel::SubjectOfTypedName(ToCp1251(ui_.EditName2->text()));
  // Only the first word is scored; the edit keeps the user's letter case. Cutting the edit's
  // text is a change of the name, which forgets the stress known before (NameChange).
  SetTextIfChanged(ui_.EditName2, FromCp1251(typed.first_word));

  if (typed.subject.stress != 0) state_.StressPosition = typed.subject.stress;
  if (typed.warning) desktop_.showWarning(window_, FromCp1251(*typed.warning));
  if (!typed.accepted) return std::nullopt;
  if (state_.StressPosition == 0) {
    state_.StressPosition = AskStress(typed.subject.word);
  }
  if (state_.StressPosition == 0) return std::nullopt;  // the user cancelled the question
  onomel::ScoreSubject subject = typed.subject;
  subject.stress = state_.StressPosition;
  return subject;
}

std::uint8_t PerceptionPage::AskStress(std::string_view word) {
  return TAccentDlg::AskStress(desktop_, word, window_,
                               tables_ ? onomel::StoredStress(word, *tables_) : 0);
}

// Scores the subject of the perception edit on the chosen scale and shows the mark and its hints.
void PerceptionPage::ScoreName() {
  const std::optional<onomel::ScoreSubject> subject = SettleSubject();
  if (!subject) return;
  const std::optional<onomel::ScoreDisplay> score =
      onomel::ScorePerception(subject->word, subject->stress, ui_.ComboBoxScale->currentIndex());
  if (!score) return;
  const QString mark_hint = FromCp1251(score->mark_hint);
  const QString verdict = FromCp1251(score->verdict);
  ui_.ScaleMark->move(MarkLeft(score->score), ui_.ScaleMark->y());
  ui_.ScaleMark->setToolTip(mark_hint);
  // A screen reader says a label's name but never its description: the mark reached by Tab is
  // heard with its verdict.
  const QString score_and_verdict = QStringLiteral("%1. %2").arg(mark_hint, verdict);
  ui_.ScaleMark->setAccessibleName(score_and_verdict);
  ui_.ScaleMark->show();
  ui_.ImageScale->setToolTip(verdict);
  ui_.ImageScale->setAccessibleDescription(verdict);
  // Heard where the keyboard is, on "?" and while the user goes through the scales.
  kit::Announce(window_,
                QStringLiteral("%1: %2").arg(ui_.ComboBoxScale->currentText(), score_and_verdict));
}

// The pole words of the chosen scale at the two ends of the bar, each as wide as its word: the
// left one grows to the right from the left end of the bar, the right one to the left from its
// right end.
void PerceptionPage::ShowScalePoles() {
  const onomel::ScalePoles poles = onomel::PolesOfScale(ToCp1251(ui_.ComboBoxScale->currentText()));
  const int right_end = ui_.LabelR->geometry().right();
  ui_.LabelL->setText(FromCp1251(poles.left));
  ui_.LabelR->setText(FromCp1251(poles.right));
  for (QLabel* pole : {ui_.LabelL, ui_.LabelR})
    pole->resize(pole->sizeHint().width(), pole->height());
  ui_.LabelR->move(right_end + 1 - ui_.LabelR->width(), ui_.LabelR->y());
}

// No score shown: the mark hidden and the bar without a hint.
void PerceptionPage::HideScore() {
  ui_.ScaleMark->hide();
  ui_.ImageScale->setToolTip(QString());
  ui_.ImageScale->setAccessibleDescription(QString());
}
