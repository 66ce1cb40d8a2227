#include "kit/desktop.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <utility>
#include <vector>

#include "kit/printdialog.h"
#include "kit/printing.h"
#include "kit/translation.h"

namespace {

using kit::SystemDesktop;

SystemDesktop Plain() { return SystemDesktop(); }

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

// A home of the test's own, with or without its documents folder, for as long as it lives.
// (Windows finds the documents folder without asking HOME: the cases with a home are Linux's.)
class OwnHome {
 public:
  OwnHome() : kept_home_(qgetenv("HOME")), kept_config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/.config")).toLocal8Bit());
  }
  ~OwnHome() {
    qputenv("HOME", kept_home_);
    if (kept_config_.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", kept_config_);
    }
  }
  QString path() const { return home_.path(); }
  static QString Documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }

 private:
  QTemporaryDir home_;
  QByteArray kept_home_, kept_config_;
};

// Once the next file dialog is open, reads the file it offers and its kinds, and answers `answer`
// (a path to save at) or cancels when that is empty.
void AnswerNextFileDialog(QString* offered, QString* filters, const QString& answer) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    *offered = dialog->selectedFiles().value(0);
    if (filters) *filters = dialog->nameFilters().join(QStringLiteral(";;"));
    if (answer.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(answer);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// The file dialog offers the suggested name and the kinds given; cancelling it answers no path,
// and a full path suggested stays as it is (on Windows on the current drive).
TEST(SystemDesktopTest, TheFileDialogOffersTheNameAndCanBeCancelled) {
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const QString full_path = QStringLiteral("/tmp/Квадрат 15-07-1985.pdf");
  QString offered, filters, filter;
  AnswerNextFileDialog(&offered, &filters, QString());
  EXPECT_TRUE(
      Plain()
          .chooseSaveFile(&owner, full_path, QStringLiteral("PDF (*.pdf);;PNG (*.png)"), &filter)
          .isEmpty());
  EXPECT_EQ(offered, QFileInfo(full_path).absoluteFilePath());
  EXPECT_EQ(filters, QStringLiteral("PDF (*.pdf);;PNG (*.png)"));
}

#ifndef Q_OS_WIN
// The first question starts in the user's documents when that folder exists, in the home folder
// when it does not; every later one where the user last saved, a cancel keeping that folder.
TEST(SystemDesktopTest, TheFileDialogStartsWhereTheUserLastSaved) {
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const OwnHome home;
  ASSERT_TRUE(OwnHome::Documents().startsWith(home.path())) << OwnHome::Documents().toStdString();
  const QString pdf = QStringLiteral("PDF (*.pdf)");
  QString offered, filter;

  SystemDesktop without_documents;
  AnswerNextFileDialog(&offered, nullptr, QString());
  without_documents.chooseSaveFile(&owner, QStringLiteral("Агата.pdf"), pdf, &filter);
  EXPECT_EQ(offered, QDir(home.path()).filePath(QStringLiteral("Агата.pdf")));

  ASSERT_TRUE(QDir().mkpath(OwnHome::Documents()));
  SystemDesktop desktop;
  AnswerNextFileDialog(&offered, nullptr, QString());
  desktop.chooseSaveFile(&owner, QStringLiteral("Агата.pdf"), pdf, &filter);
  EXPECT_EQ(offered, QDir(OwnHome::Documents()).filePath(QStringLiteral("Агата.pdf")));

  const QString chosen_folder = QDir(home.path()).filePath(QStringLiteral("Профили"));
  ASSERT_TRUE(QDir().mkpath(chosen_folder));
  const QString chosen = QDir(chosen_folder).filePath(QStringLiteral("Агата.pdf"));
  AnswerNextFileDialog(&offered, nullptr, chosen);
  EXPECT_EQ(desktop.chooseSaveFile(&owner, QStringLiteral("Агата.pdf"), pdf, &filter), chosen);
  for (const char* name : {"Мария и Анна.pdf", "Анна.pdf"}) {
    AnswerNextFileDialog(&offered, nullptr, QString());  // cancelled: the folder stays
    EXPECT_TRUE(desktop.chooseSaveFile(&owner, QString::fromUtf8(name), pdf, &filter).isEmpty());
    EXPECT_EQ(offered, QDir(chosen_folder).filePath(QString::fromUtf8(name)));
  }
  // Another run starts afresh.
  AnswerNextFileDialog(&offered, nullptr, QString());
  SystemDesktop().chooseSaveFile(&owner, QStringLiteral("Анна.pdf"), pdf, &filter);
  EXPECT_EQ(offered, QDir(OwnHome::Documents()).filePath(QStringLiteral("Анна.pdf")));
}
#endif

// A page in the print preview, in the order a user meets it. (On Windows the printer dialog is
// the system's own, which a test cannot reach through Qt's widgets.)
struct SeenPreview {
  bool modal = false;
  int pages = 0;
  QString document;
  QPageSize::PageSizeId page_size = QPageSize::Custom;
  bool printer_dialog = false;
};

// Prints the page through the desktop; once the preview is open, reads it and then either
// closes it (print_to empty) or presses its print button and, in the printer dialog, prints to
// the PDF file print_to.
kit::Desktop::Printed PrintThroughThePreview(const QString& print_to, SeenPreview* seen,
                                             const kit::PagePainter& paint) {
  QWidget owner;
  owner.show();
  QTimer::singleShot(0, [=] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    seen->modal = preview->isModal();
    seen->pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
    seen->document = preview->printer()->docName();
    seen->page_size = preview->printer()->pageLayout().pageSize().id();
    if (print_to.isEmpty()) {
      preview->reject();
      return;
    }
    QTimer::singleShot(0, [=] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        preview->reject();
        return;
      }
      seen->printer_dialog = true;
      dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog->printer()->setOutputFileName(print_to);
      dialog->done(QDialog::Accepted);
    });
    for (QAction* action : preview->findChildren<QAction*>()) {
      if (action->text().contains(QStringLiteral("Print"), Qt::CaseInsensitive) ||
          action->text().contains(QStringLiteral("Печать"), Qt::CaseInsensitive)) {
        action->trigger();
        return;
      }
    }
    preview->reject();
  });
  return SystemDesktop(kit::PreviewAndPrint)
      .printPage(&owner, QStringLiteral("Квадрат 15-07-1985"), paint);
}

void PaintBand(QPainter& painter, const QRectF& page) {
  painter.fillRect(QRectF(0, 0, page.width(), 100), Qt::black);
}

// The page is shown, A4 and named, in a modal preview before anything is printed; closing the
// preview prints nothing, as a desktop without one does at once.
TEST(SystemDesktopTest, ThePageIsPreviewedBeforePrintingAndCanBeCancelled) {
  using Printed = kit::Desktop::Printed;
  EXPECT_EQ(Plain().printPage(nullptr, QStringLiteral("Квадрат"), PaintBand), Printed::Cancelled)
      << "no preview: cancelled";
#ifndef Q_OS_WIN
  SeenPreview seen;
  EXPECT_EQ(PrintThroughThePreview(QString(), &seen, PaintBand), Printed::Cancelled);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.pages, 1);
  EXPECT_EQ(seen.document, QStringLiteral("Квадрат 15-07-1985"));
  EXPECT_EQ(seen.page_size, QPageSize::A4);
  EXPECT_FALSE(seen.printer_dialog);
#endif
}

#ifndef Q_OS_WIN
// The preview's print button asks for the printer and prints the one page there.
TEST(SystemDesktopTest, ThePreviewPrintsOnThePrinterChosen) {
  QTemporaryDir folder;
  const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
  SeenPreview seen;
  EXPECT_EQ(PrintThroughThePreview(printed, &seen, PaintBand), kit::Desktop::Printed::Yes);
  EXPECT_TRUE(seen.printer_dialog);
  QFile file(printed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595"));
}
#endif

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
  ReadAndCancelNextDialog<QPrintPreviewDialog>([&print_buttons](QPrintPreviewDialog* dialog) {
    for (const QAction* action : dialog->findChildren<QAction*>()) print_buttons << action->text();
  });
  SystemDesktop(kit::PreviewAndPrint).printPage(&owner, QStringLiteral("Агата"), PaintBand);
  EXPECT_TRUE(print_buttons.contains(QStringLiteral("Печать")))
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

// Set up to come when first needed, the translation is not there at start; the first context
// menu brings it, before the menu is made, or a dialog of Qt's that the desktop opens; once.
TEST(QtTranslationTest, ComesWithTheFirstContextMenuOrDialog) {
  const auto translated = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  kit::InstallQtRussianWhenFirstNeeded();
  QWidget widget;
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(&widget, &key);
  EXPECT_EQ(translated(), QStringLiteral("Cancel")) << "no menu yet";

  QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
  QApplication::sendEvent(&widget, &menu);
  EXPECT_EQ(translated(), QStringLiteral("Отмена"));
  kit::EnsureQtRussian();
  kit::InstallQtRussianWhenFirstNeeded();
  QApplication::sendEvent(&widget, &menu);
  EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
}

TEST(QtTranslationTest, ComesBeforeTheDesktopsFileDialog) {
  const auto translated = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  kit::InstallQtRussianWhenFirstNeeded();
  QString seen;
  QTimer::singleShot(0, [&] {
    seen = translated();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
    }
  });
  QWidget owner;
  SystemDesktop().chooseSaveFile(&owner, QStringLiteral("a.pdf"), QStringLiteral("PDF (*.pdf)"),
                                 nullptr);
  EXPECT_EQ(seen, QStringLiteral("Отмена"));
}

#ifndef Q_OS_WIN
// The module of the print preview is found in its folder and shows the preview through its page
// printer; a folder without it gives none, and then printing fails rather than nothing happening.
TEST(PrintModuleTest, IsLoadedFromItsFolderAndPreviewsThePage) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_EQ(kit::LoadPrintModule({empty.path()}), nullptr);

  const kit::SystemDesktop::PagePrinter print =
      kit::LoadPrintModule({empty.path(), QStringLiteral(KIT_PRINT_MODULE_DIR)});
  ASSERT_NE(print, nullptr);
  QString shown;
  ReadAndCancelNextDialog<QPrintPreviewDialog>(
      [&shown](QPrintPreviewDialog* dialog) { shown = dialog->windowTitle(); });
  QWidget owner;
  EXPECT_EQ(SystemDesktop(print).printPage(&owner, QStringLiteral("Агата"), PaintBand),
            kit::Desktop::Printed::Cancelled);
  EXPECT_TRUE(shown.endsWith(QStringLiteral("Агата"))) << shown.toStdString();
}
#endif

}  // namespace
