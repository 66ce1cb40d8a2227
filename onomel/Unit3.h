// TAccentDlg, the stress dialog: the perception word as a row of one-letter buttons, for the
// user to pick the stressed vowel.
//
// Data flow: the perception page and the profile's comparison ask through AskStress, which
// creates the dialog with the perception word, runs it modally and frees it.
// When the dialog is shown, FormActivate builds one button per letter of the word and gives the
// focus to the first letter, or to the vowel proposed (the dictionary's stress of the name), so
// that Enter and Enter again confirm the proposal. A click on a
// letter (mouse, or Space or Enter on the focused button) goes to ClickStressLetter: a letter
// that cannot carry the stress gets the error box; a vowel is proposed in a confirmation box, and
// Yes closes the dialog as accepted with that position as its answer, No leaves it open for
// another choice. Escape and the window manager's close cancel the dialog: it closes as rejected
// and answers 0, so that no stress the user did not confirm is ever used. The whole-name window
// asks it of a surname too: the question then names a surname, and a surname longer than a name
// widens the dialog, a letter's room for each letter more, so that the row still ends at the
// right.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit {
class Desktop;
}  // namespace kit
class QPushButton;
namespace Ui {
class TAccentDlg;
}

class TAccentDlg : public QDialog {
  Q_OBJECT

 public:
  // What the word asked about is.
  enum class Word { Name, Surname };

  // word: the perception word, cp1251, in small letters (a surname: up to kSurnameLength);
  // proposed: the position (1-based) of the vowel the dictionary stresses in it, or 0 when it
  // knows none.
  TAccentDlg(kit::Desktop& desktop, std::string_view word, QWidget* parent = nullptr,
             std::uint8_t proposed = 0, Word what = Word::Name);
  ~TAccentDlg() override;

  // Asks the user on which vowel of word the stress falls, in a dialog over parent, with the
  // focus on the vowel proposed, if any. The position (1-based) of the vowel the user confirmed,
  // or 0 when the user cancelled the dialog (Escape or the window manager's close): then nothing
  // may be scored.
  static std::uint8_t AskStress(kit::Desktop& desktop, std::string_view word, QWidget* parent,
                                std::uint8_t proposed = 0, Word what = Word::Name);

  // The position (1-based) of the vowel the user confirmed; 0 until then, and after a cancel.
  std::uint8_t ChosenStress() const { return chosen_; }

  void FormActivate();
  // A click on the button of the letter at position (1-based) of the word.
  void LetterButtonClick(int position);

  // Cancels the dialog: no stress is chosen.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const std::unique_ptr<Ui::TAccentDlg> ui;
  kit::Desktop& desktop_;
  const std::string word_;
  const std::uint8_t proposed_;
  const Word what_;
  int row_shift_ = 0;  // how much further right the row ends for a word longer than a name
  std::uint8_t chosen_ = 0;
  std::vector<QPushButton*> letter_buttons_;  // the button of letter i in slot i - 1
};
