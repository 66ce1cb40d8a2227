#include "linklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kit {
namespace {

class LinkLabelAccessible final : public QAccessibleWidget {
 public:
  explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
      text = static_cast<const QLabel*>(widget())->text();
    }
    return text;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) Q_EMIT static_cast<LinkLabel*>(widget())->clicked();
  }
};

// Asked once per class of a widget's ancestry, so labels derived from LinkLabel are links too.
QAccessibleInterface* CreateLinkLabelAccessible(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(LinkLabel::staticMetaObject.className()) &&
      object->isWidgetType()) {
    return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
  }
  return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  [[maybe_unused]] static const bool factory_installed =
      (QAccessible::installFactory(CreateLinkLabelAccessible), true);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Q_EMIT clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Q_EMIT clicked();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  drawFocusFrame(painter);
}

void LinkLabel::drawFocusFrame(QPainter& painter) const {
  if (!hasFocus()) return;
  painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kit
