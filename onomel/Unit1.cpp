#include "Unit1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

#include "ProfileForm.h"
#include "SearchForm.h"
#include "Unit2.h"
#include "Unit3.h"
#include "dictionary/lookup.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/fonts.h"
#include "kit/pictures.h"
#include "kit/windowplacement.h"
#include "letters/copymark.h"
#include "letters/letters.h"
#include "namenumber/namenumber.h"
#include "perception/score.h"
#include "perception/soundtables.h"
#include "ui_Unit1.h"
#include "widgets/cp1251text.h"
#include "widgets/desktop.h"
#include "widgets/fixedheightdelegate.h"
#include "widgets/windowhook.h"
#include "widgets/windowsetup.h"

namespace {

using kit::FixAndCentre;
using kit::kFace;
using kit::kNavy;
using kit::LoadPngPicture;
using kit::PixelFont;
using kit::SetColour;
using kit::SetLook;
constexpr int kNameLength = 15;

void SetTextIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// The keys whose release leaves a name list's edit line as it is: Enter, Page Up, Page Down, End,
// Home and the four arrows.
bool KeepsNameListText(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The keys whose release leaves the name-number display as it is, besides Enter: Shift, Ctrl,
// Alt, Caps Lock and the keys that keep a name list's text.
bool KeepsNameNumber(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
      return true;
    default:
      return !IsEnter(key) && KeepsNameListText(key);
  }
}

// Puts a typed name in the form the name edits show: capital first letter, small letters after
// it, at most 15 characters. The caret and the selection stay as they were, so that what the user
// types next replaces a selection made with Shift and the arrows, Home or End.
void CapitalizeEdit(QLineEdit* edit) {
  const std::string typed = ToCp1251(edit->text());
  if (typed.empty()) return;
  const QString shown = FromCp1251(onomel::CapitalizeRus(typed).view().substr(0, kNameLength));
  if (shown == edit->text()) return;
  const int caret = edit->cursorPosition();
  const int start = edit->selectionStart();
  const int length = static_cast<int>(edit->selectedText().size());
  edit->setText(shown);
  const int size = static_cast<int>(shown.size());
  if (length > 0 && start + length <= size) {
    // The caret is at one end of the selection: select from the other end to it.
    const int anchor = caret == start ? start + length : start;
    edit->setSelection(anchor, caret - anchor);
  } else {
    edit->setCursorPosition(std::min(caret, size));
  }
}

}  // namespace

TMainForm::TMainForm(Desktop& desktop, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TMainForm>()), desktop_(desktop) {
  kit::ExposeAsFrame(this);
  LoadProgramResources();
  // The window's font and colours first, so that the controls are made with them instead of
  // being restyled one by one afterwards.
  setFont(PixelFont("MS Sans Serif", 13));
  kit::SetClassicPalette(this);
  ui->setupUi(this);
  setWindowTitle(QStringLiteral(ONOMEL_PRODUCT));
  // The captions of the name pages name the program until a name is looked up there.
  ui->StaticTextM->setText(QStringLiteral(ONOMEL_PRODUCT));
  ui->StaticTextF->setText(QStringLiteral(ONOMEL_PRODUCT));
  setWindowIcon(QIcon(LoadPngPicture(QStringLiteral(":/onomel/onomel.png"))));
  // A fixed single border with a system menu and a minimise button, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  FixAndCentre(this);
  ApplyLook();

  for (QLineEdit* edit : {ui->EditName1, ui->EditName2}) {
    edit->setValidator(new Cp1251Validator(kNameLength, edit));
  }
  // The four name edits say which page they are on.
  const std::pair<QWidget*, QLineEdit*> name_edits[] = {{ui->TabSheetF, ui->ComboBoxF->lineEdit()},
                                                        {ui->TabSheetM, ui->ComboBoxM->lineEdit()},
                                                        {ui->TabSheetN, ui->EditName1},
                                                        {ui->TabSheetP, ui->EditName2}};
  for (const auto& [page, edit] : name_edits) {
    edit->setAccessibleName(
        QStringLiteral("Имя, %1").arg(ui->PageControl1->tabText(ui->PageControl1->indexOf(page))));
  }
  ui->EditName1->installEventFilter(this);
  ui->EditName2->installEventFilter(this);
  ui->StaticText3->setAccessiblePrefix(QStringLiteral("Число имени: "));
  ui->ImageScale->setAccessibleName(QStringLiteral("Шкала оценки"));
  for (int i = 0; i < onomel::kScaleCount; ++i) {
    ui->ComboBoxScale->addItem(FromCp1251(onomel::kScaleItems[i]));
  }
  ui->ComboBoxScale->setCurrentIndex(-1);
  // A long reading scrolls instead of being cut off at the bottom.
  ui->MemoN->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The mark takes the focus when a score is shown, so that a screen reader speaks the score.
  ui->ScaleMark->setFocusPolicy(Qt::TabFocus);
  kit::SetAccessibleRole(ui->ScaleMark, QAccessible::StaticText);

  FormCreate();

  // The profile of a name: Ctrl+P, or the button under the page's panel; on a name page it waits
  // for a record to be shown.
  female_.profile_button = ui->ProfileButtonF;
  male_.profile_button = ui->ProfileButtonM;
  for (QPushButton* button : {ui->ProfileButtonF, ui->ProfileButtonM, ui->ProfileButtonP}) {
    connect(button, &QPushButton::clicked, this, &TMainForm::OpenProfile);
  }
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this,
          &TMainForm::OpenProfile);

  connect(ui->PageControl1, &PageControl::changing, this, &TMainForm::PageControl1Changing);
  connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TMainForm::FocusPageStart);
  // Ctrl+Tab and Ctrl+Shift+Tab change the page from every control, also from those that would
  // keep the keys for themselves.
  const std::pair<QKeySequence, int> page_keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}};
  for (const auto& [keys, step] : page_keys) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, step = step] {
      const int count = ui->PageControl1->count();
      ui->PageControl1->setCurrentIndex((ui->PageControl1->currentIndex() + step + count) % count);
    });
  }
  // Ctrl+F on a name page, or its button, opens the search window.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
          [this] {
            const QWidget* page = ui->PageControl1->currentWidget();
            if (page == ui->TabSheetF || page == ui->TabSheetM) ShowSearchForm();
          });
  connect(ui->ButtonSearchF, &QPushButton::clicked, this, &TMainForm::ShowSearchForm);
  connect(ui->ButtonSearchM, &QPushButton::clicked, this, &TMainForm::ShowSearchForm);
  connect(ui->ComboBoxF, &SimpleComboBox::selected, this, &TMainForm::ComboBoxFClick);
  connect(ui->ComboBoxM, &SimpleComboBox::selected, this, &TMainForm::ComboBoxMClick);
  connect(ui->ComboBoxF, &SimpleComboBox::keyDown, this, &TMainForm::ComboBoxFKeyDown);
  connect(ui->ComboBoxM, &SimpleComboBox::keyDown, this, &TMainForm::ComboBoxMKeyDown);
  connect(ui->ComboBoxF, &SimpleComboBox::keyUp, this, &TMainForm::ComboBoxFKeyUp);
  connect(ui->ComboBoxM, &SimpleComboBox::keyUp, this, &TMainForm::ComboBoxMKeyUp);
  connect(ui->Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
  connect(ui->Button2, &QPushButton::clicked, this, &TMainForm::Button2Click);
  // A pick by the user, by mouse or keys; a selection made by the program runs the handler itself.
  connect(ui->ComboBoxScale, &QComboBox::activated, this, &TMainForm::ComboBoxScaleChange);
  connect(ui->EditName2, &QLineEdit::textChanged, this, &TMainForm::EditName2Change);

  RxWinHook = std::make_unique<WindowHook>();
  connect(RxWinHook.get(), &WindowHook::beforeMessage, this, &TMainForm::RxWinHookBeforeMessage);
  connect(ui->MemoM, &Memo::entered, RxWinHook.get(), [this] { MemoMEnter(); });
  connect(ui->MemoF, &Memo::entered, RxWinHook.get(), [this] { MemoFEnter(); });
  // What leaves the meaning panes leaves them marked, never as a plain selection.
  ui->MemoM->setExportsSelection(false);
  ui->MemoF->setExportsSelection(false);
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
  state_.CurrentRecordIndex = 0;

  tables_.emplace(onomel::FillNameTables());
  female_ = {ui->ComboBoxF,
             ui->StaticTextF,
             ui->MemoF,
             &tables_->FemaleNames,
             tables_->FemaleNames.ItemNames(),
             &TMainForm::DisplayFNameMeaning};
  male_ = {ui->ComboBoxM,
           ui->StaticTextM,
           ui->MemoM,
           &tables_->MaleNames,
           tables_->MaleNames.ItemNames(),
           &TMainForm::DisplayMNameMeaning};
  for (NamePage* page : {&female_, &male_}) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(page->items.size()));
    for (const std::string& item : page->items) items.append(FromCp1251(item));
    page->list->addItems(items);
  }

  ui->MemoM->setLines({QStringLiteral("СПРАВОЧНИК."), QStringLiteral("Имена: Происхождение,"),
                       QStringLiteral("значение. Число имени."),
                       QStringLiteral("Психоэмоциональное"), QStringLiteral("восприятие имени.")});
  ui->MemoF->setLines(ui->MemoM->lines());

  DrawScale();
  state_.StressPosition = 0;
  desktop_.seedRandomFromClock();
}

void TMainForm::DrawScale() {
  QImage image(440, 17, QImage::Format_RGB32);
  image.fill(ui->Scale->palette().color(QPalette::Window));
  QPainter painter(&image);
  for (int i = 0; i <= 146; ++i) painter.fillRect(3 * i + 1, 3, 1, 11, Qt::black);
  painter.end();
  ui->ImageScale->setPixmap(QPixmap::fromImage(image));
  ui->ImageScale->setToolTip(QString());
}

void TMainForm::PageControl1Changing(int leaving) {
  const QWidget* page = ui->PageControl1->widget(leaving);
  if (page == ui->TabSheetM || page == ui->TabSheetF) {
    const QString name = (page == ui->TabSheetM ? ui->ComboBoxM : ui->ComboBoxF)->text();
    SetTextIfChanged(ui->EditName1, name);
    SetTextIfChanged(ui->EditName2, name);
    ResetNameNumber();
    state_.CurrentRecordIndex = 0;
  } else if (page == ui->TabSheetN) {
    state_.CurrentRecordIndex = 0;
  }
}

// After a page change the keyboard is in the new page: in its name edit.
void TMainForm::FocusPageStart(int index) {
  QWidget* const page = ui->PageControl1->widget(index);
  QWidget* const start = page == ui->TabSheetM   ? static_cast<QWidget*>(ui->ComboBoxM)
                         : page == ui->TabSheetF ? static_cast<QWidget*>(ui->ComboBoxF)
                         : page == ui->TabSheetN ? ui->EditName1
                                                 : ui->EditName2;
  start->setFocus(Qt::OtherFocusReason);
  // A screen reader does not say the page a page change leads to.
  kit::Announce(this, QStringLiteral("Вкладка «%1»").arg(ui->PageControl1->tabText(index)));
}

void TMainForm::ComboBoxFClick() { NameListClick(female_); }
void TMainForm::ComboBoxMClick() { NameListClick(male_); }
void TMainForm::ComboBoxFKeyDown(int key) { NameListKeyDown(female_, key); }
void TMainForm::ComboBoxMKeyDown(int key) { NameListKeyDown(male_, key); }
void TMainForm::ComboBoxFKeyUp(int key) { NameListKeyUp(female_, key); }
void TMainForm::ComboBoxMKeyUp(int key) { NameListKeyUp(male_, key); }
void TMainForm::DisplayFNameMeaning() { DisplayNameMeaning(female_); }
void TMainForm::DisplayMNameMeaning() { DisplayNameMeaning(male_); }

void TMainForm::NameListClick(NamePage& page) {
  state_.CurrentRecordIndex = page.list->itemIndex();
  state_.CurrentName = ToCp1251(page.list->text());
  (this->*page.display)();
}

void TMainForm::NameListKeyDown(NamePage& page, int key) {
  if (!IsEnter(key)) return;
  const int chosen = onomel::EnterWalkIndex(page.items, ToCp1251(page.list->text()));
  page.list->setItemIndex(chosen);
  state_.CurrentName = ToCp1251(page.list->text());
  state_.CurrentRecordIndex = chosen;
  (this->*page.display)();
  page.list->lineEdit()->selectAll();
}

void TMainForm::NameListKeyUp(NamePage& page, int key) {
  if (KeepsNameListText(key)) return;
  CapitalizeEdit(page.list->lineEdit());
}

void TMainForm::DisplayNameMeaning(NamePage& page) {
  page.shown_record =
      onomel::FindRecordNumber(*page.table, state_.CurrentName.view(), state_.CurrentRecordIndex);
  page.profile_button->setEnabled(true);
  const onomel::NameRecord& record = *page.table->Record(page.shown_record);
  page.caption->setCaption(FromCp1251(record.Name.view()));
  page.pane->setAccessibleName(QStringLiteral("Значение имени: ") + page.caption->text());
  for (int line = 1; line <= 5; ++line) {
    page.pane->setLine(line, FromCp1251(record.Lines[line - 1].view()));
  }
  kit::Announce(this,
                page.pane->accessibleName() + QStringLiteral(". ") + page.pane->toPlainText());
}

void TMainForm::EditName1KeyUp(int key) {
  if (IsEnter(key)) {
    Button1Click();
    return;
  }
  if (KeepsNameNumber(key)) return;
  ResetNameNumber();
  CapitalizeEdit(ui->EditName1);
}

void TMainForm::Button1Click() { DisplayNameNumber(); }

void TMainForm::DisplayNameNumber() {
  const std::string typed = ToCp1251(ui->EditName1->text());
  state_.CurrentName = typed;
  const onomel::NameNumberDisplay display = onomel::ComputeNameNumber(typed);
  ui->MemoN->setLines({QStringLiteral(" "), QStringLiteral(" ")});
  for (const std::string& warning : display.warnings) {
    desktop_.showWarning(this, FromCp1251(warning));
  }
  ui->MemoN->setFont(PixelFont("Arial Cyr", display.font_height));
  if (display.caption) ui->StaticText3->setCaption(QString::fromStdString(*display.caption));
  ui->MemoN->setLines({FromCp1251(display.pane_lines[0]), FromCp1251(display.pane_lines[1])});
  kit::Announce(
      this,
      QStringLiteral("Число имени: %1. %2").arg(ui->StaticText3->text(), ui->MemoN->toPlainText()));
}

// Nothing computed: the reading pane blank and the number box "?".
void TMainForm::ResetNameNumber() {
  ui->MemoN->setLines({QStringLiteral(" ")});
  ui->StaticText3->setCaption(QStringLiteral("?"));
}

void TMainForm::Button2Click() {
  // Before any stress is known, a score without a chosen scale is on the first one.
  if (ui->ComboBoxScale->currentIndex() <= 0 && state_.StressPosition == 0) {
    ui->ComboBoxScale->setCurrentIndex(0);
    ShowScalePoles();
    HideScore();
  }
  ScorePerceptionName();
}

// Scores the first word of the perception edit on the chosen scale: the check of the name, the
// stress (from the letters, from before, or asked in the stress dialog), the mark and its hints.
void TMainForm::ScorePerceptionName() {
  if (!SettlePerceptionStress()) return;
  const std::optional<onomel::ScoreDisplay> score = onomel::ScorePerception(
      state_.PerceptionWord.view(), state_.StressPosition, ui->ComboBoxScale->currentIndex());
  if (!score) return;
  const QString mark_hint = FromCp1251(score->mark_hint);
  const QString verdict = FromCp1251(score->verdict);
  ui->ScaleMark->move(score->mark_left, ui->ScaleMark->y());
  ui->ScaleMark->setToolTip(mark_hint);
  ui->ScaleMark->setAccessibleName(mark_hint);
  ui->ScaleMark->setAccessibleDescription(verdict);
  ui->ScaleMark->show();
  ui->ImageScale->setToolTip(verdict);
  ui->ImageScale->setAccessibleDescription(verdict);
  // Heard where the keyboard is, on "?" and while the user goes through the scales.
  kit::Announce(
      this, QStringLiteral("%1: %2. %3").arg(ui->ComboBoxScale->currentText(), mark_hint, verdict));
}

// The first word of the perception edit and its stress, as "?" settles them: the word cut from
// the edit and lower-cased, the check of the name with its warning, and the stress from the
// letters, from before, or asked in the stress dialog. False when the name is refused or the
// user cancels the question.
bool TMainForm::SettlePerceptionStress() {
  const std::string typed = ToCp1251(ui->EditName2->text());
  const std::string_view word = onomel::FirstWordOfName(typed);
  state_.PerceptionWord = onomel::LowCaseRus(word).view();
  // Only the first word is scored; the edit keeps the user's letter case. Cutting the edit's
  // text is a change of the name, which forgets the stress.
  SetTextIfChanged(ui->EditName2, FromCp1251(word));

  const onomel::NameCheck check = onomel::NameVerification(word, state_.PerceptionWord.size());
  if (check.stress != 0) state_.StressPosition = check.stress;
  if (check.warning) desktop_.showWarning(this, FromCp1251(*check.warning));
  if (!check.accepted) return false;
  if (state_.StressPosition == 0) state_.StressPosition = ShowAccentDialog();
  return state_.StressPosition != 0;  // 0: the user cancelled the question
}

void TMainForm::OpenProfile() {
  QWidget* const page = ui->PageControl1->currentWidget();
  if (page == ui->TabSheetP) {
    if (!SettlePerceptionStress()) return;
    ShowProfile({std::string(onomel::CapitalizeRus(state_.PerceptionWord.view()).view()),
                 state_.PerceptionWord.str(), state_.StressPosition});
  } else if (page == ui->TabSheetF || page == ui->TabSheetM) {
    const NamePage& names = page == ui->TabSheetF ? female_ : male_;
    if (names.shown_record != 0) OpenProfileOfRecord(page == ui->TabSheetF, names.shown_record);
  }
}

// The profile of a dictionary record, with the stress stored with it.
void TMainForm::OpenProfileOfRecord(bool female, int record_number) {
  const onomel::NameRecord* record = (female ? female_ : male_).table->Record(record_number);
  if (record == nullptr) return;
  const std::string_view name = onomel::FirstWordOfName(record->Name.view());
  ShowProfile({std::string(name), std::string(onomel::LowCaseRus(name).view()), record->Stress});
}

void TMainForm::ShowProfile(const ProfileSubject& subject) {
  if (!profile_) profile_ = std::make_unique<TProfileForm>(desktop_, *tables_, this);
  if (!profile_->ShowName(subject)) return;
  profile_->show();
  profile_->raise();
  profile_->activateWindow();
}

void TMainForm::ComboBoxScaleChange() {
  ShowScalePoles();
  HideScore();
  // A screen reader does not hear the list's new item: the score says the scale, or else this.
  if (state_.StressPosition != 0) {
    ScorePerceptionName();
  } else {
    kit::Announce(this, ui->ComboBoxScale->currentText());
  }
}

// The pole words of the chosen scale at the two ends of the bar, each as wide as its word: the
// left one grows to the right from the left end of the bar, the right one to the left from its
// right end.
void TMainForm::ShowScalePoles() {
  const onomel::ScalePoles poles = onomel::PolesOfScale(ToCp1251(ui->ComboBoxScale->currentText()));
  const int right_end = ui->LabelR->geometry().right();
  ui->LabelL->setText(FromCp1251(poles.left));
  ui->LabelR->setText(FromCp1251(poles.right));
  for (QLabel* pole : {ui->LabelL, ui->LabelR})
    pole->resize(pole->sizeHint().width(), pole->height());
  ui->LabelR->move(right_end + 1 - ui->LabelR->width(), ui->LabelR->y());
}

void TMainForm::EditName2KeyUp(int) { CapitalizeEdit(ui->EditName2); }

void TMainForm::EditName2Change() {
  HideScore();
  state_.StressPosition = 0;
}

// No score shown: the mark hidden and the bar without a hint.
void TMainForm::HideScore() {
  ui->ScaleMark->hide();
  ui->ImageScale->setToolTip(QString());
  ui->ImageScale->setAccessibleDescription(QString());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->EditName2 && event->type() == QEvent::KeyRelease &&
      !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    EditName2KeyUp(static_cast<QKeyEvent*>(event)->key());
  }
  if (watched == ui->EditName1 &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    const auto* key_event = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
      if (IsEnter(key_event->key())) enter_pressed_in_name_edit_ = true;
    } else if (!key_event->isAutoRepeat()) {
      // The release of an Enter pressed elsewhere (the Enter that closed a warning box) is not
      // a request to compute again.
      const bool counts = !IsEnter(key_event->key()) || enter_pressed_in_name_edit_;
      if (IsEnter(key_event->key())) enter_pressed_in_name_edit_ = false;
      if (counts) EditName1KeyUp(key_event->key());
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The classic fonts and colours of the controls. The font heights are in pixels, which a form
// cannot state, so the whole look is set here in one place.
void TMainForm::ApplyLook() {
  ui->PageControl1->tabBar()->setFont(PixelFont("Arial Cyr", 15));
  ui->PageControl1->setTabSize(QSize(129, 30));

  for (SimpleComboBox* list : {ui->ComboBoxM, ui->ComboBoxF}) {
    list->setFont(PixelFont("Arial", 18, false, true));
    list->setItemHeight(22);
  }
  for (StaticText* caption : {ui->StaticTextM, ui->StaticTextF}) {
    SetLook(caption, PixelFont("Times New Roman", 27, false, true), Qt::blue);
  }
  for (Memo* pane : {ui->MemoM, ui->MemoF, ui->MemoN}) {
    SetColour(pane, QPalette::Base, kFace);
    SetColour(pane, QPalette::Text, kNavy);
  }
  // Some records have lines longer than the pane is wide: those are condensed to fit.
  for (Memo* pane : {ui->MemoM, ui->MemoF}) {
    pane->setFont(PixelFont("Arial Cyr", 20));
    pane->setCondensesLongLines(true);
  }
  ui->MemoN->setFont(PixelFont("Arial Cyr", 14));

  SetLook(ui->NameNumLabel, PixelFont("Times New Roman Cyr", 27, true, true), Qt::blue);
  SetLook(ui->EditName1, PixelFont("Times New Roman Cyr", 27, true, true), kNavy);
  SetLook(ui->Button1, PixelFont("Times New Roman Cyr", 27, true), Qt::blue);
  SetLook(ui->StaticText3, PixelFont("Times New Roman", 27, true, true), Qt::blue);

  SetLook(ui->PsychoValLabel, PixelFont("Times New Roman Cyr", 27, true, true), Qt::blue);
  // The two titles are as wide as their text, which the italic overhang makes a little wider here.
  ui->NameNumLabel->adjustSize();
  ui->PsychoValLabel->adjustSize();
  SetLook(ui->Button2, PixelFont("Times New Roman Cyr", 27, true), Qt::blue);
  ui->GroupBoxNamPsi->setFont(PixelFont("Arial", 15));
  ui->GroupBoxNamSc->setFont(PixelFont("Arial", 15));
  SetLook(ui->EditName2, PixelFont("Times New Roman Cyr", 24, true, true), kNavy);
  ui->ComboBoxScale->setFont(PixelFont("Arial Cyr", 15, true));
  ui->ComboBoxScale->setItemDelegate(new FixedHeightDelegate(18, ui->ComboBoxScale));
  for (QLabel* pole : {ui->LabelL, ui->LabelR}) {
    SetLook(pole, PixelFont("Arial", 13, true), Qt::black);
  }
  for (QLabel* number : {ui->Label_s1, ui->Label_s2, ui->Label_s3, ui->Label_s4, ui->Label_s5}) {
    SetLook(number, PixelFont("Arial", 11), kNavy);
  }
  SetLook(ui->ScaleMark, PixelFont("Arial", 15, true), Qt::red);
}

std::uint8_t TMainForm::ShowAccentDialog() {
  TAccentDlg dialog(desktop_, state_.PerceptionWord.view(), this);
  dialog.exec();
  return dialog.ChosenStress();
}

void TMainForm::MemoMEnter() { RxWinHook->setWinControl(ui->MemoM); }
void TMainForm::MemoFEnter() { RxWinHook->setWinControl(ui->MemoF); }

void TMainForm::RxWinHookBeforeMessage(QEvent* message, bool& handled) {
  const auto* memo = qobject_cast<const Memo*>(RxWinHook->winControl());
  if (message->type() != Memo::copyRequest() || !memo) return;
  const std::string selection = ToCp1251(memo->selectedText());
  const int draw = desktop_.drawFrom0To3();  // on every copy, whatever its length
  desktop_.setClipboardText(
      FromCp1251(onomel::MarkCopiedText(selection, onomel::CopyMarker(draw))));
  handled = true;
}

void TMainForm::ShowSearchForm() {
  if (!search_form_) {
    // Reading both tables for the search takes some 15 ms, so it waits until a user first
    // searches instead of slowing every start. The window is one of its own, not one kept above
    // the main window: a record opened from it comes forward here, and Ctrl+F brings the search
    // back.
    search_form_ = std::make_unique<TSearchForm>(*tables_);
    search_form_->setWindowIcon(windowIcon());
    search_form_->PlaceBeside(this);
    connect(search_form_.get(), &TSearchForm::recordChosen, this, &TMainForm::OpenRecord);
    connect(search_form_.get(), &TSearchForm::profileRequested, this,
            &TMainForm::OpenProfileOfRecord);
  }
  search_form_->show();
  search_form_->raise();
  search_form_->activateWindow();
}

void TMainForm::OpenRecord(bool female, int record_number) {
  NamePage& page = female ? female_ : male_;
  if (page.table->Record(record_number) == nullptr) return;
  ui->PageControl1->setCurrentWidget(female ? ui->TabSheetF : ui->TabSheetM);
  page.list->setItemIndex(record_number - 1);
  female ? ComboBoxFClick() : ComboBoxMClick();
  raise();
  activateWindow();
  page.list->lineEdit()->setFocus(Qt::OtherFocusReason);
}

void TMainForm::setAboutBox(std::unique_ptr<TAboutBox> box) { AboutBox = std::move(box); }

void TMainForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);  // the close is never refused
}

// Closes the search and profile windows with the program, then shows the about box once, and frees
// it whichever way it was closed.
void TMainForm::FormClose() {
  if (search_form_) search_form_->close();
  if (profile_) profile_->close();
  if (const std::unique_ptr<TAboutBox> box = std::move(AboutBox)) box->exec();
}
