#pragma once

// The fixture of Onomel's main-window tests: TMainForm shown with the recording desktop; and
// moving to a page of the main window as a user does.

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "Unit1.h"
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
};
