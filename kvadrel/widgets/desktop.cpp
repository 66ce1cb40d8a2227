#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "kit/windowplacement.h"

void SystemDesktop::showMessage(QWidget* owner, const QString& text) {
  kit::CentredMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                             QMessageBox::Ok, owner);
  box.exec();
}

void SystemDesktop::openAddress(QWidget*, const QString& address) {
  QDesktopServices::openUrl(QUrl(address));  // returns at once; the result is of no concern
}
