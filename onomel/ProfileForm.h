// TProfileForm, the profile of a name: its score on all 25 perception scales at once.
//
// Data flow: the main window hands over a name with its perception word and stress (ShowName).
// The window scores the word on every scale through the core (ScoreAllScales) and fills the
// table: one row a scale, its name with the prevailing pole word in bold, the score as a bar
// with the neutral band shaded and the number beside it, and the verdict in a word. Under the
// table, the summary names the qualities outside the band, strongest first. A second name typed
// into the comparison edit is checked as the perception tab checks a name; its stress comes from
// the letters, from the dictionary, or from the stress dialog; both marks then share the bars, and
// rows where the two names fall on opposite sides of the band are picked out; the comparison is
// always with the name the edit shows, and goes when the edit is changed. The title shows the
// stressed vowel of each name, and the stress buttons change it through the stress dialog. The
// profile, as the table shows it, can be copied as tab-separated text for a spreadsheet (Ctrl+C
// anywhere in the window), printed after a preview and saved as a PNG or PDF page
// (profilesheet.h). Ctrl+O or «Имя и отчество…» asks the main window for the whole-name window of
// the first name.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/perception/profile.h"
#include "core/perception/subject.h"

namespace kit {
class Desktop;
}  // namespace kit
class ProfileRowKeeper;
class QPainter;
class QTableWidget;
namespace onomel {
struct NameTables;
}
namespace Ui {
class TProfileForm;
}

class TProfileForm : public QDialog {
  Q_OBJECT

 public:
  TProfileForm(kit::Desktop& desktop, const onomel::NameTables& tables, QWidget* parent = nullptr);
  ~TProfileForm() override;

  // Shows the profile of subject, without a comparison, and gives the table the focus. False,
  // with nothing changed, for a word without any sound.
  bool ShowName(const onomel::ScoreSubject& subject);

  // Compares with the name in the comparison edit, or drops the comparison when it is empty.
  void CompareButtonClick();
  void OrderChange();
  // Asks the stress of the first name, or of the compared one, and shows the profile with it.
  void StressButtonClick();
  void SecondStressButtonClick();
  // The profile as the table shows it, in its order, as tab-separated text on the clipboard, the
  // scores with a decimal comma as a spreadsheet in a Russian locale reads numbers.
  void CopyProfile();
  // Shows the profile's page in a print preview, to be printed from there.
  void PrintProfile();
  // Asks for the whole name of the name shown (wholeNameRequested).
  void WholeNameButtonClick();
  // Asks for a file and saves the profile there as an A4 page, in PDF or as a PNG picture.
  void SaveProfile();

  // The page that is saved, as a picture `width` pixels wide: the title, the table, the summary
  // and the note.
  QImage RenderPage(int width);

 Q_SIGNALS:
  // Ctrl+O or «Имя и отчество…»: the whole name of the first name shown, with its stress.
  void wholeNameRequested(const onomel::ScoreSubject& subject);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The rows the table shows however small the window is made.
  static constexpr int kRowsAlwaysShown = 8;
  // Makes the window as large as its content, as far as the screen allows, once it is shown.
  void GrowToContent();

  struct Shown {
    onomel::ScoreSubject subject;
    onomel::ScaleScores scores;
  };
  // typed: the comparison edit's text, cp1251.
  std::optional<onomel::ScoreSubject> SubjectOfComparison(std::string_view typed);
  // Scores shown again with the stress the user picks, when one is picked.
  void AskStressOf(Shown& shown);
  // Drops the comparison once the edit no longer shows the name compared.
  void CompareEditChange(const QString& text);
  void FillTable();
  void ShowSummary();
  // "Мария", or "Мария и Анна" in a comparison.
  QString ShownNames() const;
  void PaintPage(QPainter& painter, const QRectF& page);

  const std::unique_ptr<Ui::TProfileForm> ui;
  kit::Desktop& desktop_;
  const onomel::NameTables& tables_;
  std::optional<Shown> first_;
  std::optional<Shown> second_;
  ProfileRowKeeper* row_keeper_ = nullptr;  // owned by the table
  bool placed_ = false;                     // opened once, at the size the screen allows
};
