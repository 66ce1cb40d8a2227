#include "kit/openaddress.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "kit/desktop.h"
#include "kit/testing/typing.h"

namespace {

using kit::testing::Key;

// What the box of an address that could not be opened showed, read while it was open, and what
// a user copying its text with the keyboard got.
struct SeenBox {
  bool shown = false;
  QString caption, text, copied;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextInteractionFlags interaction;
  QStringList buttons;
  bool ok_has_the_focus = false;
  bool closed_by_enter = false;
};

// Runs open, then waits until the box it shows, at once or once the desktop's opener has
// answered, is read and closed: the text is selected and copied with the keyboard (Tab from OK to
// it, Ctrl+A, Ctrl+C), then Enter. Nothing shown within a few seconds: shown stays false.
template <typename Open>
SeenBox SeeBox(Open open, int wait_ms = 5000) {
  SeenBox seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, &poll, [&seen, &poll] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (!box->isActiveWindow()) {  // as a window manager activates a new box
      box->activateWindow();
      return;
    }
    poll.stop();
    seen.shown = true;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.interaction = box->textInteractionFlags();
    for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text());
    seen.ok_has_the_focus = QApplication::focusWidget() == box->button(QMessageBox::Ok);
    QApplication::clipboard()->clear();
    Key(Qt::Key_Tab);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    seen.copied = QApplication::clipboard()->text();
    Key(Qt::Key_Return);  // in the text, as on OK
    seen.closed_by_enter = !box->isVisible();
    if (box->isVisible()) box->reject();
  });
  poll.start();
  open();
  const bool shown = QTest::qWaitFor([&seen] { return seen.shown; }, wait_ms);
  EXPECT_EQ(shown, seen.shown);
  return seen;
}

// The search path of programs, for as long as it lives: a folder of the test's own, with a
// stand-in for the desktop's opener (xdg-open) or without one.
class ProgramPath {
 public:
  ProgramPath() : kept_(qgetenv("PATH")) {
    EXPECT_TRUE(folder_.isValid());
    qputenv("PATH", QFile::encodeName(folder_.path()));
  }
  ~ProgramPath() { qputenv("PATH", kept_); }
  ProgramPath(const ProgramPath&) = delete;
  ProgramPath& operator=(const ProgramPath&) = delete;

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // An xdg-open that takes `seconds`, then writes down the address it is given and answers
  // exit_code (0: opened; 3 or 4: no program for it, or the program failed).
  void AddXdgOpen(int exit_code, double seconds = 0) {
    QFile script(folder_.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        QStringLiteral(
            "#!/bin/sh\n: > '%1.started'\n/bin/sleep %3\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
            .arg(OpenedFile())
            .arg(exit_code)
            .arg(seconds)
            .toLocal8Bit());
    script.close();
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFile::ExeOwner));
  }
  // Whether the stand-in has started, within a few seconds.
  bool Started() const {
    return QTest::qWaitFor([this] { return QFile::exists(OpenedFile() + ".started"); }, 5000);
  }
  // The addresses the stand-in was given, once it has been given `count`.
  QStringList Opened(int count) const {
    QStringList opened;
    const bool given = QTest::qWaitFor(
        [&] {
          QFile file(OpenedFile());
          if (!file.open(QIODevice::ReadOnly)) return false;
          opened = QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
          return opened.size() >= count;
        },
        5000);
    EXPECT_TRUE(given) << opened.join(", ").toStdString();
    return opened;
  }
#endif

 private:
  QString OpenedFile() const { return folder_.filePath(QStringLiteral("opened")); }

  QByteArray kept_;
  QTemporaryDir folder_;
};

// A page installed with the program, for as long as it lives: a file beside the test program,
// where a program looks for its pages first.
class PageBesideTheProgram {
 public:
  explicit PageBesideTheProgram(const QString& name)
      : path_(QDir(QCoreApplication::applicationDirPath()).filePath(name)) {
    QFile page(path_);
    EXPECT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!DOCTYPE html><title>Страница</title>");
  }
  ~PageBesideTheProgram() { QFile::remove(path_); }
  PageBesideTheProgram(const PageBesideTheProgram&) = delete;
  PageBesideTheProgram& operator=(const PageBesideTheProgram&) = delete;

  QUrl Address() const { return QUrl::fromLocalFile(path_); }

 private:
  QString path_;
};

// Where the program looks for a page of its own that is not beside it: on Windows beside it all
// the same, elsewhere in the package's documentation folder, found from the program's folder.
QUrl InstalledPage(const QString& name) {
#ifdef Q_OS_WIN
  return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath(name));
#else
  return QUrl::fromLocalFile(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                             "/../share/doc/kvadrel-onomel/" + name));
#endif
}

// An address without a scheme is a page installed with the program: beside the program if it is
// there, else where an installed program finds it. Web and mail addresses stay as they are.
TEST(AddressToOpenTest, APageIsLookedForBesideTheProgramThenWhereItIsInstalled) {
  const PageBesideTheProgram beside(QStringLiteral("kit-test-page.html"));
  EXPECT_EQ(kit::AddressToOpen("kit-test-page.html"), beside.Address());
  EXPECT_EQ(kit::AddressToOpen("no-such-page.html"), InstalledPage("no-such-page.html"));
  for (const char* address : {"https://example.org/kvadrel/", "mailto:author@example.org"}) {
    EXPECT_EQ(kit::AddressToOpen(address), QUrl(address)) << address;
  }
}

// Stands in for the desktop's default programs: records the addresses handed to them.
class AddressCatcher : public QObject {
  Q_OBJECT

 public:
  QStringList opened;

 public Q_SLOTS:
  void open(const QUrl& address) { opened.append(address.toString()); }
};

// Where the desktop has no xdg-open, Qt's own opening hands a web and a mail address to the
// desktop's programs unchanged, and a page installed with the program as its file; nothing is
// said when they take them.
TEST(OpenAddressTest, AnAddressGoesToTheDesktopUnchanged) {
  const ProgramPath no_xdg_open;
  const PageBesideTheProgram page(QStringLiteral("kit-test-page.html"));
  AddressCatcher catcher;
  for (const char* scheme : {"https", "mailto", "file"}) {
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
  }
  const QString home = QStringLiteral("https://example.org/kvadrel/");
  const QString mail = QStringLiteral("mailto:author@example.org");
  kit::SystemDesktop desktop;
  const SeenBox seen = SeeBox(
      [&] {
        desktop.openAddress(nullptr, home);
        desktop.openAddress(nullptr, mail);
        desktop.openAddress(nullptr, QStringLiteral("kit-test-page.html"));
      },
      200);
  for (const char* scheme : {"https", "mailto", "file"}) {
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  EXPECT_EQ(catcher.opened, (QStringList{home, mail, page.Address().toString()}));
  EXPECT_FALSE(seen.shown) << seen.text.toStdString();
}

// An address nothing can open is said in a warning box with the application's title, the address
// on a line of its own (a mail address without "mailto:"), the text selectable with the mouse
// and the keyboard, so that the user can copy the address; Enter closes the box. So for a desktop
// with no program for addresses at all (here: no xdg-open, no Qt opening on the offscreen
// platform), and for a page that is not installed, which goes to no program.
TEST(OpenAddressTest, AnAddressNothingOpensIsSaidInABoxWhereItCanBeCopied) {
  const ProgramPath no_xdg_open;
  QApplication::setApplicationDisplayName(QStringLiteral("Магический квадрат Пифагора"));
  const struct {
    QString address;
    QString text;
  } cases[] = {
      {"https://example.org/kvadrel/",
       "Не удалось открыть адрес\n\nhttps://example.org/kvadrel/\n\n"
       "Его можно выделить и скопировать."},
      {"mailto:author@example.org",
       "Не удалось открыть почтовую программу. Адрес для письма:\n\nauthor@example.org\n\n"
       "Его можно выделить и скопировать."},
      {"no-such-page.html", "Не удалось открыть адрес\n\n" +
                                InstalledPage("no-such-page.html").toDisplayString() +
                                "\n\nЕго можно выделить и скопировать."},
  };
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    const SeenBox seen = SeeBox([&] { kit::SystemDesktop().openAddress(&owner, c.address); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, "Магический квадрат Пифагора");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.interaction, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    EXPECT_EQ(seen.copied, c.text) << "selected and copied with the keyboard";
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_TRUE(seen.ok_has_the_focus);
    EXPECT_TRUE(seen.closed_by_enter);
  }
  QApplication::setApplicationDisplayName(QString());
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Where the desktop has xdg-open, it is handed the address (a page installed with the program as
// its file:// address) and its answer is heard: nothing is said when it opened the address, and
// the box follows when it found no program for it or the program failed, also when the window
// that asked is gone by then.
TEST(OpenAddressTest, XdgOpenIsHandedTheAddressAndItsFailureIsSaid) {
  const PageBesideTheProgram page(QStringLiteral("kit-test-page.html"));
  {
    ProgramPath path;
    path.AddXdgOpen(0);
    const SeenBox seen = SeeBox(
        [] {
          kit::OpenAddress(nullptr, QStringLiteral("https://example.org/kvadrel/"));
          kit::OpenAddress(nullptr, QStringLiteral("mailto:author@example.org"));
          kit::OpenAddress(nullptr, QStringLiteral("kit-test-page.html"));
        },
        1000);
    QStringList opened = path.Opened(3);  // in the order the three openers finish
    opened.sort();
    EXPECT_EQ(opened, (QStringList{page.Address().toString(QUrl::FullyEncoded),
                                   "https://example.org/kvadrel/", "mailto:author@example.org"}));
    EXPECT_FALSE(seen.shown) << seen.text.toStdString();
  }
  for (const int exit_code : {3, 4}) {
    SCOPED_TRACE(exit_code);
    ProgramPath path;
    path.AddXdgOpen(exit_code);
    auto owner = std::make_unique<QWidget>();
    const SeenBox seen = SeeBox([&] {
      kit::OpenAddress(owner.get(), QStringLiteral("mailto:author@example.org"));
      owner.reset();  // the window that asked closes before xdg-open answers
    });
    EXPECT_EQ(path.Opened(1), QStringList{"mailto:author@example.org"});
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text,
              "Не удалось открыть почтовую программу. Адрес для письма:\n\nauthor@example.org\n\n"
              "Его можно выделить и скопировать.");
    EXPECT_TRUE(seen.closed_by_enter);
  }
}

// The program may end while xdg-open is still at work (Onomel shows its about box, with the link
// to its home page, as it closes): what the program started is killed then, without a box, but
// xdg-open goes on and opens the address.
TEST(OpenAddressTest, XdgOpenGoesOnWhenTheProgramEndsFirst) {
  ProgramPath path;
  path.AddXdgOpen(0, 0.3);
  const QList<QProcess*> before = QCoreApplication::instance()->findChildren<QProcess*>();
  kit::OpenAddress(nullptr, QStringLiteral("https://example.org/kvadrel/"));
  QList<QProcess*> started = QCoreApplication::instance()->findChildren<QProcess*>();
  for (QProcess* process : before) started.removeOne(process);
  ASSERT_EQ(started.size(), 1);
  ASSERT_TRUE(path.Started());
  // As the application does with its processes when it ends: nothing is said of that.
  const SeenBox seen = SeeBox([&] { delete started[0]; }, 300);
  EXPECT_FALSE(seen.shown) << seen.text.toStdString();
  EXPECT_EQ(path.Opened(1), QStringList{"https://example.org/kvadrel/"});
}
#endif

}  // namespace

#include "openaddress_test.moc"
