#include "Unit2.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Unit1.h"
#include "core/settings.h"
#include "fakedesktop.h"
#include "kit/classicpalette.h"
#include "kit/linklabel.h"
#include "kit/testing/controls.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/typing.h"
#include "kit/testing/windowcheck.h"
#include "mainwindowtest.h"
#include "widgets/pagecontrol.h"
#include "widgets/panel.h"

namespace {

using kit::LinkLabel;
using kit::testing::Accessible;
using kit::testing::Control;
using kit::testing::Key;

// Counts how often a window is shown.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget* watched) { watched->installEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown;
    return false;
  }
};

// Runs act on the modal about box as soon as it is open; a box that act leaves open is closed
// afterwards (and the test fails), so that no test can hang.
void WhenTheBoxIsOpen(QObject* context, const std::function<void(TAboutBox&)>& act) {
  auto* watcher = new QTimer(context);
  QObject::connect(watcher, &QTimer::timeout, context, [watcher, act] {
    auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
    if (!box) return;
    watcher->deleteLater();
    watcher->stop();
    // Active itself, not only through the window it belongs to.
    EXPECT_TRUE(QTest::qWaitFor([box] { return box->isActiveWindow(); }));
    act(*box);
    if (box->isVisible()) {
      ADD_FAILURE() << "the about box is still open";
      box->reject();
    }
  });
  watcher->start(0);
}

class AboutBoxTest : public testing::Test {
 protected:
  void TearDown() override { kit::testing::ExpectNoWindowLeftOpen(); }

  // Shows a box of its own modally and runs act on it; the box's result, or -1 if it did not
  // open.
  int Run(const std::function<void(TAboutBox&)>& act) {
    TAboutBox box(desktop);
    QObject context;
    WhenTheBoxIsOpen(&context, act);
    return box.exec();
  }

  FakeOnomelDesktop desktop;
};

TEST_F(AboutBoxTest, LooksAsDesigned) {
  const int result = Run([&](TAboutBox& box) {
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(289, 155));
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "fixed size";
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.font().pixelSize(), 11);
    EXPECT_EQ(box.font().family(), "MS Sans Serif");

    auto* panel = Control<Panel>(&box, "Panel1");
    EXPECT_EQ(panel->geometry(), QRect(10, 8, 271, 137));
    EXPECT_EQ(panel->bevelOuter(), Panel::Lowered);
    EXPECT_EQ(panel->bevelInner(), Panel::Lowered);
    auto* bevel = Control<QFrame>(&box, "Bevel1");
    EXPECT_EQ(bevel->geometry(), QRect(13, 13, 244, 68));
    EXPECT_EQ(bevel->frameShape(), QFrame::Box);
    EXPECT_EQ(bevel->frameShadow(), QFrame::Raised);

    auto* icon = Control<LinkLabel>(&box, "ProgramIcon");
    EXPECT_EQ(icon->geometry(), QRect(29, 31, 36, 34));
    EXPECT_TRUE(icon->hasScaledContents());
    const QImage picture = icon->pixmap().toImage();
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_NE(picture, QImage(":/onomel/onomel.bmp")) << "not the window icon";
    EXPECT_EQ(icon->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(icon->toolTip(), "Go to Onomel Home Page");

    auto* product = Control<LinkLabel>(&box, "ProductName");
    EXPECT_EQ(product->geometry(), QRect(112, 31, 129, 31));
    EXPECT_EQ(product->text(), "Onomel 3.0");
    EXPECT_EQ(product->font().family(), "Times New Roman");
    EXPECT_EQ(product->font().pixelSize(), 27);
    EXPECT_TRUE(product->font().italic());
    EXPECT_EQ(product->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(product->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(product->toolTip(), "Go to Home Page...");

    auto* credit = Control<QLabel>(&box, "LabelCopir");
    EXPECT_EQ(credit->pos(), QPoint(20, 104));
    EXPECT_EQ(credit->height(), 16);
    EXPECT_GE(credit->width(), 136);
    EXPECT_GE(credit->width(), credit->fontMetrics().horizontalAdvance(credit->text()));
    EXPECT_EQ(credit->text(), QString::fromUtf8(kCreditLine));
    EXPECT_EQ(credit->font().family(), "Arial Cyr");
    EXPECT_EQ(credit->font().pixelSize(), 13);

    auto* ok = Control<QPushButton>(&box, "OKButton");
    EXPECT_EQ(ok->geometry(), QRect(184, 108, 85, 25));
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->focusPolicy() & Qt::TabFocus) << "not a tab stop";

    // What a screen reader reads: the texts by name, the two links as links with their hints.
    EXPECT_EQ(Accessible(product)->text(QAccessible::Name), "Onomel 3.0");
    EXPECT_EQ(Accessible(credit)->text(QAccessible::Name), QString::fromUtf8(kCreditLine));
    EXPECT_FALSE(Accessible(icon)->text(QAccessible::Name).isEmpty());
    for (LinkLabel* link : {icon, product}) {
      EXPECT_EQ(Accessible(link)->role(), QAccessible::Link);
      EXPECT_EQ(Accessible(link)->text(QAccessible::Description), link->toolTip());
    }
    EXPECT_EQ(Accessible(&box)->text(QAccessible::Name), "О программе Onomel");
    EXPECT_EQ(Accessible(ok)->text(QAccessible::Name), "ОК, закрыть");

    // Enter presses OK.
    EXPECT_EQ(QApplication::focusWidget(), ok);
    Key(Qt::Key_Return);
  });
  EXPECT_EQ(result, QDialog::Accepted);
}

// The box keeps its classic colours under any desktop theme: opened under a dark one, or with
// the desktop switching to it while the box is open, it looks exactly as under the default
// palette, the OK button, the navy product name and the credit line alike.
TEST_F(AboutBoxTest, ADarkDesktopThemeChangesNothingInTheBox) {
  Run([&](TAboutBox& box) {
    const QImage classic = kit::testing::ExpectTheSameUnderADarkTheme(
        [&box](const std::function<void()>& darken) {
          darken();
          QApplication::processEvents();
          return box.grab().toImage();
        },
        "switched to a dark theme");
    EXPECT_EQ(classic.pixelColor(2, 2), kit::kFace);
    Key(Qt::Key_Escape);
  });
  kit::testing::ExpectTheSameUnderADarkTheme(
      [this](const std::function<void()>& darken) {
        darken();
        QImage opened;
        Run([&opened](TAboutBox& box) {
          opened = box.grab().toImage();
          Key(Qt::Key_Escape);
        });
        return opened;
      },
      "opened under a dark theme");
}

TEST_F(AboutBoxTest, TheIconAndTheProductNameOpenTheHomePageAndLeaveTheBoxOpen) {
  const int result = Run([&](TAboutBox& box) {
    auto* icon = Control<LinkLabel>(&box, "ProgramIcon");
    auto* product = Control<LinkLabel>(&box, "ProductName");
    QTest::mouseClick(icon, Qt::LeftButton);
    QTest::mouseClick(icon, Qt::LeftButton);
    QTest::mouseClick(product, Qt::LeftButton);
    EXPECT_TRUE(box.isVisible());
    // From the keyboard: Tab reaches the icon, then the product name; Space or Enter opens.
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), icon);
    Key(Qt::Key_Space);
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), product);
    Key(Qt::Key_Return);
    // A screen reader presses the link.
    Accessible(product)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(desktop.boxes.empty());
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(result, QDialog::Rejected);
  const QString home = QString::fromUtf8(HomePageAddress);
  EXPECT_EQ(desktop.addresses, std::vector<QString>(6, home));
}

TEST_F(AboutBoxTest, ActivationPutsTheCreditLineBack) {
  Run([&](TAboutBox& box) {
    auto* credit = Control<QLabel>(&box, "LabelCopir");
    credit->setText("стёрто");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(credit->text(), QString::fromUtf8(kCreditLine));
    other.close();
    Key(Qt::Key_Escape);
  });
}

class MainFormCloseTest : public AboutBoxTest {
 protected:
  void SetUp() override { Open(); }

  // A main window with its about box, on screen and active.
  void Open() {
    window = std::make_unique<TMainForm>(desktop);
    box = new TAboutBox(desktop, window.get());
    shows = std::make_unique<ShowCounter>(box);
    window->setAboutBox(std::unique_ptr<TAboutBox>(box.data()));
    window->move(0, 0);  // away from the middle of the screen, where the box belongs
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void ClickEveryTab() {
    auto* pages = window->findChild<PageControl*>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) ClickTab(pages, i);
  }

  std::unique_ptr<TMainForm> window;
  QPointer<TAboutBox> box;
  std::unique_ptr<ShowCounter> shows;
};

TEST_F(MainFormCloseTest, ClosingTheWindowShowsTheBoxOnceWhateverWayItIsDismissed) {
  const struct {
    const char* how;
    std::function<void(TAboutBox&)> dismiss;
  } cases[] = {
      {"OK",
       [](TAboutBox& b) {
         QTest::mouseClick(Control<QPushButton>(&b, "OKButton"), Qt::LeftButton);
       }},
      {"Enter", [](TAboutBox&) { Key(Qt::Key_Return); }},
      {"Escape", [](TAboutBox&) { Key(Qt::Key_Escape); }},
      {"the close button", [](TAboutBox& b) { b.close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    if (!window) Open();
    ClickEveryTab();
    EXPECT_EQ(shows->shown, 0) << "never shown while the window is in use";

    bool window_on_screen = false;
    WhenTheBoxIsOpen(window.get(), [&](TAboutBox& open) {
      EXPECT_EQ(&open, box.data());
      window_on_screen = window->isVisible();
      const QPoint off_centre =
          open.frameGeometry().center() - open.screen()->availableGeometry().center();
      EXPECT_LE(off_centre.manhattanLength(), 4) << "centred on the screen, not on the window";
      c.dismiss(open);
    });
    EXPECT_TRUE(window->close()) << "the close is never refused";
    EXPECT_TRUE(window_on_screen);
    EXPECT_EQ(shows->shown, 1);
    EXPECT_TRUE(box.isNull()) << "freed";
    EXPECT_FALSE(window->isVisible());

    window->show();  // a second close shows nothing and just closes
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    window.reset();
  }
}

TEST_F(MainFormCloseTest, TheProgramEndsOnlyAfterTheBoxIsDismissed) {
  std::vector<std::string> events;
  QObject context;
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &context,
                   [&] { events.push_back("the program ends"); });
  WhenTheBoxIsOpen(&context, [&](TAboutBox& open) {
    events.push_back(window->isVisible() ? "the box is shown over the window"
                                         : "the box is shown without the window");
    QTest::mouseClick(Control<QPushButton>(&open, "OKButton"), Qt::LeftButton);
    events.push_back("the box is dismissed");
  });
  QTimer::singleShot(0, &context, [&] { window->close(); });
  // Should the program not end, the run stops here instead of hanging.
  QTimer::singleShot(10000, &context, [] {
    ADD_FAILURE() << "the program did not end";
    QApplication::exit(1);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"the box is shown over the window",
                                              "the box is dismissed", "the program ends"}));
  EXPECT_TRUE(box.isNull());
}

TEST_F(MainFormCloseTest, AWindowWithoutAnAboutBoxJustCloses) {
  window->setAboutBox(nullptr);
  EXPECT_TRUE(box.isNull());
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
