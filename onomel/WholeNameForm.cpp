/*
 * Turns a first name, a father's name and an optional surname into stressed words, scores them
 * together and shows the outcome as a table and text to copy, print or save. Show reads the edits
 * in turn, and each reader may open the stress dialog; the first one that fails stops the run.
 * ShowResults then puts words, scores, number and junctions into shown_, which the table, the
 * texts and the painted page draw on. A changed edit empties shown_ through ClearResults, and the
 * output methods do nothing while it is empty. Stresses are remembered with their word, so a rerun
 * need not ask again.
 */
#include "WholeNameForm.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCompleter>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>
#include <QTextEdit>
#include <utility>

#include "Unit3.h"
#include "core/letters/letters.h"
#include "core/perception/profile.h"
#include "core/wholename/givenwords.h"
#include "core/wholename/wholenametext.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/enterpress.h"
#include "kit/fonts.h"
#include "kit/pagesave.h"
#include "kit/windowplacement.h"
#include "profilesheet.h"
#include "profiletable.h"
#include "ui_WholeNameForm.h"
#include "widgets/cp1251text.h"
#include "widgets/nameedit.h"
#include "widgets/profilebars.h"

namespace {

using kit::PixelFont;
using onomel::NameWord;
using onomel::WordRole;

// A whole name has three words at most: the first name, the patronymic and the surname.
constexpr int kMostWords = 3;

// "Анна", "Сергеевна", "Иванова": a word as it is written.
QString Written(const NameWord& word) { return FromCp1251(onomel::WrittenWord(word)); }

// The stress position counts in the letters read, not in the written word, so StressMarked gets
// both forms to place the mark.
QString Stressed(const NameWord& word) {
  return StressMarked(Written(word), FromCp1251(onomel::LettersRead(word)), word.stress);
}

// A mark in a colour before a text, as the profile's title marks its names.
QString Marked(const QColor& colour, const QString& text) {
  // The text is escaped here, so callers pass it plain; markup handed in would show up as
  // characters.
  return QStringLiteral("<span style=\"color:%1\">&#9646;</span>&nbsp;").arg(colour.name()) +
         text.toHtmlEscaped();
}

}  // namespace

// The order matters towards the end: ClearResults walks the table's rows and HidePatronymicForms
// walks form_buttons_, so both come after the table and the buttons are set up. They leave the
// window in the state it also has after the father's name is changed.
TWholeNameForm::TWholeNameForm(kit::Desktop& desktop, const onomel::NameTables& tables,
                               QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TWholeNameForm>()),
      desktop_(desktop),
      tables_(tables) {
  setFont(PixelFont("MS Sans Serif", 13));
  kit::SetClassicPalette(this);
  ui->setupUi(this);
  // A window of its own beside the main one, which stays usable while it is open.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  kit::SetLook(ui->TitleLabel, PixelFont("Times New Roman", 24, true, true), kit::kNavy);
  // What cannot be read is said beside the title, which is empty then: the results are of words
  // the edits no longer show.
  kit::SetColour(ui->StatusLabel, QPalette::WindowText, kit::kNavy);
  // The title's line and the legend's kept while they are empty, so that nothing moves when the
  // results come.
  ui->TitleLabel->setText(QStringLiteral("Имя"));
  // Measured with the sample word in the font SetLook has just given, so neither step may move
  // below this one. ClearResults takes the sample away again at the end of the constructor.
  ui->TitleLabel->setMinimumHeight(ui->TitleLabel->sizeHint().height());
  ui->LegendLabel->setMinimumHeight(ui->LegendLabel->fontMetrics().height());

  ui->FirstNameEdit->setValidator(new Cp1251Validator(kNameLength, ui->FirstNameEdit));
  ui->FatherEdit->setValidator(new Cp1251Validator(kNameLength, ui->FatherEdit));
  // A surname has a limit of its own, kSurnameLength; the stress dialog widens itself for a word
  // longer than a name.
  ui->SurnameEdit->setValidator(
      new Cp1251Validator(static_cast<int>(onomel::kSurnameLength), ui->SurnameEdit));
  ui->FirstNameEdit->setAccessibleName(QStringLiteral("Имя"));
  ui->FatherEdit->setAccessibleName(QStringLiteral("Имя отца"));
  ui->FatherEdit->setAccessibleDescription(QStringLiteral("Из него образуется отчество."));
  ui->SurnameEdit->setAccessibleName(QStringLiteral("Фамилия"));
  ui->SurnameEdit->setAccessibleDescription(ui->SurnameHint->text());
  ui->SurnameStressButton->setAccessibleName(QStringLiteral("Ударение в фамилии"));
  ui->ShowButton->setAccessibleName(QStringLiteral("Показать имя и отчество"));
  ui->ShowButton->setToolTip(QStringLiteral("Показать звучание и число полного имени (Enter)"));
  ui->ByScaleButton->setAccessibleName(QStringLiteral("Порядок: по шкалам"));
  ui->ByStrengthButton->setAccessibleName(QStringLiteral("Порядок: по силе"));
  ui->SaveButton->setToolTip(QStringLiteral("Сохранить как PNG или PDF (Ctrl+S)"));
  ui->PrintButton->setToolTip(QStringLiteral("Напечатать, посмотрев страницу (Ctrl+P)"));
  ui->CopyButton->setToolTip(QStringLiteral("Копировать как таблицу (Ctrl+C)"));

  // The father's name is completed from the male names of the dictionary.
  QStringList fathers;
  // Records are numbered from 1, so Size() itself is the last valid number. Of each record's name
  // just the first word is offered.
  for (int number = 1; number <= tables.MaleNames.Size(); ++number) {
    fathers << FromCp1251(onomel::FirstWordOfName(tables.MaleNames.Record(number)->Name.view()));
  }
  // The completer is a child of the edit and goes with it. Show uses the edit's completer without
  // a null check, so one has to stay set.
  auto* completer = new QCompleter(fathers, ui->FatherEdit);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  ui->FatherEdit->setCompleter(completer);

  // The patronymic's forms: the common pair, then the other one in use.
  form_buttons_ = {ui->PatronymicButton1, ui->PatronymicButton2, ui->PatronymicButton3,
                   ui->PatronymicButton4};
  // A button's index carries its meaning: index / 2 is the pair, an even index the male form, an
  // odd one the female. Index 3 is thus the female form of the second pair. ShowPatronymicForms
  // and ChosenPatronymic both count on this order.
  auto* forms = new QButtonGroup(this);
  for (QRadioButton* button : form_buttons_) {
    forms->addButton(button);
    button->hide();
    // A change of choice toggles two buttons, the one left and the one taken; reacting to the
    // checked one alone gives a single run of Show. filling_forms_ keeps out the choice made by
    // ShowPatronymicForms.
    connect(button, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked && !filling_forms_) PatronymicClick();
    });
  }
  kit::TabToCheckedButton({form_buttons_.begin(), form_buttons_.end()});

  QTableWidget* table = ui->WholeTable;
  SetUpProfileTable(table, kMostWords);
  row_keeper_ = new ProfileRowKeeper(table);
  kit::SayCurrentItemOnFocus(table);
  // All the rows where the screen has room for them; a lower window scrolls them.
  LetProfileTableScroll(table, kRowsAlwaysShown);
  ui->ResultText->setMinimumHeight(table->minimumHeight());

  for (QObject* watched :
       std::initializer_list<QObject*>{table, ui->ResultText, ui->FirstNameEdit, ui->FatherEdit,
                                       ui->SurnameEdit, ui->ByScaleButton, ui->ByStrengthButton}) {
    // The filter sees a key press before the widget does. An edit claims Ctrl+C for itself, so the
    // window's shortcut would not fire while the focus is there.
    watched->installEventFilter(this);
  }

  for (QLineEdit* edit : {ui->FirstNameEdit, ui->FatherEdit}) {
    // textEdited comes from the user's typing and not from setText, so putting the capitalized
    // text back does not call this handler again. textChanged, used below for clearing, comes in
    // both cases.
    connect(edit, &QLineEdit::textEdited, this, [edit] { CapitalizeEdit(edit); });
    connect(edit, &QLineEdit::returnPressed, this, &TWholeNameForm::ShowButtonClick);
  }
  connect(ui->SurnameEdit, &QLineEdit::textEdited, this, [this] {
    ShowEditText(ui->SurnameEdit,
                 FromCp1251(onomel::CapitalizeSurname(ToCp1251(ui->SurnameEdit->text())).view()));
  });
  connect(ui->SurnameEdit, &QLineEdit::returnPressed, this, &TWholeNameForm::ShowButtonClick);
  // A word changed: what is shown is no longer of the words the edits show.
  connect(ui->FirstNameEdit, &QLineEdit::textChanged, this, &TWholeNameForm::ClearResults);
  connect(ui->SurnameEdit, &QLineEdit::textChanged, this, &TWholeNameForm::ClearResults);
  // The forms offered belong to the father's name they were made from, so they go together with
  // the results.
  connect(ui->FatherEdit, &QLineEdit::textChanged, this, [this] {
    HidePatronymicForms();
    ClearResults();
  });
  connect(ui->ShowButton, &QPushButton::clicked, this, &TWholeNameForm::ShowButtonClick);
  connect(ui->SurnameStressButton, &QPushButton::clicked, this,
          &TWholeNameForm::SurnameStressButtonClick);
  // One of the two order buttons is enough, as a change of order toggles it either way; connecting
  // both would refill and announce the table twice. OrderChange asks ByStrengthButton which order
  // holds.
  connect(ui->ByScaleButton, &QRadioButton::toggled, this, &TWholeNameForm::OrderChange);
  connect(ui->CopyButton, &QPushButton::clicked, this, &TWholeNameForm::CopyWholeName);
  connect(ui->PrintButton, &QPushButton::clicked, this, &TWholeNameForm::PrintWholeName);
  connect(ui->SaveButton, &QPushButton::clicked, this, &TWholeNameForm::SaveWholeName);
  connect(ui->CloseButton, &QPushButton::clicked, this, &QDialog::close);
  kit::PressFocusedButtonOnEnter(this);
  // The shortcuts work even while the Save, Print and Copy buttons are disabled, which is why
  // their handlers check shown_ themselves.
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
          &TWholeNameForm::SaveWholeName);
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          &TWholeNameForm::PrintWholeName);
  // Ctrl+C copies the results wherever the focus is; a text selected in an edit or in the
  // results' pane is copied as it is instead (eventFilter).
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          &TWholeNameForm::CopyWholeName);

  HidePatronymicForms();
  ClearResults();
}

// Defined where ui_WholeNameForm.h is included: deleting ui needs the complete type.
TWholeNameForm::~TWholeNameForm() = default;

void TWholeNameForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, as when a minimized window is restored. Then,
  // and on later showings, the size and place the user left are kept.
  if (event->spontaneous() || placed_) return;
  // Opened, the window takes the size of its content where the screen has room, else the room
  // the screen has.
  resize(sizeHint());
  kit::FitAndCentre(this);
  placed_ = true;
}

// Takes over a name that has already been read elsewhere, together with its stress. With no
// father's name entered yet it puts the focus there and waits; otherwise it computes at once, as
// the Show button does.
void TWholeNameForm::ShowFirstName(const onomel::ScoreSubject& subject) {
  SetTextIfChanged(ui->FirstNameEdit, FromCp1251(subject.name));
  // The range is tested before the letter is looked up: positions start at 1, so a stress of 0,
  // meaning unknown, would index before the word. For "анна" with stress 1 the letter examined is
  // word[0].
  const bool on_vowel = subject.stress >= 1 && subject.stress <= subject.word.size() &&
                        onomel::VowelRus(subject.word[subject.stress - 1]);
  // Stored with its word, so that ReadFirstName finds it before it turns to the dictionary or the
  // user.
  if (on_vowel) first_stress_ = {subject.word, subject.stress};
  if (ui->FatherEdit->text().trimmed().isEmpty()) {
    ui->FatherEdit->setFocus(Qt::OtherFocusReason);
    return;
  }
  ShowButtonClick();
}

// Runs the stress dialog modally over this window. The answer is a position counted from 1, or 0
// after a cancel; callers must stop on 0, since a word without a stress may not be scored.
std::uint8_t TWholeNameForm::Ask(const std::string& word, bool surname, std::uint8_t proposed) {
  return TAccentDlg::AskStress(desktop_, word, this, proposed,
                               surname ? TAccentDlg::Word::Surname : TAccentDlg::Word::Name);
}

// Puts the problem beside the title, has it announced and moves the focus to the edit at fault. An
// empty text just clears the label and leaves the focus where it is.
void TWholeNameForm::SayProblem(const QString& text, QWidget* edit) {
  ui->StatusLabel->setText(text);
  if (text.isEmpty()) return;
  kit::Announce(this, text);
  if (edit) edit->setFocus(Qt::OtherFocusReason);
}

// The first name as the perception tab reads a name: its first word, checked; its stress the
// letters', else the one given or asked before for it, else the dictionary's, else the user's.
std::optional<NameWord> TWholeNameForm::ReadFirstName() {
  QLineEdit* edit = ui->FirstNameEdit;
  if (edit->text().trimmed().isEmpty()) {
    SayProblem(QStringLiteral("Введите имя."), edit);
    return std::nullopt;
  }
  const onomel::TypedSubject typed = onomel::SubjectOfTypedName(ToCp1251(edit->text()));
  // The edit is cut down to the word that is really read. If that alters the text, textChanged
  // clears the old results, which is harmless here because ShowResults comes later.
  SetTextIfChanged(edit, FromCp1251(typed.first_word));
  if (typed.warning) {
    SayProblem(FromCp1251(*typed.warning), edit);
    return std::nullopt;
  }
  // A refusal that brings no warning text of its own still needs a message, so a general one is
  // given.
  if (!typed.accepted) {
    SayProblem(QStringLiteral("Такое имя не оценивается: проверьте, как оно написано."), edit);
    return std::nullopt;
  }
  const std::string& word = typed.subject.word;
  std::uint8_t stress = typed.subject.stress;
  // Each source is tried while the stress is still 0, so an earlier one wins and the dialog opens
  // last. The word is compared because the remembered stress may belong to a name entered before.
  if (stress == 0 && first_stress_.word == word) stress = first_stress_.stress;
  if (stress == 0) stress = onomel::StoredStress(word, tables_);
  if (stress == 0) stress = Ask(word, false);
  if (stress == 0) {
    SayProblem(QStringLiteral("Ударение в имени не указано: без него звучание не оценить."), edit);
    return std::nullopt;
  }
  // Remembered whatever its source: choosing another patronymic form runs the whole of Show again,
  // and the user must not be asked about the same name each time.
  first_stress_ = {word, stress};
  return onomel::MakeNameWord(WordRole::FirstName, word, stress);
}

// The patronymic of the father's name: a male name of the dictionary with its stress, any other
// with the stress its letters settle, the one asked before for it, or the user's answer.
bool TWholeNameForm::ReadPatronymic(std::optional<NameWord>& word, bool female) {
  // An empty result with true means that no father's name was given, and the whole name goes on
  // without a patronymic. False stops Show before it scores.
  word.reset();
  QLineEdit* edit = ui->FatherEdit;
  const QString text = edit->text().trimmed();
  if (text.isEmpty()) return true;
  const std::string typed = ToCp1251(text);
  // The forms are made anew just for a different father's name or when there are none. Rebuilding
  // them on each run would check the default form again and undo the one the user has just picked.
  if (typed != patronymics_of_ || patronymics_.male.empty()) {
    const std::string father = onomel::LowCaseRus(typed).str();
    // Remembered under the name in small letters, so a change of capitals does not bring the
    // question back.
    std::uint8_t stress = father_stress_.word == father ? father_stress_.stress : 0;
    onomel::Patronymics forms = onomel::PatronymicsOfFather(tables_, typed, stress);
    // The first attempt may run with stress 0; the user is asked when the rules report that the
    // form depends on it, and the forms are then made a second time with the answer.
    if (onomel::FatherStressNeeded(forms)) {
      stress = Ask(father, false);
      if (stress == 0) {
        SayProblem(QStringLiteral("Ударение в имени отца не указано: от него зависит отчество."),
                   edit);
        return false;
      }
      father_stress_ = {father, stress};
      forms = onomel::PatronymicsOfFather(tables_, typed, stress);
    }
    if (forms.problem != onomel::PatronymicProblem::kNone || forms.male.empty()) {
      SayProblem(FromCp1251(onomel::PatronymicProblemText(forms.problem)), edit);
      return false;
    }
    patronymics_ = std::move(forms);
    patronymics_of_ = typed;
    ShowPatronymicForms(female);
  } else if (female != forms_for_female_) {
    // Same father, but the first name now takes the other gender's patronymic: the forms stay and
    // the check moves to the fitting one, replacing an earlier choice.
    ShowPatronymicForms(female);
  }
  // The pointer leads into patronymics_, so the forms must not be replaced between here and
  // MakeNameWord below.
  const onomel::Patronymic* chosen = ChosenPatronymic();
  if (!chosen) return false;
  std::uint8_t stress = chosen->stress;
  // The rules keep the father's stress; where they could not, the patronymic's own is asked.
  if (stress == 0) {
    const std::string small = onomel::LowCaseRus(chosen->word).str();
    stress = Ask(small, false);
    if (stress == 0) {
      SayProblem(QStringLiteral("Ударение в отчестве не указано: без него звучание не оценить."),
                 edit);
      return false;
    }
  }
  word = onomel::MakeNameWord(WordRole::Patronymic, chosen->word, stress);
  return true;
}

// The surname: checked, its stress the letters', the one asked before for it, or the user's.
bool TWholeNameForm::ReadSurname(std::optional<NameWord>& word) {
  // As with the patronymic, true with an empty result means that the surname was left out, which
  // is allowed.
  word.reset();
  QLineEdit* edit = ui->SurnameEdit;
  const QString text = edit->text().trimmed();
  if (text.isEmpty()) return true;
  const std::string typed = ToCp1251(text);
  const onomel::SurnameCheck check = onomel::CheckSurname(typed);
  if (check.problem != onomel::SurnameProblem::kNone) {
    SayProblem(FromCp1251(onomel::SurnameProblemText(check.problem)), edit);
    return false;
  }
  const std::string small = onomel::LowCaseRus(typed).str();
  // A stress settled by the letters outranks a remembered answer. Unlike for a first name no
  // dictionary is consulted, so the user is asked next.
  std::uint8_t stress = check.stress;
  if (stress == 0 && surname_stress_.word == small) stress = surname_stress_.stress;
  if (stress == 0) stress = Ask(small, true);
  if (stress == 0) {
    SayProblem(QStringLiteral("Ударение в фамилии не указано: без него звучание не оценить."),
               edit);
    return false;
  }
  surname_stress_ = {small, stress};
  word = onomel::MakeNameWord(WordRole::Surname, small, stress);
  return true;
}

void TWholeNameForm::ShowPatronymicForms(bool female) {
  forms_for_female_ = female;
  // Four buttons hold two pairs at most, so further forms are not offered. With one pair, indexes
  // 0 and 1 are shown and 2 and 3 hidden. The count comes from the male forms, so the female list
  // must be at least as long for these pairs.
  const std::size_t pairs = std::min<std::size_t>(patronymics_.male.size(), 2);
  for (int i = 0; i < form_buttons_.size(); ++i) {
    QRadioButton* button = form_buttons_[i];
    const std::size_t pair = static_cast<std::size_t>(i / 2);
    const bool shown = pair < pairs;
    button->setVisible(shown);
    if (!shown) continue;
    const onomel::Patronymic& form = (i % 2 == 0 ? patronymics_.male : patronymics_.female)[pair];
    const QString text = FromCp1251(form.word);
    button->setText(text);
    button->setAccessibleName(QStringLiteral("Отчество: ") + text);
  }
  // The fitting form checked, as the program chooses it, not as a click would.
  filling_forms_ = true;
  // setChecked emits toggled at once. Without the flag that would start Show again from inside the
  // Show that is filling the forms.
  form_buttons_[female ? 1 : 0]->setChecked(true);
  filling_forms_ = false;
  ui->PatronymicNote->hide();
}

void TWholeNameForm::HidePatronymicForms() {
  // Hiding a button does not uncheck it; with the lists emptied here, ChosenPatronymic finds no
  // form for it and returns null.
  patronymics_ = {};
  patronymics_of_.clear();
  for (QRadioButton* button : form_buttons_) button->hide();
  ui->PatronymicNote->setText(QStringLiteral("образуется из имени отца"));
  ui->PatronymicNote->show();
}

// Finds the checked button and maps its index back to a form. The size is tested because a hidden
// button can still be checked from an earlier name. The pointer holds until patronymics_ is next
// changed.
const onomel::Patronymic* TWholeNameForm::ChosenPatronymic() const {
  for (int i = 0; i < form_buttons_.size(); ++i) {
    const std::size_t pair = static_cast<std::size_t>(i / 2);
    const std::vector<onomel::Patronymic>& forms =
        i % 2 == 0 ? patronymics_.male : patronymics_.female;
    if (form_buttons_[i]->isChecked() && pair < forms.size()) return &forms[pair];
  }
  return nullptr;
}

// Asked for by button or Enter, the results take the keyboard to the table.
void TWholeNameForm::ShowButtonClick() { Show(true); }

// The focus stays on the radio buttons here, so the user can step through the forms and compare
// the results.
void TWholeNameForm::PatronymicClick() { Show(false); }

void TWholeNameForm::Show(bool focus_table) {
  // The completion list closed first: closed later, it would give the keyboard back to the
  // father's name, away from where the results put it.
  if (QAbstractItemView* list = ui->FatherEdit->completer()->popup(); list->isVisible()) {
    list->hide();
  }
  ui->StatusLabel->clear();
  // The first name is read first because it decides between the male and the female patronymic. A
  // reader that fails ends the run, so the user is not asked about the words after it.
  const std::optional<NameWord> first = ReadFirstName();
  if (!first) return;
  std::optional<NameWord> patronymic;
  if (!ReadPatronymic(patronymic, onomel::TakesFemalePatronymic(tables_, first->letters.view())))
    return;
  std::optional<NameWord> surname;
  if (!ReadSurname(surname)) return;
  // The order is fixed: first name, patronymic, surname. Other methods look for the surname in
  // words.back(), so it must stay last.
  std::vector<NameWord> words{*first};
  if (patronymic) words.push_back(*patronymic);
  if (surname) words.push_back(*surname);
  ShowResults(std::move(words), focus_table);
}

// Lets the user correct the stress of the surname on show, with the present one proposed. The
// edits are not read again, so no question about the other words can come up; a cancel leaves the
// results as they are.
void TWholeNameForm::SurnameStressButtonClick() {
  if (!shown_ || shown_->words.back().role != WordRole::Surname) return;
  const NameWord& surname = shown_->words.back();
  const std::string small(onomel::LettersRead(surname));
  const std::uint8_t stress = Ask(small, true, surname.stress);
  if (stress == 0) return;
  // Kept for ReadSurname, which takes it where the letters settle no stress.
  surname_stress_ = {small, stress};
  // A copy is changed, as ShowResults computes everything from the new list and then replaces
  // shown_ whole.
  std::vector<NameWord> words = shown_->words;
  words.back().stress = stress;
  ShowResults(std::move(words), false);
}

// Scores the words, stores the outcome and refreshes everything on show from it. If the scoring
// gives nothing, it returns before touching shown_ or the window.
void TWholeNameForm::ShowResults(std::vector<NameWord> words, bool focus_table) {
  std::optional<onomel::WholeNameScores> scores = onomel::ScoreWholeNameOnAllScales(words);
  if (!scores) return;  // every word read has a vowel
  onomel::WholeNameNumber number = onomel::NumberOfWholeName(words);
  std::vector<onomel::Junction> junctions = onomel::JunctionsOfWholeName(words);
  // Scores, number and junctions are computed above because words is moved away here. Below this
  // line the list has to be read from shown_.
  shown_ = Shown{std::move(words), std::move(*scores), std::move(number), std::move(junctions)};

  const QString name = WrittenName();
  // The mark is markup and the words are plain text, so they are escaped apart before being
  // joined.
  QString title = Marked(ProfileBarDelegate::FirstColour(), QString());
  const QStringList stressed = StressedWords();
  title += stressed.join(QLatin1Char(' ')).toHtmlEscaped();
  ui->TitleLabel->setText(title);
  ui->TitleLabel->setAccessibleName(QStringLiteral("Имя и отчество: ") + name);
  QString legend = Marked(ProfileBarDelegate::FirstColour(), QStringLiteral("полное имя"));
  QStringList heard{QStringLiteral("полное имя")};
  // The whole name has the first colour and word i has WordColour(i); PaintPage pairs them the
  // same way, so the screen and the page agree.
  for (std::size_t i = 0; i < shown_->words.size(); ++i) {
    legend +=
        QStringLiteral("&nbsp;&nbsp; ") +
        Marked(ProfileBarDelegate::WordColour(static_cast<int>(i)), Written(shown_->words[i]));
    heard << Written(shown_->words[i]);
  }
  ui->LegendLabel->setText(legend);
  ui->LegendLabel->setAccessibleName(QStringLiteral("Отметки на шкалах: ") +
                                     heard.join(QStringLiteral(", ")));
  FillTable();
  ui->WholeTable->setAccessibleName(QStringLiteral("Звучание имени ") + name);

  const QStringList paragraphs = ResultParagraphs();
  QString html;
  for (const QString& paragraph : paragraphs) {
    html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
  }
  ui->ResultText->setHtml(html);
  ui->ResultText->setAccessibleName(QStringLiteral("Итоги: ") + name);
  setWindowTitle(QStringLiteral("Имя и отчество: ") + name);
  const bool has_surname = shown_->words.back().role == WordRole::Surname;
  ui->SurnameStressButton->setEnabled(has_surname);
  for (QPushButton* button : {ui->CopyButton, ui->PrintButton, ui->SaveButton}) {
    button->setEnabled(true);
  }

  // Where the screen has room, the window grows with a longer title or legend.
  if (isVisible()) {
    // Makes the layout take in the new texts before sizeHint is read. A window not yet visible is
    // left alone, as showEvent sizes it when it first opens.
    layout()->activate();
    kit::GrowInside(this, sizeHint());
  }

  // Heard once, where the keyboard is: the results but the note on the rule.
  kit::Announce(this,
                name + QStringLiteral(". ") +
                    QStringList(paragraphs.begin(), paragraphs.end() - 1).join(QLatin1Char(' ')));
  if (focus_table) kit::FocusFirstCell(ui->WholeTable);
}

// Fills the table from shown_ in the order chosen, the whole name first and then each word. It
// reads no edits, so OrderChange can call it without scoring anew.
void TWholeNameForm::FillTable() {
  if (!shown_) return;
  std::vector<QString> names;
  std::vector<ProfileColumn> words;
  for (std::size_t i = 0; i < shown_->words.size(); ++i) names.push_back(Written(shown_->words[i]));
  for (std::size_t i = 0; i < shown_->words.size(); ++i) {
    // Every word read has a vowel, so a sound: it has its scores.
    if (shown_->scores.words[i]) words.push_back({names[i], *shown_->scores.words[i]});
  }
  FillWholeNameTable(ui->WholeTable, {WrittenName(), shown_->scores.whole}, words,
                     ui->ByStrengthButton->isChecked());
  row_keeper_->Select(0);
}

void TWholeNameForm::ClearResults() {
  // Emptied first: this is what turns off copying, printing, saving and reordering, whatever state
  // the buttons are in.
  shown_.reset();
  QTableWidget* table = ui->WholeTable;
  // The scales' names stay, in the order of their numbers, with empty scores and verdicts. setItem
  // takes ownership of the new item and deletes the one it replaces.
  for (int row = 0; row < table->rowCount(); ++row) {
    table->setItem(row, ProfileBarDelegate::kNameColumn,
                   new QTableWidgetItem(FromCp1251(onomel::ScaleName(row))));
    table->setItem(row, ProfileBarDelegate::kScoreColumn, new QTableWidgetItem());
    table->setItem(row, ProfileBarDelegate::kVerdictColumn, new QTableWidgetItem());
  }
  table->setAccessibleName(QStringLiteral("Звучание имени"));
  ui->TitleLabel->clear();
  ui->TitleLabel->setAccessibleName(QString());
  ui->LegendLabel->clear();
  ui->LegendLabel->setAccessibleName(QString());
  ui->ResultText->setPlainText(QStringLiteral(
      "Введите имя, имя отца и, если хотите, фамилию и нажмите Enter или «Показать»."));
  ui->ResultText->setAccessibleName(QStringLiteral("Итоги"));
  setWindowTitle(QStringLiteral("Имя и отчество"));
  ui->SurnameStressButton->setEnabled(false);
  for (QPushButton* button : {ui->CopyButton, ui->PrintButton, ui->SaveButton}) {
    button->setEnabled(false);
  }
}

QString TWholeNameForm::WrittenName() const {
  return shown_ ? FromCp1251(onomel::WrittenWholeName(shown_->words)) : QString();
}

QStringList TWholeNameForm::StressedWords() const {
  QStringList words;
  if (shown_) {
    for (const NameWord& word : shown_->words) words << Stressed(word);
  }
  return words;
}

// Builds the texts shared by the pane, the clipboard and the page, or an empty list when nothing
// is shown.
QStringList TWholeNameForm::ResultParagraphs() const {
  QStringList paragraphs;
  if (!shown_) return paragraphs;
  paragraphs << FromCp1251(
      onomel::SummaryLine(onomel::WrittenWholeName(shown_->words), shown_->scores.whole));
  paragraphs << FromCp1251(onomel::WholeNameNumberLine(shown_->words, shown_->number));
  paragraphs << FromCp1251(shown_->number.reading.text);
  for (const onomel::Junction& junction : shown_->junctions) {
    for (const onomel::JunctionNote& note : junction.notes) paragraphs << FromCp1251(note.text);
  }
  // Must stay the last paragraph: ShowResults leaves it out of what is announced and PaintPage
  // sets it apart as the note, both by its position.
  paragraphs << FromCp1251(onomel::WholeNameNote()) + QLatin1Char(' ') +
                    FromCp1251(onomel::ProfileNote());
  return paragraphs;
}

void TWholeNameForm::OrderChange() {
  // With no results there is nothing to sort; FillTable reads the buttons when the next ones come.
  if (!shown_) return;
  FillTable();
  // The rows change away from the keyboard, which stays on the order's buttons.
  kit::Announce(this, QStringLiteral("Таблица упорядочена %1, первая строка — «%2».")
                          .arg(ui->ByStrengthButton->isChecked() ? QStringLiteral("по силе")
                                                                 : QStringLiteral("по шкалам"),
                               ui->WholeTable->item(0, ProfileBarDelegate::kNameColumn)->text()));
}

void TWholeNameForm::CopyWholeName() {
  if (!shown_) return;
  // The whole name comes first and the words follow, as in FillTable.
  QStringList names{WrittenName()};
  for (const NameWord& word : shown_->words) names << Written(word);
  desktop_.setClipboardText(ProfileTableText(*ui->WholeTable, names) + QLatin1Char('\n') +
                            ResultParagraphs().join(QLatin1Char('\n')) + QLatin1Char('\n'));
  kit::Announce(this, QStringLiteral("Имя и отчество скопированы как таблица."));
}

// Needs shown_ to be set and does not check it; RenderPage, PrintWholeName and SaveWholeName do so
// before they pass it on. names and colours run in parallel: three words give four entries in
// each, the whole name's first. The table widget itself is handed over, so the page is drawn from
// what it currently holds.
void TWholeNameForm::PaintPage(QPainter& painter, const QRectF& page) {
  QStringList names{StressedWords().join(QLatin1Char(' '))};
  QList<QColor> colours{ProfileBarDelegate::FirstColour()};
  for (std::size_t i = 0; i < shown_->words.size(); ++i) {
    names << Stressed(shown_->words[i]);
    colours << ProfileBarDelegate::WordColour(static_cast<int>(i));
  }
  QStringList paragraphs = ResultParagraphs();
  const QString note = paragraphs.takeLast();
  PaintProfileSheet(painter, page,
                    {QStringLiteral("Имя и отчество"), names, ui->WholeTable,
                     paragraphs.join(QLatin1Char('\n')), note, colours});
}

// Gives the page as an image, or a null image when there are no results.
QImage TWholeNameForm::RenderPage(int width) {
  if (!shown_) return {};
  return kit::PageImage(
      width, [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); });
}

void TWholeNameForm::PrintWholeName() {
  if (!shown_) return;
  const kit::Desktop::Printed printed = desktop_.printPage(
      this, windowTitle(),
      [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); });
  // Just a failure is reported; any other outcome ends without a message.
  if (printed == kit::Desktop::Printed::Failed) {
    desktop_.showError(this, QStringLiteral("Не удалось напечатать имя и отчество"));
  }
}

void TWholeNameForm::SaveWholeName() {
  if (!shown_) return;
  kit::SavePageAs(
      desktop_, this, WrittenName(), windowTitle(),
      [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); },
      &kit::Desktop::showError);
}

// Handles key presses of the watched widgets before they do. True means the key is used up here;
// whatever is passed to the base class goes on to the widget as usual.
bool TWholeNameForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Down and Up move between the order's two buttons, which stand side by side, as Right and Left
  // do (Qt's radio buttons go down only to a button below).
  if ((watched == ui->ByScaleButton || watched == ui->ByStrengthButton) &&
      (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
    QKeyEvent across(QEvent::KeyPress, key->key() == Qt::Key_Down ? Qt::Key_Right : Qt::Key_Left,
                     key->modifiers());
    // The substitute key comes through this filter too, but as Right or Left it matches neither
    // branch and reaches the button, so there is no loop. The original key is then dropped.
    QCoreApplication::sendEvent(watched, &across);
    return true;
  }
  if (key->matches(QKeySequence::Copy)) {
    // In the table Ctrl+C copies all the results, not only the current cell; in an edit and the
    // results' pane, a selected text is copied as it is.
    const auto* edit = qobject_cast<const QLineEdit*>(watched);
    const bool selected =
        (edit && edit->hasSelectedText()) ||
        (watched == ui->ResultText && ui->ResultText->textCursor().hasSelection());
    // With a selection the key goes on to the widget, which copies the selected text itself.
    // Without one it is used up here, even when there are no results to copy.
    if (!selected) {
      CopyWholeName();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
