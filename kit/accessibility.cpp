#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char kFrameProperty[] = "kitExposedAsFrame";

QAccessibleInterface* FrameFactory(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // The factory is asked once per class of the object's ancestry: answer for its own class only.
  if (!widget || !widget->isWindow() || !widget->property(kFrameProperty).toBool() ||
      key != QLatin1String(object->metaObject()->className())) {
    return nullptr;
  }
  // A window's name is its caption (QAccessibleWidget reads the window title for windows).
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

namespace kit {

void ExposeAsFrame(QWidget* window) {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(FrameFactory), true);
  window->setProperty(kFrameProperty, true);
}

}  // namespace kit
