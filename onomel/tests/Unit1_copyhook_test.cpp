// The copy hook of TMainForm's two meaning panes, driven through the keys and the context menu a
// user copies with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Unit1.h"
#include "core/settings.h"
#include "fakedesktop.h"
#include "kit/testing/typing.h"
#include "kit/testing/windowcheck.h"
#include "mainwindowtest.h"
#include "widgets/memo.h"
#include "widgets/pagecontrol.h"

namespace {

const QString kBefore = "прежнее содержимое";  // what the real clipboard holds before a test

// Each test drives a real, active window over a fake desktop. Marked copies land in
// desktop.clipboard, while the application clipboard keeps kBefore unless a control's ordinary
// copy runs, so checking both tells the two paths apart.
class CopyHookTest : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<TMainForm>(desktop);
    window->show();
    window->activateWindow();  // also where no window manager activates it (a bare X server)
    // A widget has focus only in an active window, and Select asserts focus. A fatal failure here
    // keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QApplication::clipboard()->setText(kBefore);
    // A selection left by an earlier test would otherwise show up in the primary selection check.
    QApplication::clipboard()->clear(QClipboard::Selection);
  }

  void TearDown() override {
    // The window must be gone before the check for open windows below, so it is not left to the
    // fixture's destructor.
    window.reset();
    kit::testing::ExpectNoWindowLeftOpen();
  }

  // ASSERT_ macros need a void function, so a missing pane is reported by name and null is still
  // returned.
  Memo* Pane(const char* name) {
    auto* pane = window->findChild<Memo*>(name);
    EXPECT_NE(pane, nullptr) << name;
    return pane;
  }

  // Finds the tab by its page's object name. An unknown name clicks nothing and fails the final
  // assertion, which leaves only this helper, not the calling test.
  void ShowPage(const char* name) {
    auto* pages = window->findChild<PageControl*>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->widget(i)->objectName() == name) ClickTab(pages, i);
    }
    ASSERT_EQ(pages->currentWidget()->objectName(), name);
  }

  // Enters a pane with a click, as a user does, and selects with the keys length characters
  // from the start of line (1-based) plus skip; a negative length selects to the end of the line.
  void Select(Memo* pane, int line, int skip, int length) {
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(pane->hasFocus());
    // The click put the caret wherever it landed; Ctrl+Home gives the counted key presses below a
    // fixed origin.
    QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 1; i < line; ++i) QTest::keyClick(pane, Qt::Key_Down);
    for (int i = 0; i < skip; ++i) QTest::keyClick(pane, Qt::Key_Right);
    if (length < 0) {
      QTest::keyClick(pane, Qt::Key_End, Qt::ShiftModifier);
    } else {
      for (int i = 0; i < length; ++i) QTest::keyClick(pane, Qt::Key_Right, Qt::ShiftModifier);
    }
  }

  static void CopyByKeys(QWidget* target) {
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
  }

  // Declared before window, so it is destroyed after the form that was constructed with it.
  FakeOnomelDesktop desktop;
  std::unique_ptr<TMainForm> window;
};

TEST_F(CopyHookTest, ALongSelectionGetsTheDrawnMarkerBeforeItsFirstBlank) {
  const QString home = QString::fromUtf8(HomePageAddress);
  const struct {
    const char* what;
    const char* page;
    const char* pane;
    int line, skip, length;
    // Draws 0, 1 and 2 each pick a different marker; 3 picks none.
    int draw;
    QString copied;
  } cases[] = {
      {"marker 1 in the male pane", "TabSheetM", "MemoM", 2, 0, -1, 1,
       "Имена:< (c) Onomel > Происхождение,"},
      {"marker 0 in the female pane", "TabSheetF", "MemoF", 2, 0, -1, 0,
       QString("Имена:/%1/ Происхождение,").arg(QString::fromUtf8(kAuthorCredit))},
      {"marker 2, no blank: at the start", "TabSheetF", "MemoF", 4, 0, -1, 2,
       "> " + home + " <Психоэмоциональное"},
      {"draw 3: no marker", "TabSheetM", "MemoM", 2, 0, -1, 3, "Имена: Происхождение,"},
      {"exactly 15 characters: no marker", "TabSheetF", "MemoF", 3, 0, 15, 1, "значение. Число"},
      {"starts with a blank, and the line break counts as two: 13 + 2 + 1", "TabSheetM", "MemoM", 3,
       9, 15, 1, "< (c) Onomel > Число имени.\nП"},
      {"13 + 2 is 15: no marker", "TabSheetM", "MemoM", 3, 9, 14, 1, " Число имени.\n"},
      {"nothing selected: the clipboard is emptied", "TabSheetF", "MemoF", 1, 0, 0, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowPage(c.page);
    Memo* pane = Pane(c.pane);
    Select(pane, c.line, c.skip, c.length);
    // All cases share one window, so the records are reset each round. The comparison with a
    // one-element list then also proves a single write, even for the empty selection, which must
    // write an empty text.
    desktop.clipboard.clear();
    desktop.draws = 0;
    desktop.draw = c.draw;
    CopyByKeys(pane);
    EXPECT_EQ(desktop.clipboard, std::vector<QString>{c.copied});
    EXPECT_EQ(desktop.draws, 1) << "one draw on every copy";
    EXPECT_EQ(QApplication::clipboard()->text(), kBefore) << "the pane's own copy did not run";
  }
}

TEST_F(CopyHookTest, EveryWayOfCopyingIsMarked) {
  const struct {
    const char* how;
    std::function<void(Memo*)> copy;
  } cases[] = {
      {"Ctrl+C", [](Memo* pane) { QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier); }},
      {"Ctrl+Insert",
       [](Memo* pane) { QTest::keyClick(pane, Qt::Key_Insert, Qt::ControlModifier); }},
      {"the context menu's Copy",
       [](Memo* pane) {
         bool chosen = false;
         // Queued before the right click, so that it runs once the menu is up, even if the menu
         // blocks the click's return. An ASSERT_ in the lambda leaves only the lambda; chosen
         // shows that it reached its end.
         QTimer::singleShot(0, pane, [&] {
           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
           ASSERT_NE(menu, nullptr);
           // Qt's object name for the action, which does not depend on the language of the menu.
           auto* copy = menu->findChild<QAction*>("edit-copy");
           ASSERT_NE(copy, nullptr);
           EXPECT_TRUE(copy->isEnabled());
           QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
           chosen = true;
         });
         // A right click where the pane stands opens its context menu.
         QWindow* window = pane->window()->windowHandle();
         // The click goes to the window, since Qt derives the context menu event while handling
         // the window's mouse event; the point is therefore mapped to window coordinates.
         const QPoint at = pane->viewport()->mapTo(pane->window(), QPoint(20, 20));
         QTest::mouseClick(window, Qt::RightButton, {}, at);
         EXPECT_TRUE(chosen);
         QApplication::processEvents();
         // A popup left open would take the input of later steps and fail the check in TearDown.
         if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
       }},
  };
  desktop.draw = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Memo* pane = Pane("MemoF");
    Select(pane, 2, 0, -1);
    desktop.clipboard.clear();
    c.copy(pane);
    EXPECT_EQ(desktop.clipboard, std::vector<QString>{"Имена:< (c) Onomel > Происхождение,"});
    EXPECT_EQ(QApplication::clipboard()->text(), kBefore);
  }
}

TEST_F(CopyHookTest, TheHookFollowsThePaneEnteredLastAndNothingElseIsMarked) {
  desktop.draw = 1;
  ShowPage("TabSheetM");
  Select(Pane("MemoM"), 2, 0, -1);
  CopyByKeys(Pane("MemoM"));
  ShowPage("TabSheetF");
  Select(Pane("MemoF"), 5, 0, -1);
  CopyByKeys(Pane("MemoF"));
  // Nothing was cleared between the two copies, so the list holds both, in order.
  EXPECT_EQ(desktop.clipboard, (std::vector<QString>{"Имена:< (c) Onomel > Происхождение,",
                                                     "восприятие< (c) Onomel > имени."}));

  // The name-number pane and the name edits copy as they always do, with no draw.
  desktop.clipboard.clear();
  desktop.draws = 0;
  ShowPage("TabSheetN");
  auto* name = window->findChild<QLineEdit*>("EditName1");
  // Leaving the female page carried its list's empty text into this edit, so the typed name stands
  // alone.
  kit::testing::TypeInto(name, "Мария");
  QTest::keyClick(name, Qt::Key_Home, Qt::ShiftModifier);
  CopyByKeys(name);
  EXPECT_EQ(QApplication::clipboard()->text(), "Мария");

  QTest::keyClick(name, Qt::Key_Return);  // the number of the name and its reading
  Memo* reading = Pane("MemoN");
  QTest::mouseClick(reading->viewport(), Qt::LeftButton);
  QTest::keyClick(reading, Qt::Key_A, Qt::ControlModifier);
  const QString text = reading->toPlainText();
  // With 15 characters or fewer, a missing marker would prove nothing.
  ASSERT_GT(text.trimmed().size(), 15);
  CopyByKeys(reading);
  EXPECT_EQ(QApplication::clipboard()->text(), text);
  EXPECT_TRUE(desktop.clipboard.empty());
  EXPECT_EQ(desktop.draws, 0);
}

// On X11 selecting text also offers it as the primary selection, which a middle click pastes:
// the meaning panes do not offer theirs, so that their text leaves them only marked.
TEST_F(CopyHookTest, TheMeaningPanesOfferNoPrimarySelection) {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "the platform has no primary selection";
  Select(Pane("MemoF"), 2, 0, -1);
  // Lets any pending offer of the selection happen before its absence is checked.
  QApplication::processEvents();
  EXPECT_EQ(clipboard->text(QClipboard::Selection), "");

  ShowPage("TabSheetN");
  Memo* reading = Pane("MemoN");
  reading->setPlainText("обычный текст");
  Select(reading, 1, 0, -1);
  QApplication::processEvents();
  // The counterpart to the empty result above: it shows that the same steps do fill the primary
  // selection from an ordinary pane.
  EXPECT_EQ(clipboard->text(QClipboard::Selection), "обычный текст") << "other panes do";
}

}  // namespace
