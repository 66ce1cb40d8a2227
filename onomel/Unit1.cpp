#include "Unit1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

#include "NamePage.h"
#include "NumberPage.h"
#include "PerceptionPage.h"
#include "ProfileForm.h"
#include "SearchForm.h"
#include "Unit2.h"
#include "WholeNameForm.h"
#include "core/dictionary/lookup.h"
#include "core/letters/copymark.h"
#include "core/perception/subject.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/enterpress.h"
#include "kit/fonts.h"
#include "kit/keys.h"
#include "kit/pictures.h"
#include "kit/windowplacement.h"
#include "ui_Unit1.h"
#include "widgets/cp1251text.h"
#include "widgets/desktop.h"
#include "widgets/nameedit.h"
#include "widgets/windowhook.h"
#include "widgets/windowsetup.h"

namespace {

using kit::FixAndCentre;
using kit::IsEnter;
using kit::LoadBmpPicture;
using kit::PixelFont;

}  // namespace

TMainForm::TMainForm(OnomelDesktop& desktop, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TMainForm>()), desktop_(desktop) {
  LoadProgramResources();
  kit::SetUpClassicWindow(this, kit::OwnTextFont(PixelFont("MS Sans Serif", 13)));
  ui->setupUi(this);
  setWindowTitle(QStringLiteral(ONOMEL_PRODUCT));
  // The captions of the name pages name the program until a name is looked up there.
  ui->StaticTextM->setText(QStringLiteral(ONOMEL_PRODUCT));
  ui->StaticTextF->setText(QStringLiteral(ONOMEL_PRODUCT));
  setWindowIcon(QIcon(LoadBmpPicture(QStringLiteral(":/onomel/onomel.bmp"))));
  // A fixed single border with a system menu and a minimise button, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  FixAndCentre(this);
  female_ = std::make_unique<NamePage>(ui->ComboBoxF, ui->StaticTextF, ui->MemoF,
                                       ui->ProfileButtonF, state_);
  male_ = std::make_unique<NamePage>(ui->ComboBoxM, ui->StaticTextM, ui->MemoM, ui->ProfileButtonM,
                                     state_);
  number_ = std::make_unique<NumberPage>(NumberPage::Controls{.NameNumLabel = ui->NameNumLabel,
                                                              .EditName1 = ui->EditName1,
                                                              .Button1 = ui->Button1,
                                                              .MemoN = ui->MemoN,
                                                              .StaticText3 = ui->StaticText3},
                                         desktop_, state_, this);
  perception_ = std::make_unique<PerceptionPage>(
      PerceptionPage::Controls{.PsychoValLabel = ui->PsychoValLabel,
                               .Button2 = ui->Button2,
                               .GroupBoxNamPsi = ui->GroupBoxNamPsi,
                               .EditName2 = ui->EditName2,
                               .GroupBoxNamSc = ui->GroupBoxNamSc,
                               .ComboBoxScale = ui->ComboBoxScale,
                               .Scale = ui->Scale,
                               .ImageScale = ui->ImageScale,
                               .LabelL = ui->LabelL,
                               .LabelR = ui->LabelR,
                               .Label_s1 = ui->Label_s1,
                               .Label_s2 = ui->Label_s2,
                               .Label_s3 = ui->Label_s3,
                               .Label_s4 = ui->Label_s4,
                               .Label_s5 = ui->Label_s5,
                               .ScaleMark = ui->ScaleMark},
      desktop_, state_, tables_, this);
  ApplyLook();
  perception_->Setup();
  number_->Setup();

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

  FormCreate();

  // The profile of a name: Ctrl+P, or the button under the page's panel; on a name page the button
  // waits for a record to be shown, and Ctrl+P looks up a typed name first.
  for (QPushButton* button : {ui->ProfileButtonF, ui->ProfileButtonM, ui->ProfileButtonP}) {
    connect(button, &QPushButton::clicked, this, &TMainForm::OpenProfile);
  }
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this,
          &TMainForm::OpenProfile);
  // The whole name: Ctrl+O, or the button beside the profile's, on the name and perception pages.
  for (QPushButton* button : {ui->WholeNameButtonF, ui->WholeNameButtonM, ui->WholeNameButtonP}) {
    connect(button, &QPushButton::clicked, this, &TMainForm::OpenWholeName);
  }
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this), &QShortcut::activated, this,
          &TMainForm::OpenWholeName);

  connect(ui->PageControl1, &PageControl::changing, this, &TMainForm::PageControl1Changing);
  connect(ui->PageControl1, &QTabWidget::currentChanged, this,
          &TMainForm::ApplyPageLookOnFirstShow);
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
  kit::PressFocusedButtonOnEnter(this);
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
  state_.CurrentRecordIndex = 0;
  tables_.emplace(onomel::FillNameTables());
  female_->Fill(tables_->FemaleNames);
  male_->Fill(tables_->MaleNames);
  DrawScale();
  state_.StressPosition = 0;
  desktop_.seedRandomFromClock();
}

void TMainForm::DrawScale() { perception_->DrawScale(); }

void TMainForm::PageControl1Changing(int leaving) {
  const QWidget* page = ui->PageControl1->widget(leaving);
  edits_carried_into_.clear();
  if (page == ui->TabSheetM || page == ui->TabSheetF) {
    const QString name = (page == ui->TabSheetM ? male_ : female_)->List()->text();
    for (QLineEdit* edit : {ui->EditName1, ui->EditName2}) {
      if (edit->text() != name) edits_carried_into_.append(edit);
      SetTextIfChanged(edit, name);
    }
    number_->Reset();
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
  // A screen reader does not say the page a page change leads to. Nor does Orca say an edit that
  // a name was just carried into: the edit's caret move, sent before the focus, reaches Orca
  // after it, and Orca takes the focus silently from it. The announcement then names the edit.
  QString announcement = QStringLiteral("Вкладка «%1»").arg(ui->PageControl1->tabText(index));
  if (edits_carried_into_.contains(start))
    announcement += QStringLiteral(". ") + start->accessibleName();
  kit::Announce(this, announcement);
}

void TMainForm::ComboBoxFClick() { female_->Click(); }
void TMainForm::ComboBoxMClick() { male_->Click(); }
void TMainForm::ComboBoxFKeyDown(int key) { female_->KeyDown(key); }
void TMainForm::ComboBoxMKeyDown(int key) { male_->KeyDown(key); }
void TMainForm::ComboBoxFKeyUp(int key) { female_->KeyUp(key); }
void TMainForm::ComboBoxMKeyUp(int key) { male_->KeyUp(key); }
void TMainForm::DisplayFNameMeaning() { female_->DisplayMeaning(); }
void TMainForm::DisplayMNameMeaning() { male_->DisplayMeaning(); }

void TMainForm::EditName1KeyUp(int key) { number_->KeyUp(key); }

void TMainForm::Button1Click() { DisplayNameNumber(); }

void TMainForm::DisplayNameNumber() { number_->Display(); }

void TMainForm::Button2Click() { perception_->ScoreClick(); }
void TMainForm::ComboBoxScaleChange() { perception_->ScaleChange(); }
void TMainForm::EditName2KeyUp(int) { perception_->NameKeyUp(); }
void TMainForm::EditName2Change() { perception_->NameChange(); }

void TMainForm::OpenProfile() {
  QWidget* const page = ui->PageControl1->currentWidget();
  if (page == ui->TabSheetP) {
    if (const std::optional<onomel::ScoreSubject> subject = perception_->SettleSubject()) {
      ShowProfile(*subject);
    }
  } else if (page == ui->TabSheetF || page == ui->TabSheetM) {
    NamePage& names = page == ui->TabSheetF ? *female_ : *male_;
    // A name typed but not yet entered is looked up first, as Enter would.
    if (names.HasUnenteredText()) names.EnterPressed();
    if (names.ShownRecord() != 0) OpenProfileOfRecord(page == ui->TabSheetF, names.ShownRecord());
  }
}

// The profile of a dictionary record, with the stress stored with it.
void TMainForm::OpenProfileOfRecord(bool female, int record_number) {
  const onomel::NameRecord* record = (female ? female_ : male_)->Table().Record(record_number);
  if (record != nullptr) ShowProfile(onomel::SubjectOfRecord(*record));
}

void TMainForm::OpenWholeName() {
  QWidget* const page = ui->PageControl1->currentWidget();
  if (page == ui->TabSheetP) {
    // The name typed, with the stress "?" settled for it, if it did.
    onomel::ScoreSubject subject =
        onomel::SubjectOfTypedName(ToCp1251(ui->EditName2->text())).subject;
    if (subject.stress == 0) subject.stress = state_.StressPosition;
    ShowWholeName(subject);
  } else if (page == ui->TabSheetF || page == ui->TabSheetM) {
    NamePage& names = page == ui->TabSheetF ? *female_ : *male_;
    if (names.HasUnenteredText()) names.EnterPressed();
    const onomel::NameRecord* record = names.Table().Record(names.ShownRecord());
    ShowWholeName(record ? std::optional(onomel::SubjectOfRecord(*record)) : std::nullopt);
  }
}

void TMainForm::ShowWholeName(const std::optional<onomel::ScoreSubject>& subject) {
  if (!whole_name_) {
    whole_name_ = std::make_unique<TWholeNameForm>(desktop_, *tables_, this);
    whole_name_->setWindowIcon(windowIcon());
  }
  whole_name_->show();
  whole_name_->raise();
  whole_name_->activateWindow();
  if (subject) whole_name_->ShowFirstName(*subject);
}

void TMainForm::ShowProfile(const onomel::ScoreSubject& subject) {
  if (!profile_) {
    profile_ = std::make_unique<TProfileForm>(desktop_, *tables_, this);
    connect(profile_.get(), &TProfileForm::wholeNameRequested, this,
            [this](const onomel::ScoreSubject& name) { ShowWholeName(name); });
  }
  if (!profile_->ShowName(subject)) return;
  profile_->show();
  profile_->raise();
  profile_->activateWindow();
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
// cannot state, so the whole look is set in code: the pages' own here through the pages, the
// name-number and perception pages' as they are first shown.
void TMainForm::ApplyLook() {
  ui->PageControl1->tabBar()->setFont(PixelFont("Arial Cyr", 15));
  ui->PageControl1->setTabSize(QSize(129, 30));
  female_->ApplyLook();
  male_->ApplyLook();
}

// An edit or a label given a font lays its text out at once, loading the face, and the two pages
// the window starts without showing have faces of their own: their fonts wait until the user
// first turns to them (before the page is painted).
void TMainForm::ApplyPageLookOnFirstShow(int index) {
  const QWidget* page = ui->PageControl1->widget(index);
  if (pages_shown_.contains(page)) return;
  pages_shown_.append(page);
  if (page == ui->TabSheetN) {
    number_->ApplyLook();
  } else if (page == ui->TabSheetP) {
    perception_->ApplyLook();
  }
}

std::uint8_t TMainForm::ShowAccentDialog(std::string_view word) {
  return perception_->AskStress(word);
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
    search_form_ = std::make_unique<TSearchForm>(desktop_, *tables_);
    search_form_->setWindowIcon(windowIcon());
    search_form_->PlaceBeside(this);
    connect(search_form_.get(), &TSearchForm::recordChosen, this, &TMainForm::OpenRecord);
    connect(search_form_.get(), &TSearchForm::profileRequested, this,
            &TMainForm::OpenProfileOfRecord);
  }
  search_form_->ShowForTyping();
}

void TMainForm::OpenRecord(bool female, int record_number) {
  const NamePage& page = female ? *female_ : *male_;
  if (page.Table().Record(record_number) == nullptr) return;
  ui->PageControl1->setCurrentWidget(female ? ui->TabSheetF : ui->TabSheetM);
  page.List()->setItemIndex(record_number - 1);
  female ? ComboBoxFClick() : ComboBoxMClick();
  raise();
  activateWindow();
  page.List()->lineEdit()->setFocus(Qt::OtherFocusReason);
}

void TMainForm::setAboutBox(std::unique_ptr<TAboutBox> box) { AboutBox = std::move(box); }

void TMainForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);  // the close is never refused
}

// Closes the search, profile and whole-name windows with the program, then shows the about box
// once, and frees it whichever way it was closed.
void TMainForm::FormClose() {
  if (search_form_) search_form_->close();
  if (profile_) profile_->close();
  if (whole_name_) whole_name_->close();
  if (const std::unique_ptr<TAboutBox> box = std::move(AboutBox)) box->exec();
}
