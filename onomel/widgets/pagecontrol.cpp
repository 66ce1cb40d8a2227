#include "pagecontrol.h"

#include <QEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include "kit/fonts.h"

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

  // The captions are the program's own texts: the bar draws them in kit::OwnTextFont of the font
  // it is given (the font set here is the change the bar then handles).
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::NoFontMerging)) {
      setFont(kit::OwnTextFont(font()));
      return;
    }
    QTabBar::changeEvent(event);
  }

  // The captions are centred across the whole tab: the style's own padding would cut the longer
  // ones off at the fixed tab width of 129 pixels.
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab option;
      initStyleOption(&option, i);
      painter.drawControl(QStyle::CE_TabBarTabShape, option);
      painter.setPen(option.palette.color(QPalette::WindowText));
      painter.drawText(option.rect, Qt::AlignCenter, option.text);
    }
  }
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
