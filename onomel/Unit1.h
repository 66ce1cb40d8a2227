// TMainForm, Onomel's main window: four pages of one page control, and the conductor of them.
//
// Data flow: the window holds its four pages, the two name pages (NamePage), the name-number
// page (NumberPage) and the perception page (PerceptionPage), and hands each page only its own
// controls; its handlers, named as the window's layout names them, pass each event on to
// its page. FormCreate fills the two name lists from the dictionary tables and puts the welcome
// text into both meaning panes. On a name page, choosing an item or pressing Enter in the list's
// edit line sets CurrentName and CurrentRecordIndex and shows the found record in the page's
// caption and meaning pane; every other key release re-capitalises the edit line. Leaving a name
// page carries its name into both name edits. On the name-number page, Enter or "=" computes the
// number of EditName1 through ComputeNameNumber and shows it in StaticText3 and its reading in
// MemoN; any other key clears them. On the perception page "?" scores the first word of EditName2
// on the chosen scale, asking for the stress with the stress dialog when the letters do not
// settle it, and shows the score as ScaleMark over the bar; any change of the name or of the
// scale hides the score again. Ctrl+F or «Подбор имени…» on a name page opens the search window;
// a result opened there is picked in its page's list as a click would pick it. Ctrl+O or «Имя и
// отчество…» on a name page or the perception page, or Ctrl+O in the profile, opens the whole-name
// window with the name of the page (or of the profile) as its first name. Boxes, the
// clipboard and the random draw go through the Desktop given to the constructor; the values the
// pages share live in one OnomelState.
#pragma once

#include <QList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/dictionary/nametables.h"
#include "core/perception/subject.h"
#include "state.h"

class OnomelDesktop;
class NamePage;
class NumberPage;
class PerceptionPage;
class TProfileForm;
class TAboutBox;
class TSearchForm;
class TWholeNameForm;
class WindowHook;
namespace Ui {
class TMainForm;
}

class TMainForm : public QWidget {
  Q_OBJECT

 public:
  explicit TMainForm(OnomelDesktop& desktop, QWidget* parent = nullptr);
  ~TMainForm() override;

  const onomel::OnomelState& State() const { return state_; }

  void FormCreate();
  void DrawScale();
  void PageControl1Changing(int leaving);

  void ComboBoxFClick();
  void ComboBoxMClick();
  void ComboBoxFKeyDown(int key);
  void ComboBoxMKeyDown(int key);
  void ComboBoxFKeyUp(int key);
  void ComboBoxMKeyUp(int key);
  void DisplayFNameMeaning();
  void DisplayMNameMeaning();

  void EditName1KeyUp(int key);
  void Button1Click();
  void DisplayNameNumber();

  void Button2Click();
  void ComboBoxScaleChange();
  void EditName2KeyUp(int key);
  void EditName2Change();

  // The profile of a name on all scales, in its own window: on a name page for the record shown
  // there, with its stored stress; on the perception page for the name and stress of "?", asking
  // for the stress as "?" does. Elsewhere, and on a name page before a record is shown, nothing.
  void OpenProfile();
  void OpenProfileOfRecord(bool female, int record_number);

  // The whole name «Имя и отчество» in its own window, made when it is first asked for and kept
  // afterwards with its words: on a name page with the record shown there (a name typed but not
  // yet entered looked up first), on the perception page with the name typed there and the
  // stress known for it; elsewhere nothing. Without a name to hand over, the window shows the
  // words it had.
  void OpenWholeName();
  void ShowWholeName(const std::optional<onomel::ScoreSubject>& subject);
  TWholeNameForm* WholeNameForm() const { return whole_name_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyLook();
  void ApplyPageLookOnFirstShow(int index);
  void ShowProfile(const onomel::ScoreSubject& subject);
  void FocusPageStart(int index);

  const std::unique_ptr<Ui::TMainForm> ui;
  OnomelDesktop& desktop_;
  onomel::OnomelState state_;
  std::optional<onomel::NameTables> tables_;
  std::unique_ptr<NamePage> female_;
  std::unique_ptr<NamePage> male_;
  std::unique_ptr<NumberPage> number_;
  std::unique_ptr<PerceptionPage> perception_;
  bool enter_pressed_in_name_edit_ = false;
  // The pages that have been shown, and so have their fonts.
  QList<const QWidget*> pages_shown_;
  // The name edits whose text the last page change carried a name into.
  QList<const QWidget*> edits_carried_into_;
  std::unique_ptr<TProfileForm> profile_;
  std::unique_ptr<TWholeNameForm> whole_name_;

 public:
  // Asks the user on which vowel of word (the perception word) the stress falls, as the
  // perception page asks it (TAccentDlg::AskStress, the dialog over this window, the vowel the
  // dictionary stresses in word proposed when it knows the name): the position (1-based) of the
  // vowel the user confirmed, or 0 when the user cancelled the dialog.
  std::uint8_t ShowAccentDialog(std::string_view word);

  // The copy hook of the two meaning panes: entering MemoM or MemoF hooks that pane, and a copy
  // out of the hooked pane puts its selection on the clipboard with an attribution marker drawn
  // at random (copymark.h) instead of copying it plainly.
  void MemoMEnter();
  void MemoFEnter();
  void RxWinHookBeforeMessage(QEvent* message, bool& handled);

  // The about box, created hidden at start-up: the window shows it modally when it is closed,
  // while it is still on screen, and frees it when the box is dismissed. Without one, closing
  // shows nothing.
  void setAboutBox(std::unique_ptr<TAboutBox> box);
  void FormClose();

  // The search window «Подбор имени», made when it is first asked for and kept afterwards with
  // its criteria; null until then.
  void ShowSearchForm();
  TSearchForm* SearchForm() const { return search_form_.get(); }
  // Shows record record_number (from 1) of the female or male table on its page: the page comes
  // forward, and its list selects the record's item and runs its click handler.
  void OpenRecord(bool female, int record_number);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<TAboutBox> AboutBox;
  std::unique_ptr<TSearchForm> search_form_;
  // Declared last, so destroyed first: the panes can still take the focus while the base class
  // deletes them, and by then their entries and copies no longer reach this window.
  std::unique_ptr<WindowHook> RxWinHook;
};
