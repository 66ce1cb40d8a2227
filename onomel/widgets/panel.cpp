#include "panel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "kit/bevel.h"

// The panel's bevels are painted as kit::Bevel: both enumerations keep one order.
static_assert(int(Panel::None) == int(kit::Bevel::None) &&
              int(Panel::Raised) == int(kit::Bevel::Raised) &&
              int(Panel::Lowered) == int(kit::Bevel::Lowered));

Panel::Panel(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void Panel::setBevelOuter(Bevel bevel) {
  outer_ = bevel;
  update();
}

void Panel::setBevelInner(Bevel bevel) {
  inner_ = bevel;
  update();
}

void Panel::setBevelWidth(int width) {
  bevel_width_ = width;
  update();
}

void Panel::setBorderWidth(int width) {
  border_width_ = width;
  update();
}

void Panel::setSingleBorder(bool on) {
  single_border_ = on;
  update();
}

void Panel::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect rect = this->rect();
  if (single_border_) {
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    rect.adjust(1, 1, -1, -1);
  }
  rect = kit::DrawBevel(painter, rect, static_cast<kit::Bevel>(outer_), bevel_width_, palette());
  rect.adjust(border_width_, border_width_, -border_width_, -border_width_);
  rect = kit::DrawBevel(painter, rect, static_cast<kit::Bevel>(inner_), bevel_width_, palette());
  if (!caption_.isEmpty()) painter.drawText(rect, Qt::AlignCenter, caption_);
  // A panel that takes the focus shows it with the dotted frame of the classic look.
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}
