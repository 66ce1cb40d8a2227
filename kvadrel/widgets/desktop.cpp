#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

namespace {

// A message box settles its size only as it is shown, after wrapping its text, so it is centred
// on its screen then.
class CentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    if (const QScreen* screen = this->screen()) {
      move(pos() + screen->availableGeometry().center() - frameGeometry().center());
    }
  }
};

}  // namespace

void SystemDesktop::showMessage(QWidget* owner, const QString& text) {
  CentredMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                        QMessageBox::Ok, owner);
  box.exec();
}

void SystemDesktop::openAddress(QWidget*, const QString& address) {
  QDesktopServices::openUrl(QUrl(address));  // returns at once; the result is of no concern
}
