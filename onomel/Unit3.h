// TAccentDlg, the stress dialog: the perception word as a row of one-letter buttons, for the
// user to pick the stressed vowel.
//
// Data flow: the main window creates the dialog over its OnomelState and runs it modally. When
// the dialog is shown, FormActivate builds one button per letter of state.PerceptionWord. A click
// on a letter (mouse, or Space or Enter on the focused button) goes to ClickStressLetter, which
// records the position in state.StressPosition: a letter that cannot carry the stress gets the
// error box; a vowel is proposed in a confirmation box, and Yes closes the dialog as accepted, No
// puts the word back in small letters for another choice. Escape and the window manager's close
// cancel the dialog: it closes as rejected with state.StressPosition 0, so that no stress the
// user did not confirm is ever used.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "letters/state.h"

class Desktop;
class QPushButton;
namespace Ui {
class TAccentDlg;
}

class TAccentDlg : public QDialog {
  Q_OBJECT

 public:
  TAccentDlg(Desktop& desktop, onomel::OnomelState& state, QWidget* parent = nullptr);
  ~TAccentDlg() override;

  void FormActivate();
  // A click on the button of the letter at position (1-based) of the word.
  void LetterButtonClick(int position);

  // Cancels the dialog: no stress is chosen.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const std::unique_ptr<Ui::TAccentDlg> ui;
  Desktop& desktop_;
  onomel::OnomelState& state_;
  std::vector<QPushButton*> letter_buttons_;  // the button of letter i in slot i - 1
};
