// The three controls a date is chosen with, in the main window and in the lines window alike: the
// day list (1 to 31), the month list (January to December) and the year field.
#pragma once

#include <QComboBox>

#include "core/square.h"

class SpinEdit;

// The day or the month list. Its open list shows plain items in the window's colours: the
// style's own menu-like items would take the colours of the desktop theme's menus instead. The
// open list is made when first opened, not with the window: two hidden windows less at start.
// A screen reader does not hear a closed list's new item, so each item the user picks is
// announced.
class DateList : public QComboBox {
  Q_OBJECT

 public:
  explicit DateList(QWidget* parent = nullptr);
  void showPopup() override;

 private:
  bool plain_items_ = false;
};

class DateControls {
 public:
  DateControls(QComboBox* day, QComboBox* month, SpinEdit* year);

  // The square of the date the controls show; Valid is false for an impossible date.
  kvadrel::SquareResult Square() const;
  // The date the controls show, possible or not.
  struct Date {
    int day, month, year;
  };
  Date Chosen() const;
  // Has the controls show a date (a kept person's), day 1 to 31 and month 1 to 12.
  void Show(int day, int month, int year);

 private:
  QComboBox* day_;
  QComboBox* month_;
  SpinEdit* year_;
};
