#include "desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include "openaddress.h"
#include "translation.h"
#include "windowplacement.h"

namespace kit {
namespace {

QMessageBox::StandardButton ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton default_button) {
  // Onomel's texts break lines with CR LF, which a Qt label would show as two breaks.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  CentredMessageBox box(icon, caption, shown, buttons, owner);
  // The buttons read as they always did, also where Qt's Russian translation is loaded.
  const std::pair<QMessageBox::StandardButton, QString> kButtonTexts[] = {
      {QMessageBox::Ok, QStringLiteral("OK")},
      {QMessageBox::Yes, QStringLiteral("Yes")},
      {QMessageBox::No, QStringLiteral("No")}};
  for (const auto& [button, button_text] : kButtonTexts) {
    if (QAbstractButton* shown_button = box.button(button)) shown_button->setText(button_text);
  }
  // Named, so that the desktop's button order (No before Yes in GNOME's and macOS's) does not
  // hand the focus, and Enter, to another button.
  box.setDefaultButton(default_button);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

SystemDesktop::SystemDesktop(PagePrinter print_page) : print_page_(print_page) {}

void SystemDesktop::showMessage(QWidget* owner, const QString& text) {
  ShowBox(owner, QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
          QMessageBox::Ok);
}

void SystemDesktop::showWarning(QWidget* owner, const QString& text) {
  ShowBox(owner, QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok,
          QMessageBox::Ok);
}

void SystemDesktop::showError(QWidget* owner, const QString& text) {
  ShowBox(owner, QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok,
          QMessageBox::Ok);
}

bool SystemDesktop::confirm(QWidget* owner, const QString& text) {
  return ShowBox(owner, QMessageBox::Question, QStringLiteral("Confirm"), text,
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void SystemDesktop::openAddress(QWidget* owner, const QString& address) {
  OpenAddress(owner, address);
}

void SystemDesktop::setClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString SystemDesktop::chooseOpenFile(QWidget* owner, const QString& filters) {
  EnsureQtRussian();
  QString folder = last_save_folder_;
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  }
  const QString chosen =
      QFileDialog::getOpenFileName(owner, QStringLiteral("Открыть"), folder, filters);
  if (!chosen.isEmpty()) last_save_folder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

QString SystemDesktop::chooseSaveFile(QWidget* owner, const QString& suggested_name,
                                      const QString& filters, QString* chosen_filter) {
  EnsureQtRussian();  // the dialog is Qt's
  QString folder = last_save_folder_;
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  }
  // A bare file name is offered in that folder; a path suggested stays as it is.
  const QString offered = QFileInfo(suggested_name).fileName() == suggested_name
                              ? QDir(folder).filePath(suggested_name)
                              : suggested_name;
  const QString chosen = QFileDialog::getSaveFileName(owner, QStringLiteral("Сохранить"), offered,
                                                      filters, chosen_filter);
  if (!chosen.isEmpty()) last_save_folder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

SystemDesktop::Printed SystemDesktop::printPage(QWidget* owner, const QString& document_name,
                                                const PagePainter& paint) {
  EnsureQtRussian();  // the preview and the printer dialog are Qt's
  return print_page_ ? print_page_(owner, document_name, paint) : Printed::Cancelled;
}

}  // namespace kit
