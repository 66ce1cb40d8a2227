#pragma once

// The fixture of Onomel's main-window tests: TMainForm shown with the recording desktop; moving to
// a page of the main window as a user does; and the stress dialog answered as a user answers it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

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

  // Runs action, answering each stress dialog that opens meanwhile as a user does, in turn: a
  // click on the letter at the next of stresses and Yes in the confirmation, or Escape for a 0.
  // asked_words gets what each dialog asks about, as its description says it ("Имя: анна",
  // "Фамилия: иванова"); a dialog beyond the stresses given is cancelled, and the test fails.
  void AnswerStressDialogs(std::vector<int> stresses, const std::function<void()>& action) {
    asked_words.clear();
    QTimer answering;
    answering.setInterval(0);
    QObject::connect(&answering, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<TAccentDlg*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      asked_words << dialog->accessibleDescription().section(QStringLiteral(". "), 0, 0);
      const int stress = stresses.empty() ? 0 : stresses.front();
      if (stresses.empty())
        ADD_FAILURE() << "asked once more: " << asked_words.back().toStdString();
      if (!stresses.empty()) stresses.erase(stresses.begin());
      if (stress == 0) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
      }
      desktop.answers.push_back(true);
      QTest::mouseClick(
          dialog->findChild<QPushButton*>(QStringLiteral("LetterButton%1").arg(stress)),
          Qt::LeftButton);
      // A letter that cannot carry the stress leaves the dialog open: fail, and close it.
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the stress dialog refused letter " << stress;
        QTest::keyClick(dialog, Qt::Key_Escape);
      }
    });
    QWidget* const active = QApplication::activeWindow();
    answering.start();
    action();
    QApplication::processEvents();
    answering.stop();
    // A window manager gives the activation back to the window the dialog was over.
    if (!asked_words.isEmpty() && active && active->isVisible()) {
      QApplication::setActiveWindow(active);
    }
    EXPECT_TRUE(stresses.empty()) << stresses.size() << " stress dialog(s) not asked";
  }
  QStringList asked_words;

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
