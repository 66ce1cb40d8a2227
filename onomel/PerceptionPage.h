// PerceptionPage, the perception page of the main window: a name, a scale, "?" and the mark of
// the score over the bar.
//
// Data flow: "?" (ScoreClick) reads the perception edit through SubjectOfTypedName, shows only
// its first word in the edit, settles the stress (from the letters, from before, or asked in the
// stress dialog) and scores the subject through ScorePerception on the chosen scale; the mark
// goes over the bar at the score, with the score as its hint and the verdict as the bar's. A
// change of the scale scores again once a stress is known; any change of the name hides the
// score and forgets the stress. The page's one lasting value is StressPosition of the window's
// state, the stress known for the name in the edit; the stress dialog asks through
// TAccentDlg::AskStress.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/dictionary/nametables.h"
#include "core/perception/subject.h"
#include "state.h"

namespace kit {
class Desktop;
}  // namespace kit
class Panel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class PerceptionPage {
 public:
  // The page's controls, as the window's layout names them.
  struct Controls {
    QLabel* PsychoValLabel;
    QPushButton* Button2;
    QGroupBox* GroupBoxNamPsi;
    QLineEdit* EditName2;
    QGroupBox* GroupBoxNamSc;
    QComboBox* ComboBoxScale;
    Panel* Scale;
    QLabel* ImageScale;
    QLabel* LabelL;
    QLabel* LabelR;
    QLabel* Label_s1;
    QLabel* Label_s2;
    QLabel* Label_s3;
    QLabel* Label_s4;
    QLabel* Label_s5;
    Panel* ScaleMark;
  };

  // window: the main window, the parent of the page's boxes and of the stress dialog.
  // tables: the window's dictionary, filled as the window is made, whose stress the stress dialog
  // proposes for a name it knows.
  PerceptionPage(const Controls& controls, kit::Desktop& desktop, onomel::OnomelState& state,
                 const std::optional<onomel::NameTables>& tables, QWidget* window);

  // The page's controls made ready: the scale list filled, none chosen.
  void Setup();
  // The page's fonts and colours.
  void ApplyLook();
  // Draws the ticks of the bar.
  void DrawScale();

  void ScoreClick();
  void ScaleChange();
  void NameKeyUp();
  void NameChange();

  // The subject of the perception edit as "?" settles it, asking for the stress as "?" does;
  // nullopt when the name is refused or the user cancels the question.
  std::optional<onomel::ScoreSubject> SettleSubject();
  // Asks the user on which vowel of word (the perception word) the stress falls, in the stress
  // dialog over the window: the position (1-based) of the vowel the user confirmed, or 0 when the
  // user cancelled the dialog.
  std::uint8_t AskStress(std::string_view word);

  // The left edge of the mark over the bar for a score (thousandths, 1000-5000): 6 pixels, and
  // 110 more per scale point above 1.
  static int MarkLeft(int score);

 private:
  void ScoreName();
  void HideScore();
  void ShowScalePoles();

  const Controls ui_;
  kit::Desktop& desktop_;
  onomel::OnomelState& state_;
  const std::optional<onomel::NameTables>& tables_;
  QWidget* const window_;
};
