#include "datecontrols.h"

#include <QStyledItemDelegate>

#include "kit/accessibility.h"
#include "spinedit.h"

DateList::DateList(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::activated, this, [this] { kit::Announce(this, currentText()); });
}

void DateList::showPopup() {
  if (!plain_items_) {
    setItemDelegate(new QStyledItemDelegate(this));
    plain_items_ = true;
  }
  QComboBox::showPopup();
}

DateControls::DateControls(QComboBox* day, QComboBox* month, SpinEdit* year)
    : day_(day), month_(month), year_(year) {}

kvadrel::SquareResult DateControls::Square() const {
  const Date date = Chosen();
  return kvadrel::ComputeSquare(date.day, date.month, date.year);
}

DateControls::Date DateControls::Chosen() const {
  return {day_->currentIndex() + 1, month_->currentIndex() + 1, year_->value()};
}

void DateControls::Show(int day, int month, int year) {
  day_->setCurrentIndex(day - 1);
  month_->setCurrentIndex(month - 1);
  year_->setValue(year);
}
