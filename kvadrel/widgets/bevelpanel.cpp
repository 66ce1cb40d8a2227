#include "bevelpanel.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "kit/accessibility.h"
#include "kit/bevel.h"

// The panel's bevels are painted as kit::Bevel: both enumerations keep one order.
static_assert(int(BevelPanel::None) == int(kit::Bevel::None) &&
              int(BevelPanel::Raised) == int(kit::Bevel::Raised) &&
              int(BevelPanel::Lowered) == int(kit::Bevel::Lowered));

namespace {

// Screen readers on Linux read a label's name and description but not its value, so a named
// panel puts its caption, as it is spoken, into its name: "Ячейка 1: две единицы", or "Ячейка 3:
// пусто" when it shows nothing. The caption is also its value, and its hint its description.
class BevelPanelAccessible final : public QAccessibleWidget {
 public:
  explicit BevelPanelAccessible(QWidget* panel)
      : QAccessibleWidget(panel, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const auto* panel = static_cast<const BevelPanel*>(widget());
    if (kind == QAccessible::Value) return panel->text();
    const QString name = widget()->accessibleName();
    if (kind == QAccessible::Name && !name.isEmpty()) {
      return name + QStringLiteral(": ") + panel->spokenText();
    }
    return QAccessibleWidget::text(kind);
  }
};

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : kit::LinkLabel(parent) {
  kit::UseAccessibleInterface<BevelPanel, BevelPanelAccessible>();
  setAlignment(Qt::AlignCenter);
}

void BevelPanel::setText(const QString& text, const QString& spoken) {
  if (text == this->text() && spoken == spoken_) return;
  LinkLabel::setText(text);
  spoken_ = spoken;
  QAccessibleEvent name_changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name_changed);
}

QString BevelPanel::spokenText() const {
  if (!spoken_.isEmpty()) return spoken_;
  return text().isEmpty() ? QStringLiteral("пусто") : text();
}

void BevelPanel::setBevelOuter(Bevel bevel) {
  outer_ = bevel;
  update();
}

void BevelPanel::setBevelInner(Bevel bevel) {
  inner_ = bevel;
  update();
}

bool BevelPanel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
    // The hint takes every colour from the panel and its font from the window, so that a
    // desktop theme changes nothing in it.
    QPalette colours = palette();
    colours.setResolveMask(~QPalette::ResolveMask(0));
    QToolTip::setPalette(colours);
    QToolTip::setFont(window()->font());
    // Long hints wrap instead of running off the screen; blanks are kept as they are.
    const QString wrapped =
        QStringLiteral("<p style='white-space:pre-wrap'>") + toolTip().toHtmlEscaped() + "</p>";
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), wrapped, this);
    return true;
  }
  return LinkLabel::event(event);
}

QRect BevelPanel::captionRect() const {
  const int bevels = (outer_ != None ? 1 : 0) + (inner_ != None ? 1 : 0);
  return rect().adjusted(bevels + 1, bevels + 1, -bevels - 1, -bevels - 1);
}

QFont BevelPanel::captionFont() const {
  QFont fitted = font();
  const QRect room = captionRect();
  while (fitted.pixelSize() > 6) {
    const QFontMetrics metrics(fitted);
    if (metrics.horizontalAdvance(text()) <= room.width() && metrics.height() <= room.height()) {
      break;
    }
    fitted.setPixelSize(fitted.pixelSize() - 1);
  }
  return fitted;
}

// The caption is drawn here rather than by the label, which would cut a long one at the sides.
void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!text().isEmpty()) {
    painter.setFont(captionFont());
    style()->drawItemText(&painter, captionRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
  }
  QRect frame = rect();
  for (Bevel bevel : {outer_, inner_}) {
    frame = kit::DrawBevel(painter, frame, static_cast<kit::Bevel>(bevel), 1, palette());
  }
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(frame.adjusted(2, 2, -3, -3));
  }
}
