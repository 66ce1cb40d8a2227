// A list of items to tick that a screen reader meets as check boxes: each item is a check box,
// ticked or not, named by its accessible text. (Qt presents the items of any list as list items,
// whose tick a screen reader does not speak.)
#pragma once

#include <QListWidget>

namespace kit {

class CheckList : public QListWidget {
  Q_OBJECT

 public:
  explicit CheckList(QWidget* parent = nullptr);
};

}  // namespace kit
