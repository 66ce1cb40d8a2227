#include "datecontrols.h"

#include <QComboBox>
#include <QStyledItemDelegate>

#include "spinedit.h"

DateControls::DateControls(QComboBox* day, QComboBox* month, SpinEdit* year)
    : day_(day), month_(month), year_(year) {
  for (QComboBox* list : {day, month}) list->setItemDelegate(new QStyledItemDelegate(list));
}

kvadrel::SquareResult DateControls::Square() const {
  return kvadrel::ComputeSquare(day_->currentIndex() + 1, month_->currentIndex() + 1,
                                year_->value());
}
