// A combo box of the simple style: an edit line with the list of items always shown below it.
// Choosing an item with a click, or with the arrow and page keys in the edit line, puts the item's
// text into the edit line and then raises selected(). Key presses and releases in the edit line
// are reported before the edit line handles them. The edit line keeps at most 15 characters, as
// the program holds them (see Cp1251Validator). The list shows the items in the widget's font as
// the program's own texts (kit::OwnTextFont), the edit line what the user types in the font itself.
#pragma once

#include <QWidget>

class QLineEdit;
class QListView;
class QStringListModel;

class SimpleComboBox : public QWidget {
  Q_OBJECT

 public:
  explicit SimpleComboBox(QWidget* parent = nullptr);

  QLineEdit* lineEdit() const { return edit_; }
  QListView* list() const { return list_; }

  QString text() const;
  void setText(const QString& text);  // rewrites the edit line only when the text differs
  void addItems(const QStringList& items);
  int count() const;
  QString item(int index) const;
  // The selected item, -1 when none is.
  int itemIndex() const;
  // Selects an item and puts its text into the edit line, without raising selected().
  void setItemIndex(int index);
  void setItemHeight(int height);

 Q_SIGNALS:
  void selected();
  void keyDown(int key);
  void keyUp(int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SelectByUser(int index);
  void ShowNearestItem(const QString& text);

  QLineEdit* edit_;
  QListView* list_;
  QStringListModel* items_;
  int item_height_ = 22;
};
