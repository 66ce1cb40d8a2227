/*
 * Checks that Enter and keypad Enter click whichever button has the focus in a dialog, leaving the
 * dialog's default button alone. Each test gets a fresh, shown dialog from the fixture, sends key
 * events straight to a button and counts clicks with signal spies, or reads the checked state for
 * the radio buttons.
 */
#include "kit/enterpress.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "kit/testing/activations.h"

namespace {

// A dialog with a default button, a push button that is not, a tool button, two radio buttons
// and a disabled button, all taking the focus.
class EnterPressTest : public testing::Test {
 protected:
  void SetUp() override {
    default_button = new QPushButton("Да", &dialog);
    default_button->setDefault(true);
    push = new QPushButton("Копировать", &dialog);
    // In a dialog a push button is auto-default unless told otherwise, and Enter on a focused one
    // would click it by Qt's own handling, so the test would prove nothing.
    push->setAutoDefault(false);
    tool = new QToolButton(&dialog);
    tool->setFocusPolicy(Qt::StrongFocus);
    first = new QRadioButton("по шкалам", &dialog);
    second = new QRadioButton("по силе", &dialog);
    first->setChecked(true);
    disabled = new QPushButton("Открыть", &dialog);
    disabled->setEnabled(false);
    kit::PressFocusedButtonOnEnter(&dialog);
    dialog.show();
    // A fatal failure here keeps the test body from running, so no key is sent to a dialog that
    // never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  // Owns the buttons below as their parent and deletes them with itself.
  QDialog dialog;
  QPushButton* default_button;
  QPushButton* push;
  QToolButton* tool;
  QRadioButton* first;
  QRadioButton* second;
  QPushButton* disabled;
};

TEST_F(EnterPressTest, EnterAndKeypadEnterPressTheFocusedButtonAsSpaceDoes) {
  for (const auto& [what, press] : kit::testing::kButtonKeys) {
    QSignalSpy defaults(default_button, &QPushButton::clicked);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{push, tool}) {
      QSignalSpy clicks(button, &QAbstractButton::clicked);
      button->setFocus();
      press(button);
      EXPECT_EQ(clicks.count(), 1) << what << " on " << button->metaObject()->className();
    }
    EXPECT_EQ(defaults.count(), 0) << what << ": the focused button, not the default one";
    // Checking the first radio button unchecks the second, its auto-exclusive sibling; otherwise
    // the previous key's result would still stand and the check below would pass unearned.
    first->setChecked(true);
    second->setFocus();
    press(second);
    EXPECT_TRUE(second->isChecked()) << what;
    QSignalSpy none(disabled, &QPushButton::clicked);
    press(disabled);
    EXPECT_EQ(none.count(), 0) << what << " on a disabled button";
  }
}

// Enter with Ctrl or Alt is some other command's, and a key held down presses the button once.
TEST_F(EnterPressTest, OtherKeysAndARepeatedEnterDoNotPressAgain) {
  QSignalSpy clicks(push, &QPushButton::clicked);
  push->setFocus();
  QTest::keyClick(push, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(push, Qt::Key_Return, Qt::AltModifier);
  QTest::keyClick(push, Qt::Key_A);
  EXPECT_EQ(clicks.count(), 0);
  QTest::keyPress(push, Qt::Key_Return);
  // The final true marks the event as auto-repeat; it arrives between press and release, so the
  // spy must go from 0 to 1, not 2.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
  QApplication::sendEvent(push, &repeat);
  QTest::keyRelease(push, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
