#include "hintdelay.h"

#include <QApplication>
#include <QProxyStyle>
#include <optional>

#include "kit/classicpalette.h"

namespace {

// The classic style with its own hint delay.
class HintDelayStyle final : public QProxyStyle {
 public:
  HintDelayStyle() : QProxyStyle(kit::ClassicStyle()) {}
  void setDelay(int delay) { delay_ = delay; }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_ToolTip_WakeUpDelay && delay_) return *delay_;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }

 private:
  std::optional<int> delay_;
};

}  // namespace

QStyle* ClassicStyleWithHintDelay() { return new HintDelayStyle; }

void SetHintDelay(int milliseconds) {
  // A new application style would polish every control of every window again.
  if (auto* style = dynamic_cast<HintDelayStyle*>(QApplication::style())) {
    style->setDelay(milliseconds);
    return;
  }
  QApplication::setStyle(ClassicStyleWithHintDelay());
  SetHintDelay(milliseconds);
}
