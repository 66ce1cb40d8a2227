#include "itemtable.h"

namespace kit {

void ItemTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus()) {
    QTableWidget::currentChanged(current, previous);
  } else {
    // All that QTableView adds to the item view's own is the focus event for screen readers.
    QAbstractItemView::currentChanged(current, previous);
  }
}

}  // namespace kit
