#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char kRoleProperty[] = "kitAccessibleRole";

QAccessibleInterface* RoleFactory(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // The factory is asked once per class of the object's ancestry: answer for its own class only.
  if (!widget || key != QLatin1String(object->metaObject()->className())) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  // A window's name is its caption: QAccessibleWidget reads the window title for windows.
  return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

namespace kit {

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(RoleFactory), true);
  widget->setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace kit
