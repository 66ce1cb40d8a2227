#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

void SystemDesktop::showMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                  QMessageBox::Ok, owner);
  box.adjustSize();
  const QScreen* screen = owner ? owner->screen() : QApplication::primaryScreen();
  if (screen) box.move(screen->availableGeometry().center() - box.rect().center());
  box.exec();
}

void SystemDesktop::openAddress(QWidget*, const QString& address) {
  QDesktopServices::openUrl(QUrl(address));  // returns at once; the result is of no concern
}
