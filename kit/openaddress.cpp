#include "openaddress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <functional>

#include "windowplacement.h"

namespace kit {
namespace {

void ShowCannotOpen(QWidget* owner, const QUrl& address) {
  CentredMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                        CannotOpenText(address), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Qt's text label takes the focus only by a click: Tab reaches it too, for Ctrl+A and Ctrl+C.
  if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    text->setFocusPolicy(Qt::StrongFocus);
  }
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));  // as the kit's other boxes
  box.setDefaultButton(QMessageBox::Ok);  // the focus starts there, not in the text
  box.exec();
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Opens address with the desktop's xdg-open, which answers whether a program opened it; Qt's own
// opening starts the same xdg-open but does not wait for its answer. False when there is no
// xdg-open. The process belongs to the application, so that a box can still follow when the
// window that asked is gone; it is a shell that waits for xdg-open, so that when the program ends
// first (Onomel's about box, the way to its home page, is shown as it closes) and its processes
// are killed, xdg-open goes on opening the address.
bool OpenWithXdgOpen(const QUrl& address, const std::function<void()>& failed) {
  const QString xdg_open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdg_open.isEmpty()) return false;
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int exit_code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     // Killed (as the program ends) is no answer: nothing to say.
                     if (status == QProcess::NormalExit && exit_code != 0) failed();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;  // finished tells the rest
                     process->deleteLater();
                     failed();
                   });
  process->start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" & wait $!"), xdg_open,
                  address.toString(QUrl::FullyEncoded)});
  return true;
}
#endif

}  // namespace

QUrl AddressToOpen(const QString& address) {
  const QUrl url(address);
  if (!url.isRelative()) return url;
  const QDir program(QCoreApplication::applicationDirPath());
  QString page = program.filePath(address);
#ifdef KIT_PAGES_FROM_PROGRAM
  if (!QFileInfo::exists(page)) {
    page = QDir::cleanPath(program.filePath(QStringLiteral(KIT_PAGES_FROM_PROGRAM "/") + address));
  }
#endif
  return QUrl::fromLocalFile(page);
}

QString CannotOpenText(const QUrl& address) {
  if (address.scheme() == QLatin1String("mailto")) {
    return QStringLiteral(
               "Не удалось открыть почтовую программу. Адрес для письма:\n\n%1\n\n"
               "Его можно выделить и скопировать.")
        .arg(address.path());
  }
  return QStringLiteral("Не удалось открыть адрес\n\n%1\n\nЕго можно выделить и скопировать.")
      .arg(address.toDisplayString());
}

void OpenAddress(QWidget* owner, const QString& address) {
  const QUrl url = AddressToOpen(address);
  const std::function<void()> failed = [owner = QPointer<QWidget>(owner), url] {
    ShowCannotOpen(owner, url);
  };
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return failed();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (OpenWithXdgOpen(url, failed)) return;
#endif
  if (!QDesktopServices::openUrl(url)) failed();
}

}  // namespace kit
