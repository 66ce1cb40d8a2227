/*
 * Presents a list widget to screen readers as a list of check boxes. The list's constructor
 * installs a factory for its own interface, which makes one interface for an item when that item
 * is first asked for and keeps its id in Qt's registry. Item interfaces store no text or state:
 * they read the list afresh at each question. When an item changes, the list sends a state change
 * event naming the row, which is also the child's number.
 */
#include "checklist.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "accessibility.h"

namespace kit {
namespace {

// One item of the list as a check box.
class CheckItemAccessible final : public QAccessibleInterface {
 public:
  CheckItemAccessible(CheckList* list, int row) : list_(list), row_(row) {}

  // The interface stands for a row and not for a certain item: once row 1 is removed, the
  // interface of row 1 answers for the item that was in row 2. It turns invalid when the list is
  // gone or has become too short, so the readers of item data below check this first.
  bool isValid() const override { return list_ && row_ < list_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(list_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    const QListWidgetItem* item = list_->item(row_);
    if (kind == QAccessible::Name) {
      const QString name = item->data(Qt::AccessibleTextRole).toString();
      return name.isEmpty() ? item->text() : name;
    }
    if (kind == QAccessible::Description) {
      return item->data(Qt::AccessibleDescriptionRole).toString();
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect shown = list_->visualItemRect(list_->item(row_));
    // The item's rectangle is in viewport coordinates, while accessibility wants screen ones; only
    // the corner needs mapping, as the size stays the same.
    return {list_->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    const QListWidgetItem* item = list_->item(row_);
    state.checkable = true;
    state.checked = item->checkState() == Qt::Checked;
    state.focusable = true;
    state.selectable = true;
    state.selected = item->isSelected();
    state.focused = list_->hasFocus() && list_->currentRow() == row_;
    // An item scrolled wholly out of the viewport is invisible; one that shows even in part is
    // not.
    state.invisible = !list_->viewport()->rect().intersects(list_->visualItemRect(item));
    state.offscreen = state.invisible;
    return state;
  }

 private:
  QPointer<CheckList> list_;
  int row_;
};

// The list: its children are its items, numbered by row as the list announces them.
class CheckListAccessible final : public QAccessibleWidget {
 public:
  explicit CheckListAccessible(CheckList* list) : QAccessibleWidget(list, QAccessible::List) {}
  ~CheckListAccessible() override {
    // Registered interfaces belong to Qt's registry and would outlive this object, so each is
    // deleted by its id.
    for (const auto& [row, id] : item_ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return List()->count(); }
  QAccessibleInterface* child(int row) const override {
    if (row < 0 || row >= List()->count()) return nullptr;
    // A second request for a row finds its id and gets the same object back, which the pointer
    // comparison in indexOfChild depends on.
    auto [at, added] = item_ids_.try_emplace(row, 0);
    if (added) {
      at->second = QAccessible::registerAccessibleInterface(new CheckItemAccessible(List(), row));
    }
    return QAccessible::accessibleInterface(at->second);
  }
  // Finds only children that child() has already made; for any other interface the answer is -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [row, id] : item_ids_) {
      if (QAccessible::accessibleInterface(id) == child) return row;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QListWidgetItem* item = List()->itemAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
    return item ? child(List()->row(item)) : nullptr;
  }

 private:
  CheckList* List() const { return static_cast<CheckList*>(widget()); }
  // Row number to registry id; mutable because the const child() fills it on demand.
  mutable std::map<int, QAccessible::Id> item_ids_;
};

}  // namespace

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
  UseAccessibleInterface<CheckList, CheckListAccessible>();
  // A tick is announced as the check box's change of state.
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // The flags tell which states changed and not their new values, so this is set for an untick
    // as well; the new value comes from the item's state().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(row(item));
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace kit
