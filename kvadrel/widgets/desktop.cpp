#include "desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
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

void SystemDesktop::copyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString SystemDesktop::chooseSaveFile(QWidget* owner, const QString& suggested,
                                      const QString& filters, QString* chosen_filter) {
  return QFileDialog::getSaveFileName(owner, QStringLiteral("Сохранить"), suggested, filters,
                                      chosen_filter);
}

bool SystemDesktop::choosePrinter(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}
