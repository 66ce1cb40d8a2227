#include "simplecombobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "cp1251text.h"

namespace {
constexpr int kMaxLength = 15;
}

SimpleComboBox::SimpleComboBox(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), list_(new QListWidget(this)) {
  edit_->setObjectName(QStringLiteral("edit"));
  edit_->setAccessibleName(QStringLiteral("Имя"));
  edit_->setValidator(new Cp1251Validator(kMaxLength, edit_));
  edit_->installEventFilter(this);
  setFocusProxy(edit_);

  list_->setObjectName(QStringLiteral("list"));
  list_->setAccessibleName(QStringLiteral("Список имён"));
  list_->setFocusPolicy(Qt::NoFocus);  // the arrow keys of the edit line move through it
  list_->setUniformItemSizes(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { SelectByUser(list_->row(item)); });
  connect(edit_, &QLineEdit::textEdited, this, &SimpleComboBox::ShowNearestItem);
}

QString SimpleComboBox::text() const { return edit_->text(); }

void SimpleComboBox::setText(const QString& text) {
  if (edit_->text() != text) edit_->setText(text);
}

void SimpleComboBox::addItems(const QStringList& items) {
  list_->addItems(items);
  for (int i = list_->count() - items.size(); i < list_->count(); ++i) {
    list_->item(i)->setSizeHint(QSize(0, item_height_));
  }
}

int SimpleComboBox::count() const { return list_->count(); }

QString SimpleComboBox::item(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? item->text() : QString();
}

int SimpleComboBox::itemIndex() const {
  return list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
}

void SimpleComboBox::setItemIndex(int index) {
  if (index < 0 || index >= list_->count()) {
    list_->clearSelection();
    return;
  }
  list_->setCurrentRow(index);
  list_->scrollToItem(list_->item(index));
  setText(list_->item(index)->text());
}

void SimpleComboBox::setItemHeight(int height) {
  item_height_ = height;
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setSizeHint(QSize(0, height));
}

void SimpleComboBox::SelectByUser(int index) {
  if (index < 0 || index >= list_->count()) return;
  setItemIndex(index);
  Q_EMIT selected();
}

// Brings the first item that begins with the typed text into view, without selecting it.
void SimpleComboBox::ShowNearestItem(const QString& text) {
  if (text.isEmpty()) return;
  const QList<QListWidgetItem*> found = list_->findItems(text, Qt::MatchStartsWith);
  if (!found.isEmpty()) list_->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
}

bool SimpleComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key_event = static_cast<QKeyEvent*>(event);
    Q_EMIT keyDown(key_event->key());
    const int page = std::max(1, list_->viewport()->height() / item_height_ - 1);
    int step = 0;
    switch (key_event->key()) {
      case Qt::Key_Up: step = -1; break;
      case Qt::Key_Down: step = 1; break;
      case Qt::Key_PageUp: step = -page; break;
      case Qt::Key_PageDown: step = page; break;
      default: return false;
    }
    const int current = itemIndex();
    const int next = current < 0 ? 0 : std::clamp(current + step, 0, list_->count() - 1);
    if (next != current) SelectByUser(next);
    return true;
  }
  if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    Q_EMIT keyUp(static_cast<QKeyEvent*>(event)->key());
  }
  return false;
}

void SimpleComboBox::resizeEvent(QResizeEvent*) {
  const int edit_height = edit_->sizeHint().height();
  edit_->setGeometry(0, 0, width(), edit_height);
  list_->setGeometry(0, edit_height, width(), height() - edit_height);
}
