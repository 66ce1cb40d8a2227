#include "simplecombobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include "cp1251text.h"
#include "fixedheightdelegate.h"
#include "kit/fonts.h"

namespace {

constexpr int kMaxLength = 15;

}  // namespace

SimpleComboBox::SimpleComboBox(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      list_(new QListView(this)),
      items_(new QStringListModel(this)) {
  edit_->setObjectName(QStringLiteral("edit"));
  edit_->setAccessibleName(QStringLiteral("Имя"));
  edit_->setValidator(new Cp1251Validator(kMaxLength, edit_));
  edit_->installEventFilter(this);
  setFocusProxy(edit_);

  list_->setObjectName(QStringLiteral("list"));
  list_->setAccessibleName(QStringLiteral("Список имён"));
  list_->setModel(items_);
  list_->setItemDelegate(new FixedHeightDelegate(item_height_, list_));
  list_->setUniformItemSizes(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFocusPolicy(Qt::NoFocus);  // the arrow keys of the edit line move through it
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(list_, &QListView::clicked, this,
          [this](const QModelIndex& index) { SelectByUser(index.row()); });
  connect(edit_, &QLineEdit::textEdited, this, &SimpleComboBox::ShowNearestItem);
}

QString SimpleComboBox::text() const { return edit_->text(); }

void SimpleComboBox::setText(const QString& text) {
  if (edit_->text() != text) edit_->setText(text);
}

void SimpleComboBox::addItems(const QStringList& items) {
  // The first items are kept as given, without a copy.
  items_->setStringList(count() == 0 ? items : items_->stringList() + items);
}

int SimpleComboBox::count() const { return items_->rowCount(); }

QString SimpleComboBox::item(int index) const {
  return items_->data(items_->index(index)).toString();
}

int SimpleComboBox::itemIndex() const {
  const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void SimpleComboBox::setItemIndex(int index) {
  if (index < 0 || index >= count()) {
    list_->clearSelection();
    return;
  }
  const QModelIndex item = items_->index(index);
  // Selected, not made current: a list view tells screen readers that its current item has the
  // focus, and Orca would follow it away from the edit line the user types in.
  list_->selectionModel()->select(item, QItemSelectionModel::ClearAndSelect);
  list_->scrollTo(item);
  setText(item.data().toString());
}

void SimpleComboBox::setItemHeight(int height) {
  item_height_ = height;
  static_cast<FixedHeightDelegate*>(list_->itemDelegate())->setHeight(height);
  list_->doItemsLayout();
}

void SimpleComboBox::SelectByUser(int index) {
  if (index < 0 || index >= count()) return;
  setItemIndex(index);
  Q_EMIT selected();
}

// Brings the first item that begins with the typed text into view, without selecting it.
void SimpleComboBox::ShowNearestItem(const QString& text) {
  if (text.isEmpty()) return;
  const QModelIndexList found =
      items_->match(items_->index(0), Qt::DisplayRole, text, 1, Qt::MatchStartsWith);
  if (!found.isEmpty()) list_->scrollTo(found.first(), QAbstractItemView::PositionAtTop);
}

bool SimpleComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key_event = static_cast<QKeyEvent*>(event);
    Q_EMIT keyDown(key_event->key());
    const int page = std::max(1, list_->viewport()->height() / item_height_ - 1);
    int step = 0;
    switch (key_event->key()) {
      case Qt::Key_Up:
        step = -1;
        break;
      case Qt::Key_Down:
        step = 1;
        break;
      case Qt::Key_PageUp:
        step = -page;
        break;
      case Qt::Key_PageDown:
        step = page;
        break;
      default:
        return false;
    }
    const int current = itemIndex();
    const int next = current < 0 ? 0 : std::clamp(current + step, 0, count() - 1);
    if (next != current) SelectByUser(next);
    return true;
  }
  if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    Q_EMIT keyUp(static_cast<QKeyEvent*>(event)->key());
  }
  return false;
}

void SimpleComboBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) list_->setFont(kit::OwnTextFont(font()));
  QWidget::changeEvent(event);
}

void SimpleComboBox::resizeEvent(QResizeEvent*) {
  const int edit_height = edit_->sizeHint().height();
  edit_->setGeometry(0, 0, width(), edit_height);
  list_->setGeometry(0, edit_height, width(), height() - edit_height);
}
