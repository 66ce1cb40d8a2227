#pragma once

// The fixture of Onomel's main-window tests: TMainForm shown with the recording desktop; and
// moving to a page of the main window as a user does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "Unit1.h"
#include "Unit3.h"
#include "fakedesktop.h"
#include "kit/testing/shownwindow.h"
#include "widgets/pagecontrol.h"

// Moves to a page the way a user does, with a click on its tab.
inline void ClickTab(PageControl* pages, int index) {
  QTabBar* bar = pages->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  ASSERT_EQ(pages->currentIndex(), index);
}

class MainWindowTest : public kit::testing::ShownWindowTest<TMainForm, FakeOnomelDesktop> {
 protected:
  PageControl* Pages() { return Control<PageControl>("PageControl1"); }
  void ClickTab(int index) { ::ClickTab(Pages(), index); }

  // Has the next stress dialog answered as a user who takes the letter it proposes does: Enter on
  // the button the dialog opened on, then Yes in the confirmation; `focused` gets that button.
  void ConfirmNextStressDialogWithEnter(QString& focused) {
    QTimer::singleShot(0, window.get(), [this, &focused] {
      auto* dialog = qobject_cast<TAccentDlg*>(QApplication::activeModalWidget());
      if (!dialog) return;
      EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
      focused = QApplication::focusWidget()->objectName();
      desktop.answers.push_back(true);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      if (dialog->isVisible()) {
        ADD_FAILURE() << "Enter did not confirm " << focused.toStdString();
        dialog->reject();
      }
    });
  }
};
