// TWholeNameForm «Имя и отчество», a whole name heard and counted together: a first name, the
// patronymic formed from the father's name and an optional surname.
//
// Data flow: the main window (or the profile) hands over a first name with its stress
// (ShowFirstName); the user may type another, types the father's name (completed from the male
// names) and a surname, and presses Enter or «Показать» (ShowButtonClick). The window reads each
// word through the core (SubjectOfTypedName, PatronymicsOfFather, CheckSurname) and settles each
// stress: the letters', the one given or asked before for the same word, the dictionary's, else
// the user's answer in the stress dialog. The patronymic's forms stand as radio buttons, the one
// that fits the first name's list chosen (TakesFemalePatronymic), the others a click away. The
// words go to ScoreWholeNameOnAllScales, NumberOfWholeName and JunctionsOfWholeName; the table
// shows the whole name on all scales as the profile shows a name, each word's mark and score
// beside it, and the pane beside it the summary, the number with its reading and the notes on
// where the words meet, all announced once they appear. A change of any word clears the results
// until they are asked for again. The results can be copied as a table with the texts after it,
// printed after a preview and saved as a PNG or PDF page (profilesheet.h).
#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/perception/subject.h"
#include "core/wholename/junction.h"
#include "core/wholename/patronymic.h"
#include "core/wholename/wholename.h"

namespace kit {
class Desktop;
}  // namespace kit
class ProfileRowKeeper;
class QPainter;
class QRadioButton;
namespace onomel {
struct NameTables;
}
namespace Ui {
class TWholeNameForm;
}

class TWholeNameForm : public QDialog {
  Q_OBJECT

 public:
  TWholeNameForm(kit::Desktop& desktop, const onomel::NameTables& tables,
                 QWidget* parent = nullptr);
  ~TWholeNameForm() override;

  // Puts subject's name into the first-name edit with its stress. With a father's name already
  // typed, shows the whole name at once (asking what is still open); else the keyboard goes to
  // the father's name.
  void ShowFirstName(const onomel::ScoreSubject& subject);

  // Reads the words, asks the stresses left open and shows the whole name; a word that cannot be
  // read is said beside the title, and its edit takes the keyboard.
  void ShowButtonClick();
  // Another form of the patronymic chosen.
  void PatronymicClick();
  // Asks the surname's stress again and shows the whole name with it.
  void SurnameStressButtonClick();
  void OrderChange();
  // The table as shown for a spreadsheet, the texts after it, on the clipboard.
  void CopyWholeName();
  void PrintWholeName();
  void SaveWholeName();

  // The page that is saved, as a picture `width` pixels wide.
  QImage RenderPage(int width);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The rows the table shows however small the window is made.
  static constexpr int kRowsAlwaysShown = 8;

  // A stress the user gave or the window was given, kept while the word stays the same.
  struct KnownStress {
    std::string word;  // in small letters, cp1251
    std::uint8_t stress = 0;
  };
  // What the window shows.
  struct Shown {
    std::vector<onomel::NameWord> words;  // those that have letters, in the order said
    onomel::WholeNameScores scores;
    onomel::WholeNameNumber number;
    std::vector<onomel::Junction> junctions;
  };

  // Each word read, its stress settled; nullopt, with the reason said, when one cannot be.
  std::optional<onomel::NameWord> ReadFirstName();
  // false when the father's name cannot give a patronymic; true with no word when it is empty.
  // female: the first name takes the female form.
  bool ReadPatronymic(std::optional<onomel::NameWord>& word, bool female);
  bool ReadSurname(std::optional<onomel::NameWord>& word);
  // The forms of patronymics_ as radio buttons, the one that fits the first name checked.
  void ShowPatronymicForms(bool female);
  void HidePatronymicForms();
  const onomel::Patronymic* ChosenPatronymic() const;
  std::uint8_t Ask(const std::string& word, bool surname, std::uint8_t proposed = 0);

  // Reads and shows; the table takes the keyboard when focus_table.
  void Show(bool focus_table);
  void ShowResults(std::vector<onomel::NameWord> words, bool focus_table);
  void FillTable();
  void ClearResults();
  void SayProblem(const QString& text, QWidget* edit);
  // The whole name as written, and its words with their stress marks.
  QString WrittenName() const;
  QStringList StressedWords() const;
  // The texts beside the table, each a paragraph: the summary, the number and its reading, the
  // notes on the junctions, the note on the rule.
  QStringList ResultParagraphs() const;
  void PaintPage(QPainter& painter, const QRectF& page);

  const std::unique_ptr<Ui::TWholeNameForm> ui;
  kit::Desktop& desktop_;
  const onomel::NameTables& tables_;
  QList<QRadioButton*> form_buttons_;
  KnownStress first_stress_;
  KnownStress father_stress_;
  KnownStress surname_stress_;
  onomel::Patronymics patronymics_;
  std::string patronymics_of_;     // the father's name as typed that gave them, cp1251
  bool forms_for_female_ = false;  // which form was chosen for the first name last shown
  bool filling_forms_ = false;     // the program, not the user, checks a form
  std::optional<Shown> shown_;
  ProfileRowKeeper* row_keeper_ = nullptr;  // owned by the table
  bool placed_ = false;
};
