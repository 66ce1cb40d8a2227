#include "hintdelay.h"

#include <QApplication>
#include <QProxyStyle>

#include "kit/classicpalette.h"

namespace {

// The classic style with its own hint delay.
class HintDelayStyle final : public QProxyStyle {
 public:
  explicit HintDelayStyle(int delay) : QProxyStyle(kit::ClassicStyle()), delay_(delay) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return delay_;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }

 private:
  int delay_;
};

}  // namespace

void SetHintDelay(int milliseconds) { QApplication::setStyle(new HintDelayStyle(milliseconds)); }
