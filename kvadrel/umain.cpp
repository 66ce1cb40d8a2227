#include "umain.h"

#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QShortcut>

#include "core/readings.h"
#include "core/square.h"
#include "core/squaretext.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/enterpress.h"
#include "kit/fonts.h"
#include "kit/keptlist.h"
#include "kit/keys.h"
#include "kit/pagesave.h"
#include "kit/pictures.h"
#include "kit/windowplacement.h"
#include "settings.h"
#include "squarepage.h"
#include "ui_umain.h"
#include "ulines.h"
#include "upeople.h"
#include "widgets/utf8text.h"

namespace {

constexpr QColor kInactiveCaptionText = kit::kFace;  // the classic inactive caption text

// The printed and saved page's name: "Квадрат 15-07-1985". Dashes, not points, in the date: a
// file dialog takes what follows the last point for the file's ending, and would offer
// "Квадрат 15.07.pdf".
QString PageName(const kvadrel::SquareResult& square) {
  return QStringLiteral("Квадрат ") +
         FromUtf8(kvadrel::SquareDate(square)).replace(QLatin1Char('.'), QLatin1Char('-'));
}

// "Версия 1.0.0.0 от 1 августа 2001 г.", from the version and release date the build defines.
QString VersionLine() {
  const QDate released = QDate::fromString(QStringLiteral(KVADREL_RELEASE_DATE), Qt::ISODate);
  const QString date = QLocale(QLocale::Russian).toString(released, QStringLiteral("d MMMM yyyy"));
  return QStringLiteral("Версия %1 от %2 г.").arg(QStringLiteral(KVADREL_VERSION), date);
}

}  // namespace

// Makes the form's controls; answers the date controls among them.
static DateControls SetUpForm(Tfmain* window, Ui::Tfmain& ui) {
  KIT_LOAD_RESOURCES_ONCE(kvadrel);
  // The window shows the program's own texts but for the year, which the user types.
  kit::SetUpClassicWindow(window, kit::OwnTextFont(kit::PixelFont("MS Sans Serif", 11)));
  ui.setupUi(window);
  ui.YEAR->setFont(kit::PixelFont("MS Sans Serif", 11));
  return DateControls(ui.DAY, ui.MONTH, ui.YEAR);
}

Tfmain::Tfmain(kit::Desktop& desktop, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::Tfmain>()),
      desktop_(desktop),
      date_(SetUpForm(this, *ui)) {
  ui->LabelVersion->setText(VersionLine());
  // The pictures are set here and not in the form, which would probe every image plugin.
  setWindowIcon(QIcon(kit::LoadBmpPicture(QStringLiteral(":/kvadrel/kvadrel.bmp"))));
  ui->SpeedButton1->setIcon(QIcon(kit::LoadBmpPicture(QStringLiteral(":/kvadrel/compute.bmp"))));
  ui->Image1->setPixmap(kit::LoadBmpPicture(QStringLiteral(":/kvadrel/logo.bmp")));
  ApplyLook();
  // A fixed dialog frame with a system menu and a close button only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  kit::FixAndCentre(this);

  for (int cell = 1; cell <= 9; ++cell) {
    CellPanel(cell)->setToolTip(FromUtf8(kvadrel::CellHint(cell)));
  }
  for (QWidget* control : {static_cast<QWidget*>(ui->DAY), static_cast<QWidget*>(ui->MONTH),
                           static_cast<QWidget*>(ui->YEAR), static_cast<QWidget*>(ui->RichEdit1)}) {
    control->installEventFilter(this);
  }

  connect(ui->SpeedButton1, &QToolButton::clicked, this, &Tfmain::SpeedButton1Click);
  using Handler = void (Tfmain::*)();
  static constexpr Handler kCellClicks[] = {
      &Tfmain::Kvadrel_panel_1Click, &Tfmain::Kvadrel_panel_2Click, &Tfmain::Kvadrel_panel_3Click,
      &Tfmain::Kvadrel_panel_4Click, &Tfmain::Kvadrel_panel_5Click, &Tfmain::Kvadrel_panel_6Click,
      &Tfmain::Kvadrel_panel_7Click, &Tfmain::Kvadrel_panel_8Click, &Tfmain::Kvadrel_panel_9Click};
  for (int cell = 1; cell <= 9; ++cell) {
    connect(CellPanel(cell), &BevelPanel::clicked, this, kCellClicks[cell - 1]);
  }
  connect(ui->fcLabel2, &ShadowLabel::clicked, this, &Tfmain::fcLabel2Click);
  connect(ui->Label6, &kit::LinkLabel::clicked, this, &Tfmain::Label6Click);

  connect(ui->ButtonLines, &QToolButton::clicked, this, &Tfmain::ButtonLinesClick);
  connect(ui->ButtonRemember, &QToolButton::clicked, this, &Tfmain::ButtonRememberClick);
  connect(ui->ButtonPeople, &QToolButton::clicked, this, &Tfmain::ButtonPeopleClick);
  kit::PressFocusedButtonOnEnter(this);
  const std::pair<QKeySequence, void (Tfmain::*)()> shortcuts[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_L), &Tfmain::ButtonLinesClick},
      {QKeySequence(Qt::CTRL | Qt::Key_D), &Tfmain::ButtonRememberClick},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), &Tfmain::ButtonPeopleClick},
      {QKeySequence(Qt::CTRL | Qt::Key_P), &Tfmain::PrintSquare},
      {QKeySequence(Qt::CTRL | Qt::Key_S), &Tfmain::SaveSquare},
      {QKeySequence(QKeySequence::Copy), &Tfmain::CopySquare}};
  for (const auto& [keys, handler] : shortcuts) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, handler);
  }
}

Tfmain::~Tfmain() = default;

// Restoring the minimised window is a show event from the window system, which must not reset
// the date the user chose.
void Tfmain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

bool Tfmain::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+C copies what is selected in the pane or the year field as the control always did, and
  // the square when nothing is: the control then leaves the key to the window's shortcut.
  // The year field's line edit would take Ctrl+D for deleting a character: the people's keys are
  // the window's.
  if (event->type() == QEvent::ShortcutOverride) {
    const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
    if (keys == QKeyCombination(Qt::CTRL, Qt::Key_D) ||
        keys == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_D)) {
      event->ignore();
      return true;
    }
  }
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    if (HasSelectedText(watched)) {
      event->accept();
    } else {
      event->ignore();
    }
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    DAYKeyPress(key);
    // A closed date list does nothing with Enter on the classic desktop, but under GTK's desktop
    // theme Enter opens it, over the result just computed. The year field would select its
    // text again, and Ctrl+C then copy the year instead of the square just computed.
    if (kit::IsEnter(key) && watched != ui->RichEdit1) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Tfmain::FormShow() {
  ui->DAY->setCurrentIndex(0);
  ui->MONTH->setCurrentIndex(0);
}

void Tfmain::SpeedButton1Click() { ShowSquareOfDate(); }

const kvadrel::SquareResult* Tfmain::ShowSquareOfDate() {
  const kvadrel::SquareResult square = date_.Square();
  if (!square.Valid) {
    desktop_.showMessage(this, FromUtf8(kvadrel::kNoSuchDate));
    return nullptr;
  }
  for (int cell = 1; cell <= 9; ++cell) {
    CellPanel(cell)->setText(FromUtf8(square.Cells[cell]),
                             FromUtf8(kvadrel::CellInWords(cell, square.Cells[cell].size())));
  }
  QStringList lines;
  for (std::string_view line : kvadrel::ReadingLines(square)) lines.append(FromUtf8(line));
  ui->RichEdit1->setLines(lines);
  QStringList cells;
  for (int cell = 1; cell <= 9; ++cell) {
    // As Tab to the panel says it: "Ячейка 1: две единицы", "Ячейка 5: пусто".
    cells.append(QAccessible::queryAccessibleInterface(CellPanel(cell))->text(QAccessible::Name));
  }
  kit::Announce(this, cells.join(QStringLiteral(", ")) + QStringLiteral(". ") + lines.join(u' '));
  if (lines_ && lines_->isVisible()) lines_->ShowSquare(square);
  square_ = square;
  // The year's text, selected by the field itself when the keyboard came to it, is no choice of
  // the user's: right after computing, Ctrl+C copies the square.
  if (auto* year = ui->YEAR->findChild<QLineEdit*>()) year->deselect();
  return &square_;
}

void Tfmain::DAYKeyPress(int key) {
  if (kit::IsEnter(key)) SpeedButton1Click();
}

void Tfmain::Kvadrel_panel_1Click() { ShowCellDescription(1); }
void Tfmain::Kvadrel_panel_2Click() { ShowCellDescription(2); }
void Tfmain::Kvadrel_panel_3Click() { ShowCellDescription(3); }
void Tfmain::Kvadrel_panel_4Click() { ShowCellDescription(4); }
void Tfmain::Kvadrel_panel_5Click() { ShowCellDescription(5); }
void Tfmain::Kvadrel_panel_6Click() { ShowCellDescription(6); }
void Tfmain::Kvadrel_panel_7Click() { ShowCellDescription(7); }
void Tfmain::Kvadrel_panel_8Click() { ShowCellDescription(8); }
void Tfmain::Kvadrel_panel_9Click() { ShowCellDescription(9); }

void Tfmain::fcLabel2Click() { desktop_.openAddress(this, QString::fromLatin1(HomePageAddress)); }

void Tfmain::Label6Click() { desktop_.openAddress(this, QString::fromLatin1(AuthorMailAddress)); }

void Tfmain::ButtonLinesClick() {
  const kvadrel::SquareResult* square = ShownSquare();
  if (!square) return;
  if (!lines_) lines_ = new Tflines(desktop_, this);
  lines_->Open(*square);
}

Tfpeople* Tfmain::People() {
  if (!people_) {
    people_ = new Tfpeople(desktop_, kit::KeptListPath(kvadrel::PeopleKind().fileName), this);
    connect(people_, &Tfpeople::openPerson, this, &Tfmain::ShowPerson);
    connect(people_, &Tfpeople::comparePeople, this, &Tfmain::ComparePeople);
  }
  return people_;
}

void Tfmain::ButtonRememberClick() {
  const DateControls::Date date = date_.Chosen();
  if (!kvadrel::IsValidDate(date.day, date.month, date.year)) {
    desktop_.showMessage(this, FromUtf8(kvadrel::kNoSuchDate));
    return;
  }
  People()->Remember(date.day, date.month, date.year);
}

void Tfmain::ButtonPeopleClick() {
  const DateControls::Date date = date_.Chosen();
  People()->OpenList(date.day, date.month, date.year);
}

void Tfmain::ShowPerson(const kvadrel::Person& person) {
  date_.Show(person.day, person.month, person.year);
  ShowSquareOfDate();
}

void Tfmain::ComparePeople(const kvadrel::Person& first, const kvadrel::Person& second) {
  ShowPerson(first);
  if (!square_.Valid) return;
  if (!lines_) lines_ = new Tflines(desktop_, this);
  lines_->Compare(square_, second.day, second.month, second.year);
}

void Tfmain::PrintSquare() {
  const kvadrel::SquareResult* square = ShownSquare();
  if (!square) return;
  const kit::Desktop::Printed printed = desktop_.printPage(
      this, PageName(*square),
      [square](QPainter& painter, const QRectF& page) { PaintSquarePage(painter, page, *square); });
  if (printed == kit::Desktop::Printed::Failed) {
    desktop_.showMessage(this, QStringLiteral("Не удалось напечатать квадрат"));
  }
}

void Tfmain::SaveSquare() {
  const kvadrel::SquareResult* square = ShownSquare();
  if (!square) return;
  kit::SavePageAs(
      desktop_, this, PageName(*square), PageName(*square),
      [square](QPainter& painter, const QRectF& page) { PaintSquarePage(painter, page, *square); },
      &kit::Desktop::showMessage);
}

void Tfmain::CopySquare() {
  if (const kvadrel::SquareResult* square = ShownSquare())
    desktop_.setClipboardText(FromUtf8(kvadrel::SquareText(*square)));
}

const kvadrel::SquareResult* Tfmain::ShownSquare() {
  return square_.Valid ? &square_ : ShowSquareOfDate();
}

bool Tfmain::HasSelectedText(QObject* control) const {
  if (control == ui->RichEdit1) return ui->RichEdit1->textCursor().hasSelection();
  if (control == ui->YEAR) {
    const auto* edit = ui->YEAR->findChild<QLineEdit*>();
    return edit && edit->hasSelectedText();
  }
  return false;
}

// The classic fonts and colours of the controls. The font heights are in pixels, which a form
// cannot state, so the look is set here in one place (style sheets would cost start-up time and
// memory); only the window's own font and colours are set in the constructor, before its controls
// are made.
void Tfmain::ApplyLook() {
  ui->Panel3->setAutoFillBackground(true);
  kit::SetColour(ui->Panel3, QPalette::Window, kit::kSilver);

  const QFont cell_font = kit::OwnTextFont(kit::PixelFont("Times New Roman", 21, true));
  for (int cell = 1; cell <= 9; ++cell) {
    BevelPanel* panel = CellPanel(cell);
    panel->setFont(cell_font);
    kit::SetColour(panel, QPalette::WindowText, Qt::black);
    for (QLabel* digit : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      kit::SetColour(digit, QPalette::WindowText, kit::kTeal);
    }
  }
  ui->fcLabel2->setFont(kit::OwnTextFont(kit::PixelFont("Times New Roman", 19, true)));
  kit::SetColour(ui->fcLabel2, QPalette::WindowText, Qt::blue);
  ui->Label2->setFont(kit::OwnTextFont(kit::PixelFont("Times New Roman", 16, true)));
  kit::SetColour(ui->Label2, QPalette::WindowText, Qt::black);
  kit::SetColour(ui->LabelVersion, QPalette::WindowText, Qt::black);
  ui->Label6->setFont(kit::OwnTextFont(kit::PixelFont("MS Sans Serif", 11, true)));
  kit::SetColour(ui->Label6, QPalette::WindowText, Qt::blue);
  ui->RichEdit1->setFont(kit::OwnTextFont(kit::PixelFont("Times New Roman", 15, false, true)));
  kit::SetColour(ui->RichEdit1, QPalette::Base, kInactiveCaptionText);
}

BevelPanel* Tfmain::CellPanel(int cell) const {
  BevelPanel* const panels[] = {ui->Kvadrel_panel_1, ui->Kvadrel_panel_2, ui->Kvadrel_panel_3,
                                ui->Kvadrel_panel_4, ui->Kvadrel_panel_5, ui->Kvadrel_panel_6,
                                ui->Kvadrel_panel_7, ui->Kvadrel_panel_8, ui->Kvadrel_panel_9};
  return panels[cell - 1];
}

void Tfmain::ShowCellDescription(int cell) {
  desktop_.showMessage(this, FromUtf8(kvadrel::CellDescription(cell)));
}
