#include <QApplication>
#include <QProxyStyle>

#include "Unit1.h"
#include "Unit2.h"
#include "widgets/desktop.h"
#include "widgets/fonts.h"

namespace {

// The pause before a control's hint shows, in milliseconds.
class HintDelayStyle final : public QProxyStyle {
 public:
  explicit HintDelayStyle(int delay) : delay_(delay) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return delay_;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }

 private:
  int delay_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Onomel"));
  RegisterFontSubstitutes();
  SystemDesktop desktop;
  TMainForm main_form(desktop);  // runs FormCreate
  main_form.show();
  QApplication::setStyle(new HintDelayStyle(200));

  // The about box is created here, hidden, before the message loop runs; the main window shows
  // it when it is closed.
  main_form.setAboutBox(std::make_unique<TAboutBox>(desktop, &main_form));

  return QApplication::exec();
}
