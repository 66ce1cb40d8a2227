// NamePage, one of the two name pages of the main window, the female or the male names: the list
// of the dictionary's names with its edit line, the caption and the meaning pane of the record
// shown, and the profile button under them.
//
// Data flow: the main window fills the page from its table (Fill) and hands on the list's
// events. Choosing an item (Click) or Enter in the edit line (KeyDown, EnterPressed) sets
// CurrentName and CurrentRecordIndex of the window's state, and DisplayMeaning shows the record
// that FindRecordNumber finds for them in the caption and the pane. The release of any other key
// than those that keep the text (KeyUp) re-capitalises the edit line.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/dictionary/nametables.h"
#include "state.h"

class Memo;
class QPushButton;
class SimpleComboBox;
class StaticText;

class NamePage {
 public:
  NamePage(SimpleComboBox* list, StaticText* caption, Memo* pane, QPushButton* profile_button,
           onomel::OnomelState& state);

  // The page's fonts and colours.
  void ApplyLook();
  // Fills the list with the names of table and shows the welcome text in the pane.
  void Fill(const onomel::NameTable& table);

  void Click();
  // A key pressed in the edit line: Enter looks the typed name up (EnterPressed).
  void KeyDown(int key);
  void EnterPressed();
  // A key released in the edit line: all but the keys that keep the text re-capitalise it.
  void KeyUp(int key);
  void DisplayMeaning();

  // The keys whose release leaves a name list's edit line as it is: Enter, Page Up, Page Down,
  // End, Home and the four arrows.
  static bool KeepsText(int key);

  const onomel::NameTable& Table() const { return *table_; }
  SimpleComboBox* List() const { return list_; }
  // The record the pane shows; 0 while it shows the welcome text.
  int ShownRecord() const { return shown_record_; }
  // True when the edit line holds a name typed since the pane last changed, not yet looked up.
  bool HasUnenteredText() const;

 private:
  SimpleComboBox* const list_;
  StaticText* const caption_;
  Memo* const pane_;
  QPushButton* const profile_button_;
  onomel::OnomelState& state_;
  const onomel::NameTable* table_ = nullptr;
  std::vector<std::string> items_;  // the list's items as cp1251, for the Enter walk, once needed
  int shown_record_ = 0;
  QString shown_text_;  // the edit line's text when the pane last changed
};
