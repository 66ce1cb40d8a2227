#include "widgets/desktop.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "core/readings.h"
#include "settings.h"

namespace {

// What a message box showed, read while it was open.
struct SeenBox {
  bool shown = false;
  bool modal = false;
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::Warning;
  QStringList buttons;
  QPoint off_centre;
  bool closed_by_enter = false;
};

// Shows a message through the real desktop and reads the box once it is open, then presses
// Enter in it; a box that Enter does not close is closed all the same.
SeenBox ShowMessage(QWidget* owner, const QString& text) {
  SeenBox seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.shown = box->isVisible();
    seen.modal = box->isModal();
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text());
    seen.off_centre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
    QTest::keyClick(box, Qt::Key_Return);
    seen.closed_by_enter = !box->isVisible();
    if (box->isVisible()) box->reject();
  });
  SystemDesktop().showMessage(owner, text);
  QApplication::processEvents();
  return seen;
}

// A message is a modal box centred on the screen, with the application's title as its caption,
// the text and no icon, and one OK button that Enter presses; a long text as well as a short one.
TEST(SystemDesktopTest, AMessageIsAPlainModalBoxInTheMiddleOfTheScreen) {
  QApplication::setApplicationDisplayName(QStringLiteral("Магический квадрат Пифагора"));
  QWidget owner;
  owner.setGeometry(10, 10, 200, 100);  // away from the middle: the box centres on the screen
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const std::string_view long_text = kvadrel::CellDescription(3);
  for (const QString& text : {QStringLiteral("Такой даты не бывает"),
                              QString::fromUtf8(long_text.data(), long_text.size())}) {
    const SeenBox seen = ShowMessage(&owner, text);
    ASSERT_TRUE(seen.shown) << text.toStdString();
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.caption.toStdString(), "Магический квадрат Пифагора");
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons.size(), 1) << seen.buttons.join(", ").toStdString();
    EXPECT_TRUE(seen.closed_by_enter);
    EXPECT_LE(seen.off_centre.manhattanLength(), 2)
        << text.left(20).toStdString() << ": " << seen.off_centre.x() << ", "
        << seen.off_centre.y();
  }
  QApplication::setApplicationDisplayName(QString());
}

// Stands in for the desktop's default programs: records the addresses handed to them.
class AddressCatcher : public QObject {
  Q_OBJECT

 public:
  QStringList opened;

 public Q_SLOTS:
  void open(const QUrl& address) { opened.append(address.toString()); }
};

// The two links' addresses reach the desktop's programs unchanged.
TEST(SystemDesktopTest, AnAddressGoesToTheDesktopUnchanged) {
  AddressCatcher catcher;
  for (const char* scheme : {"https", "mailto"}) {
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
  }
  SystemDesktop desktop;
  desktop.openAddress(nullptr, QString::fromLatin1(HomePageAddress));
  desktop.openAddress(nullptr, QString::fromLatin1(AuthorMailAddress));
  for (const char* scheme : {"https", "mailto"}) {
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  EXPECT_EQ(catcher.opened, (QStringList{QString::fromLatin1(HomePageAddress),
                                         QString::fromLatin1(AuthorMailAddress)}));
}

// Copied text lands on the clipboard as plain text, whole.
TEST(SystemDesktopTest, CopiedTextLandsOnTheClipboard) {
  const QString text = QStringLiteral("Магический квадрат Пифагора\nДата рождения: 15.07.1985\n");
  SystemDesktop().copyText(text);
  EXPECT_EQ(QApplication::clipboard()->text(), text);
}

// The file dialog offers the suggested name and the kinds given, and cancelling it answers no
// path; the printer dialog is modal, and cancelling it answers false.
TEST(SystemDesktopTest, TheFileAndPrinterDialogsCanBeCancelled) {
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  QString seen_name, seen_filters;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen_name = dialog->selectedFiles().value(0);
    seen_filters = dialog->nameFilters().join(QStringLiteral(";;"));
    dialog->reject();
  });
  QString filter;
  EXPECT_TRUE(SystemDesktop()
                  .chooseSaveFile(&owner, QStringLiteral("/tmp/Квадрат 15.07.1985.pdf"),
                                  QStringLiteral("PDF (*.pdf);;PNG (*.png)"), &filter)
                  .isEmpty());
  EXPECT_TRUE(seen_name.endsWith(QStringLiteral("Квадрат 15.07.1985.pdf")))
      << seen_name.toStdString();
  EXPECT_EQ(seen_filters, QStringLiteral("PDF (*.pdf);;PNG (*.png)"));

  bool modal = false;
  QTimer::singleShot(0, [&modal] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    modal = true;
    dialog->reject();
  });
  QPrinter printer;
  EXPECT_FALSE(SystemDesktop().choosePrinter(&owner, printer));
  EXPECT_TRUE(modal);
}

}  // namespace

#include "desktop_test.moc"
