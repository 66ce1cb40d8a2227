#include "namedcombobox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

#include "accessibility.h"

namespace kit {
namespace {

// A list box as Qt presents it, but named by its accessible name and its chosen item: the item is
// its value too, its drop-down list its one child, and it opens that list.
class NamedComboBoxAccessible final : public QAccessibleWidget {
 public:
  explicit NamedComboBoxAccessible(NamedComboBox* box)
      : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box()->currentText();
    const QString text = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || Box()->currentText().isEmpty()) return text;
    return text + QStringLiteral(": ") + Box()->currentText();
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Box()->view() ? 0 : -1;
  }
  // A label whose buddy the box is names it to a screen reader in place of the box's own name,
  // and Orca then never says the item: the label stays the box's mnemonic only.
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    related.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
    return related;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    return state;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) Box()->showPopup();
  }

 private:
  NamedComboBox* Box() const { return static_cast<NamedComboBox*>(widget()); }
};

}  // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
  UseAccessibleInterface<NamedComboBox, NamedComboBoxAccessible>();
  // The name says the item: a new item is a new name.
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace kit
