// PerceptionPage, the perception page of the main window: a name, a scale, "?" and the mark of
// the score over the bar.
//
// Data flow: "?" (ScoreClick) reads the perception edit through SubjectOfTypedName, shows only
// its first word in the edit, settles the stress (from the letters, from before, or asked in the
// stress dialog) and scores the subject through ScorePerception on the chosen scale; the mark
// goes over the bar at the score, with the score as its hint and the verdict as the bar's. A
// change of the scale scores again once a stress is known; any change of the name hides the
// score and forgets the stress. The page's one lasting value is StressPosition of the window's
// state, the stress known for the name in the edit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/perception/subject.h"
#include "state.h"

namespace kit {
class Desktop;
}  // namespace kit
class QWidget;
namespace Ui {
class TMainForm;
}

class PerceptionPage {
 public:
  // Asks the user for the stress of a word: the position of the vowel confirmed, 0 when cancelled.
  using AskStress = std::function<std::uint8_t(std::string_view word)>;

  // window: the main window, the parent of the page's boxes; ask_stress: its stress dialog.
  PerceptionPage(Ui::TMainForm& ui, kit::Desktop& desktop, onomel::OnomelState& state,
                 QWidget* window, AskStress ask_stress);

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

  // The left edge of the mark over the bar for a score (thousandths, 1000-5000): 6 pixels, and
  // 110 more per scale point above 1.
  static int MarkLeft(int score);

 private:
  void ScoreName();
  void HideScore();
  void ShowScalePoles();

  Ui::TMainForm& ui_;
  kit::Desktop& desktop_;
  onomel::OnomelState& state_;
  QWidget* const window_;
  const AskStress ask_stress_;
};
