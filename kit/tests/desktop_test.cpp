#include "kit/desktop.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <vector>

#include "kit/printdialog.h"
#include "kit/translation.h"

namespace {

using kit::SystemDesktop;

SystemDesktop Plain() { return SystemDesktop(SystemDesktop::SaveFolder::Current); }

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

// Reads the box that show() opens once it is open, then presses Enter in it; a box that Enter
// does not close is closed all the same.
template <typename Show>
SeenBox SeeBox(Show show) {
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
  show();
  QApplication::processEvents();
  return seen;
}

// Shows a message through the real desktop and reads its box.
SeenBox ShowMessage(QWidget* owner, const QString& text) {
  return SeeBox([&] { Plain().showMessage(owner, text); });
}

// Once the next modal dialog of this kind is open, reads it and cancels it.
template <typename Dialog, typename Read>
void ReadAndCancelNextDialog(Read read) {
  QTimer::singleShot(0, [read] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    read(dialog);
    dialog->reject();
  });
}

// The texts of the buttons a dialog shows.
QStringList ShownButtonTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QAbstractButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->isVisible()) texts.append(button->text());
  }
  return texts;
}

// A message is a modal box centred on the screen, with the application's title as its caption,
// the text and no icon, and one OK button that Enter presses; a long text as well as a short one.
TEST(SystemDesktopTest, AMessageIsAPlainModalBoxInTheMiddleOfTheScreen) {
  QApplication::setApplicationDisplayName(QStringLiteral("Магический квадрат Пифагора"));
  QWidget owner;
  owner.setGeometry(10, 10, 200, 100);  // away from the middle: the box centres on the screen
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const QString long_text = QStringLiteral("Ячейка 3 говорит о многом. ").repeated(20);
  for (const QString& text : {QStringLiteral("Такой даты не бывает"), long_text}) {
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

// Copied text lands on the clipboard as plain text, whole.
TEST(SystemDesktopTest, CopiedTextLandsOnTheClipboard) {
  const QString text = QStringLiteral("Магический квадрат Пифагора\nДата рождения: 15.07.1985\n");
  Plain().setClipboardText(text);
  EXPECT_EQ(QApplication::clipboard()->text(), text);
}

// The file dialog offers the suggested name, in the folder the program was started from or in
// the user's documents, and the kinds given, and cancelling it answers no path.
TEST(SystemDesktopTest, TheFileDialogOffersTheNameAndCanBeCancelled) {
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  struct Case {
    SystemDesktop::SaveFolder folder;
    QString suggested, seen;
  };
  // A full path stays as it is (on Windows on the current drive).
  const QString full_path = QStringLiteral("/tmp/Квадрат 15.07.1985.pdf");
  std::vector<Case> cases = {
      {SystemDesktop::SaveFolder::Current, full_path, QFileInfo(full_path).absoluteFilePath()}};
  // A home of the test's own, with its documents folder, which the dialog opens only if it
  // exists. (Windows finds the documents folder without asking HOME.)
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QByteArray kept_home = qgetenv("HOME"), kept_config = qgetenv("XDG_CONFIG_HOME");
#ifndef Q_OS_WIN
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(documents.startsWith(home.path())) << documents.toStdString();
  ASSERT_TRUE(QDir().mkpath(documents));
  cases.push_back({SystemDesktop::SaveFolder::Documents, QStringLiteral("Агата.pdf"),
                   QDir(documents).filePath(QStringLiteral("Агата.pdf"))});
#endif
  for (const auto& c : cases) {
    QString seen_name, seen_filters;
    ReadAndCancelNextDialog<QFileDialog>([&](QFileDialog* dialog) {
      seen_name = dialog->selectedFiles().value(0);
      seen_filters = dialog->nameFilters().join(QStringLiteral(";;"));
    });
    QString filter;
    EXPECT_TRUE(SystemDesktop(c.folder)
                    .chooseSaveFile(&owner, c.suggested, QStringLiteral("PDF (*.pdf);;PNG (*.png)"),
                                    &filter)
                    .isEmpty());
    EXPECT_EQ(seen_name, c.seen);
    EXPECT_EQ(seen_filters, QStringLiteral("PDF (*.pdf);;PNG (*.png)"));
  }
  qputenv("HOME", kept_home);
  if (kept_config.isEmpty()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", kept_config);
  }
}

// The printer dialog is modal, and cancelling it answers false, as a desktop without one does at
// once. (On Windows the printer dialog is the system's own, which a test cannot reach through
// Qt's widgets to cancel it.)
TEST(SystemDesktopTest, ThePrinterDialogCanBeCancelled) {
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  QPrinter printer;
#ifndef Q_OS_WIN
  bool modal = false;
  ReadAndCancelNextDialog<QPrintDialog>([&modal](QPrintDialog*) { modal = true; });
  EXPECT_FALSE(SystemDesktop(SystemDesktop::SaveFolder::Current, kit::ChoosePrinterInDialog)
                   .choosePrinter(&owner, printer));
  EXPECT_TRUE(modal);
#endif
  EXPECT_FALSE(Plain().choosePrinter(&owner, printer)) << "no dialog: cancelled";
}

// Under Qt's Russian translation, Qt's own dialogs speak Russian, while the boxes keep their
// captions and buttons exactly as they are.
TEST(SystemDesktopTest, UnderQtsRussianTranslationTheBoxesKeepTheirTexts) {
  QTranslator* translator = kit::InstallQtRussian();
  ASSERT_NE(translator, nullptr) << "qtbase_ru.qm in "
                                 << kit::QtTranslationFolders().join(", ").toStdString();
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

  QApplication::setApplicationDisplayName(QStringLiteral("Onomel 3.0"));
  bool confirmed = false;
  const struct {
    std::function<void()> show;
    QString caption;
    QStringList buttons;
  } cases[] = {
      {[&] { Plain().showMessage(&owner, QStringLiteral("Сообщение")); }, "Onomel 3.0", {"OK"}},
      {[&] { Plain().showWarning(&owner, QStringLiteral("Предупреждение")); }, "Warning", {"OK"}},
      {[&] { Plain().showError(&owner, QStringLiteral("Ошибка")); }, "Error", {"OK"}},
      {[&] { confirmed = Plain().confirm(&owner, QStringLiteral("Вопрос")); },
       "Confirm",
       {"Yes", "No"}},
  };
  for (const auto& c : cases) {
    SeenBox seen = SeeBox(c.show);
    ASSERT_TRUE(seen.shown) << c.caption.toStdString();
    EXPECT_EQ(seen.caption, c.caption);
    seen.buttons.sort();
    QStringList expected = c.buttons;
    expected.sort();
    EXPECT_EQ(seen.buttons, expected) << c.caption.toStdString();
    EXPECT_TRUE(seen.closed_by_enter) << c.caption.toStdString();
  }
  EXPECT_TRUE(confirmed) << "Enter presses Yes";
  QApplication::setApplicationDisplayName(QString());

  // The file dialog's and the printer dialog's own buttons are Russian.
  QStringList save_buttons, print_buttons;
  ReadAndCancelNextDialog<QFileDialog>(
      [&save_buttons](QFileDialog* dialog) { save_buttons = ShownButtonTexts(dialog); });
  QString filter;
  Plain().chooseSaveFile(&owner, QStringLiteral("/tmp/Агата.pdf"), QStringLiteral("PDF (*.pdf)"),
                         &filter);
  EXPECT_TRUE(save_buttons.contains(QStringLiteral("&Сохранить")) ||
              save_buttons.contains(QStringLiteral("Сохранить")))
      << save_buttons.join(", ").toStdString();
  EXPECT_TRUE(save_buttons.contains(QStringLiteral("Отмена")))
      << save_buttons.join(", ").toStdString();
  // On Windows the printer dialog is the system's own, which speaks the system's language and
  // which a test cannot reach through Qt's widgets.
#ifndef Q_OS_WIN
  ReadAndCancelNextDialog<QPrintDialog>(
      [&print_buttons](QPrintDialog* dialog) { print_buttons = ShownButtonTexts(dialog); });
  QPrinter printer;
  SystemDesktop(SystemDesktop::SaveFolder::Current, kit::ChoosePrinterInDialog)
      .choosePrinter(&owner, printer);
  EXPECT_TRUE(print_buttons.contains(QStringLiteral("Отмена")))
      << print_buttons.join(", ").toStdString();
#endif

  QCoreApplication::removeTranslator(translator);
  delete translator;
}

// The translation is taken from the first folder that holds it, a folder without it passed over;
// with none, nothing is installed and Qt's texts stay English.
TEST(QtTranslationTest, ComesFromTheFirstFolderThatHoldsIt) {
  const QString cancel = QStringLiteral("Cancel");
  const auto translated = [&cancel] {
    return QCoreApplication::translate("QPlatformTheme", cancel.toUtf8().constData());
  };
  ASSERT_EQ(translated(), cancel);
  QTemporaryDir empty, copy;
  ASSERT_TRUE(empty.isValid() && copy.isValid());
  EXPECT_EQ(kit::InstallQtRussian({empty.path(), QStringLiteral(":/no-such-folder")}), nullptr);
  EXPECT_EQ(translated(), cancel);

  // Debian's file on Linux; on Windows the one the program carries.
  QString system_file;
  for (const QString& folder : kit::QtTranslationFolders()) {
    if (QFile::exists(QDir(folder).filePath("qtbase_ru.qm"))) {
      system_file = QDir(folder).filePath("qtbase_ru.qm");
      break;
    }
  }
  ASSERT_TRUE(QFile::copy(system_file, QDir(copy.path()).filePath("qtbase_ru.qm")))
      << system_file.toStdString();
  QTranslator* translator = kit::InstallQtRussian({empty.path(), copy.path()});
  ASSERT_NE(translator, nullptr);
  EXPECT_EQ(translated(), QStringLiteral("Отмена"));
  QCoreApplication::removeTranslator(translator);
  delete translator;
  EXPECT_EQ(translated(), cancel);
}

}  // namespace
