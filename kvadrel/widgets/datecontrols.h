// The three controls a date is chosen with, in the main window and in the lines window alike: the
// day list (1 to 31), the month list (January to December) and the year field.
#pragma once

#include "core/square.h"

class QComboBox;
class SpinEdit;

class DateControls {
 public:
  // Gives the two lists plain items in the window's colours: the style's own menu-like items
  // would take the colours of the desktop theme's menus instead.
  DateControls(QComboBox* day, QComboBox* month, SpinEdit* year);

  // The square of the date the controls show; Valid is false for an impossible date.
  kvadrel::SquareResult Square() const;

 private:
  QComboBox* day_;
  QComboBox* month_;
  SpinEdit* year_;
};
