// A list box that a screen reader calls by its accessible name and the item it shows ("Шкала 1:
// Хороший - Плохой"), the item being its value too. (On Linux Qt names a list box by its chosen
// item and leaves the name to a label beside it; a box without one would be called by whatever it
// shows, and boxes alike by the same words. Orca does not read a list box's value, so the item
// goes into the name. A label the box is the buddy of gives it its mnemonic but does not name it:
// Orca would say the label in place of the name, and so never the item.)
#pragma once

#include <QComboBox>

namespace kit {

class NamedComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit NamedComboBox(QWidget* parent = nullptr);
};

}  // namespace kit
