#include "desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <chrono>

#include "kit/windowplacement.h"

namespace {

QMessageBox::StandardButton ShowBox(QWidget* owner, QMessageBox::Icon icon, const char* caption,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton default_button) {
  // The program's texts break lines with CR LF, which a Qt label would show as two breaks.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  kit::CentredMessageBox box(icon, QString::fromLatin1(caption), shown, buttons, owner);
  // Named, so that the desktop's button order (No before Yes in GNOME's and macOS's) does not
  // hand the focus, and Enter, to another button.
  box.setDefaultButton(default_button);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void SystemDesktop::showWarning(QWidget* owner, const QString& text) {
  ShowBox(owner, QMessageBox::Warning, "Warning", text, QMessageBox::Ok, QMessageBox::Ok);
}

void SystemDesktop::showError(QWidget* owner, const QString& text) {
  ShowBox(owner, QMessageBox::Critical, "Error", text, QMessageBox::Ok, QMessageBox::Ok);
}

bool SystemDesktop::confirm(QWidget* owner, const QString& text) {
  return ShowBox(owner, QMessageBox::Question, "Confirm", text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

void SystemDesktop::openAddress(QWidget*, const QString& address) {
  QDesktopServices::openUrl(QUrl(address));  // returns at once; the result is of no concern
}

void SystemDesktop::setClipboardText(const QString& text) {
  QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString SystemDesktop::chooseSaveFile(QWidget* owner, const QString& suggested_name,
                                      const QString& filters, QString* chosen_filter) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileDialog::getSaveFileName(owner, QStringLiteral("Сохранить"),
                                      QDir(folder).filePath(suggested_name), filters,
                                      chosen_filter);
}

void SystemDesktop::seedRandomFromClock() {
  random_.seed(static_cast<std::minstd_rand::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

int SystemDesktop::drawFrom0To3() { return std::uniform_int_distribution<int>(0, 3)(random_); }
