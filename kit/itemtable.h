// A table of items that tells a screen reader of its current cell only while it has the keyboard.
// Qt's table says that its new current cell has the focus even when the keyboard is elsewhere, and
// Orca then leaves the control the user is on for the table: a list sorted anew from its order
// box, a person renamed from the name's edit or removed by a button is heard as the table's row,
// and the order, the name or the announcement is not. Used in a .ui file in place of QTableWidget.
#pragma once

#include <QTableWidget>

namespace kit {

class ItemTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

}  // namespace kit
