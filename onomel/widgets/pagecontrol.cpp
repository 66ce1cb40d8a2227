#include "pagecontrol.h"

#include <QTabBar>

namespace {

class FixedSizeTabBar final : public QTabBar {
 public:
  explicit FixedSizeTabBar(QWidget* parent) : QTabBar(parent) {}
  QSize size_;

 protected:
  QSize tabSizeHint(int index) const override {
    return size_.isValid() ? size_ : QTabBar::tabSizeHint(index);
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  auto* bar = new FixedSizeTabBar(this);
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setDrawBase(false);
  bar->setExpanding(false);
  // Connected before the page control connects its own page switch, so this runs while the page
  // being left is still the one shown.
  connect(bar, &QTabBar::currentChanged, this, [this](int index) {
    if (shown_ >= 0 && shown_ != index) Q_EMIT changing(shown_);
    shown_ = index;
  });
  setTabBar(bar);
  setTabPosition(QTabWidget::South);
}

void PageControl::setTabSize(QSize size) {
  static_cast<FixedSizeTabBar*>(tabBar())->size_ = size;
  tabBar()->updateGeometry();
}
