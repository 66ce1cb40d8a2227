#include "Unit3.h"

#include <QPushButton>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "core/letters/letters.h"
#include "core/letters/shortstring.h"
#include "core/perception/stress.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/fonts.h"
#include "kit/windowplacement.h"
#include "ui_Unit3.h"
#include "widgets/cp1251text.h"

namespace {

using kit::FixAndCentre;
using kit::PixelFont;

// The row of letter buttons: 22 × 22 at top 53, the last letter's at left 365 and each earlier
// one 25 pixels further left.
constexpr int kButtonSize = 22;
constexpr int kButtonTop = 53;
constexpr int kLastButtonLeft = 365;
constexpr int kButtonStep = 25;

// A letter button is painted with the program's one classic palette. The style keeps the
// pictures of the buttons it draws in the application's picture cache, under the cache key of
// the palette they are drawn with, and each new widget's palette has a key of its own, whatever
// its colours: drawn with their own palettes, the buttons of every showing would add pictures
// that no later button finds, about 12 KB a dialog, kept up to the cache's limit of 10 MB.
class LetterButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = kit::ClassicPalette();
    painter.drawControl(QStyle::CE_PushButton, option);
  }
};

}  // namespace

TAccentDlg::TAccentDlg(kit::Desktop& desktop, std::string_view word, QWidget* parent,
                       std::uint8_t proposed, Word what)
    : QDialog(parent),
      ui(std::make_unique<Ui::TAccentDlg>()),
      desktop_(desktop),
      word_(word),
      proposed_(proposed),
      what_(what) {
  kit::SetClassicPalette(this);
  ui->setupUi(this);
  if (what_ == Word::Surname) {
    ui->StaticText1->setText(QStringLiteral("На какую букву падает ударение в этой фамилии ?"));
  }
  // A surname longer than a name: the dialog and its panel grow to the right, a letter's room
  // for each letter more, and the question stays in the middle.
  if (word_.size() > onomel::kNameLength) {
    row_shift_ = kButtonStep * static_cast<int>(word_.size() - onomel::kNameLength);
    resize(width() + row_shift_, height());
    ui->Panel1->resize(ui->Panel1->width() + row_shift_, ui->Panel1->height());
    ui->StaticText1->move(ui->StaticText1->x() + row_shift_ / 2, ui->StaticText1->y());
  }
  // A fixed dialog border with a title and no border icons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  FixAndCentre(this);

  setFont(PixelFont("Arial", 16));
  kit::SetColour(ui->StaticText1, QPalette::WindowText, kit::kNavy);
  // The question's place was measured with Windows' Arial; where the metric twin draws it a few
  // pixels wider, the text grows about its centre instead of being cut off at both ends.
  const int missing = ui->StaticText1->sizeHint().width() - ui->StaticText1->width();
  if (missing > 0) {
    ui->StaticText1->setGeometry(
        ui->StaticText1->geometry().adjusted(-(missing + 1) / 2, 0, missing / 2, 0));
  }
}

TAccentDlg::~TAccentDlg() = default;

std::uint8_t TAccentDlg::AskStress(kit::Desktop& desktop, std::string_view word, QWidget* parent,
                                   std::uint8_t proposed, Word what) {
  TAccentDlg dialog(desktop, word, parent, proposed, what);
  dialog.exec();
  return dialog.ChosenStress();
}

void TAccentDlg::showEvent(QShowEvent* event) {
  // Each showing gets its row of letters.
  if (!event->spontaneous()) FormActivate();
  QDialog::showEvent(event);
}

void TAccentDlg::FormActivate() {
  for (QPushButton* button : letter_buttons_) delete button;
  letter_buttons_.clear();

  const std::string_view word = word_;
  const int n = static_cast<int>(word.size());
  for (int i = 1; i <= n; ++i) {
    const QString letter = FromCp1251(word.substr(i - 1, 1));
    auto* button = new LetterButton(this);
    button->setObjectName(QStringLiteral("LetterButton%1").arg(i));
    button->setGeometry(kLastButtonLeft + row_shift_ - kButtonStep * (n - i), kButtonTop,
                        kButtonSize, kButtonSize);
    button->setText(QString(letter).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setAccessibleName(
        FromCp1251(onomel::LetterButtonName(word, static_cast<std::size_t>(i))));
    connect(button, &QPushButton::clicked, this, [this, i] { LetterButtonClick(i); });
    button->show();
    button->raise();
    letter_buttons_.push_back(button);
  }
  // A screen reader reads the question with the dialog's texts, and then its description: the
  // word as its letters stand, and the letter the dictionary stresses, which has the focus.
  QString description =
      (what_ == Word::Surname ? QStringLiteral("Фамилия: ") : QStringLiteral("Имя: ")) +
      FromCp1251(word);
  const bool proposes =
      proposed_ >= 1 && proposed_ <= word.size() && onomel::VowelRus(word[proposed_ - 1]);
  if (proposes) {
    description += QStringLiteral(". Ударение по словарю: %1.")
                       .arg(FromCp1251(onomel::LetterButtonName(word, proposed_)).toLower());
  }
  setAccessibleDescription(description);
  if (!letter_buttons_.empty()) {
    letter_buttons_[proposes ? proposed_ - 1 : 0]->setFocus();
  }
}

void TAccentDlg::LetterButtonClick(int position) {
  const auto letter = static_cast<std::uint8_t>(position);
  const onomel::StressClick click = onomel::ClickStressLetter(word_, letter);
  if (click.error) {
    desktop_.showError(this, FromCp1251(*click.error));
    return;
  }
  if (desktop_.confirm(this, FromCp1251(click.question))) {
    chosen_ = letter;
    accept();
  }
}

void TAccentDlg::reject() {
  chosen_ = 0;
  QDialog::reject();
}
