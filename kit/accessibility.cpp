#include "accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace {

constexpr char kRoleProperty[] = "kitAccessibleRole";
constexpr char kAnnouncementName[] = "kitAnnouncement";

// The notification an announcement is shown in. Its parent, for a screen reader, is the
// application and not the window it lies in: Orca says the names and texts of a notification's
// ancestors before it when its window is a dialog (the dialog's title and every label in it), and
// none when it stands on its own.
class NoticeInterface : public QAccessibleWidget {
 public:
  explicit NoticeInterface(QWidget* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(qApp);
  }
};

QAccessibleInterface* RoleFactory(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // The factory is asked once per class of the object's ancestry: answer for its own class only.
  if (!widget || key != QLatin1String(object->metaObject()->className())) return nullptr;
  if (widget->objectName() == QLatin1String(kAnnouncementName)) return new NoticeInterface(widget);
  const QVariant role = widget->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  // A window's name is its caption: QAccessibleWidget reads the window title for windows.
  return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void InstallRoleFactoryOnce() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(RoleFactory), true);
}

// Makes a cell current even when it already is: the view tells screen readers of its new current
// cell.
void MakeCurrentAgain(QAbstractItemView* view, const QModelIndex& index) {
  view->setCurrentIndex(QModelIndex());
  view->setCurrentIndex(index);
}

void MakeFirstCellCurrentAgain(QAbstractItemView* view) {
  MakeCurrentAgain(view, view->model()->index(0, 0));
}

// Makes the current item of a view current again each time the view takes the focus.
class FocusSayer : public QObject {
 public:
  explicit FocusSayer(QAbstractItemView* view) : QObject(view), view_(view) {
    view->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_ && event->type() == QEvent::FocusIn) {
      // After the view's own handling of the focus, which tells screen readers of the view.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!view_->hasFocus() || view_->model()->rowCount() == 0) return;
            const QModelIndex current = view_->currentIndex();
            MakeCurrentAgain(view_, current.isValid() ? current : view_->model()->index(0, 0));
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QAbstractItemView* view_;
};

// Makes the first cell of a focused view current again when its window becomes active, once.
class WindowActivationWaiter : public QObject {
 public:
  explicit WindowActivationWaiter(QAbstractItemView* view)
      : QObject(view), window_(view->window()), view_(view) {
    window_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
      window_->removeEventFilter(this);
      // After the activation, which tells screen readers of the focused view itself.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (view_->hasFocus()) MakeFirstCellCurrentAgain(view_);
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* window_;
  QAbstractItemView* view_;
};

}  // namespace

namespace kit {

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  InstallRoleFactoryOnce();
  widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void Announce(QWidget* widget, const QString& text) {
  QWidget* const window = widget->window();
  auto* notice =
      window->findChild<QWidget*>(QLatin1String(kAnnouncementName), Qt::FindDirectChildrenOnly);
  if (!notice) {
    // A plain widget paints nothing: one pixel of the window that shows no pixel of its own and
    // lets clicks through.
    // Named before it joins the window, where its interface may be asked for.
    InstallRoleFactoryOnce();
    notice = new QWidget;
    notice->setObjectName(QLatin1String(kAnnouncementName));
    notice->setParent(window);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 1, 1);
  }
  // Orca speaks a notification when it appears: hidden and shown again for every text.
  notice->hide();
  notice->setAccessibleName(text.simplified());  // the lines of a pane as one sentence
  notice->show();
}

void FocusFirstCell(QAbstractItemView* view) {
  view->setFocus(Qt::OtherFocusReason);
  MakeFirstCellCurrentAgain(view);
  // A screen reader takes no notice of a window that is not active yet: the cell is made current
  // again once the window has become active.
  if (!view->window()->isActiveWindow()) new WindowActivationWaiter(view);
}

void FocusCell(QAbstractItemView* view, const QModelIndex& index) {
  // Current before the focus comes, so that nothing the view does on taking the focus makes
  // another cell current and heard; current again after it, so that this one is heard.
  view->setCurrentIndex(index);
  view->setFocus(Qt::OtherFocusReason);
  MakeCurrentAgain(view, index);
}

void FocusCellOfNewRows(QAbstractItemView* view, const QModelIndex& index, int row_before) {
  QAbstractItemModel* const model = view->model();
  if (!view->hasFocus() || row_before != index.row()) {
    FocusCell(view, index);
    return;
  }
  QStringList texts;
  for (int column = 0; column < model->columnCount(index.parent()); ++column) {
    const QString text = model->index(index.row(), column, index.parent()).data().toString();
    if (!text.isEmpty()) texts.append(text);
  }
  // Named before the focus comes, which is when a screen reader reads it.
  model->setData(index, texts.join(QStringLiteral(", ")), Qt::AccessibleTextRole);
  FocusCell(view, index);
  const QPersistentModelIndex cell(index);
  auto once = std::make_shared<QMetaObject::Connection>();
  *once = QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                           [model, cell, once] {
                             QObject::disconnect(*once);
                             if (cell.isValid()) {
                               model->setData(cell, QVariant(), Qt::AccessibleTextRole);
                             }
                           });
}

void SayCurrentItemOnFocus(QAbstractItemView* view) { new FocusSayer(view); }

void TabToCheckedButton(const QList<QAbstractButton*>& group) {
  // Only the checked button is in the Tab chain; the arrows move between auto-exclusive buttons
  // whatever their focus policy.
  const auto update = [group] {
    for (QAbstractButton* button : group) {
      button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
  };
  update();
  for (QAbstractButton* button : group) QObject::connect(button, &QAbstractButton::toggled, update);
}

QString LastAnnouncement(const QWidget* widget) {
  const auto* notice = widget->window()->findChild<const QWidget*>(QLatin1String(kAnnouncementName),
                                                                   Qt::FindDirectChildrenOnly);
  return notice ? notice->accessibleName() : QString();
}

}  // namespace kit
