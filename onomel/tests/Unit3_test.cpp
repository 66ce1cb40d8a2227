#include "Unit3.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Unit1.h"
#include "fakedesktop.h"
#include "kit/testing/windowcheck.h"
#include "widgets/cp1251text.h"
#include "widgets/panel.h"
#include "widgets/statictext.h"

namespace {

const QString kQuestion = "На какую букву падает ударение в этом имени ?";
const QString kNotAVowel = "Ударение может падать\r\nтолько на гласный звук !";

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

class AccentDialogTest : public testing::Test {
 protected:
  void TearDown() override { kit::testing::ExpectNoWindowLeftOpen(); }

  // Shows the dialog for word and runs act inside its modal loop, as a user would act on it.
  // Returns whether the dialog closed as accepted. A dialog that act leaves open is closed
  // afterwards (and the test fails), so that no test can hang.
  bool Run(const QString& word, const std::function<void(TAccentDlg&)>& act) {
    state.PerceptionWord = ToCp1251(word);
    TAccentDlg dialog(desktop, state);
    bool acted = false;
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
      act(dialog);
      acted = true;
      if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog is still open";
        dialog.done(QDialog::Rejected);
      }
    });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    EXPECT_TRUE(acted);
    return accepted;
  }

  static QPushButton* Letter(TAccentDlg& dialog, int position) {
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("LetterButton%1").arg(position));
    EXPECT_NE(button, nullptr) << position;
    return button;
  }
  static void Click(TAccentDlg& dialog, int position) {
    QTest::mouseClick(Letter(dialog, position), Qt::LeftButton);
  }
  // Sends a key where the keyboard sends it: to the widget that has the focus, or else to the
  // active window.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
  }

  FakeDesktop desktop;
  onomel::OnomelState state;
};

TEST_F(AccentDialogTest, LooksAsDesignedWithOneButtonPerLetterAlignedRight) {
  const struct {
    QString word;
    int first_left;
  } cases[] = {{"мария", 265}, {"вильгельмомария", 15}, {"ия", 340}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word.toStdString());
    Run(c.word, [&](TAccentDlg& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Поставте ударение");
      EXPECT_EQ(dialog.size(), QSize(411, 107));
      EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed size";
      EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
      EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
      EXPECT_EQ(dialog.font().pixelSize(), 16);
      EXPECT_EQ(dialog.findChild<Panel*>("Panel1")->geometry(), QRect(8, 8, 393, 89));
      auto* question = dialog.findChild<StaticText*>("StaticText1");
      // At its place, or grown about its centre where the text needs more than its 353 pixels.
      EXPECT_EQ(question->y(), 8);
      EXPECT_EQ(question->height(), 22);
      EXPECT_NEAR(question->x() + question->width() / 2.0, 24 + 353 / 2.0, 1);
      EXPECT_GE(question->width(), 353);
      EXPECT_GE(question->width(), question->fontMetrics().horizontalAdvance(kQuestion));
      EXPECT_EQ(question->text(), kQuestion);
      EXPECT_EQ(question->alignment(), Qt::AlignCenter);
      // A screen reader reads the question with the dialog and on the text itself.
      EXPECT_EQ(AccessibleText(&dialog, QAccessible::Description), kQuestion);
      EXPECT_EQ(AccessibleText(question, QAccessible::Name), kQuestion);

      const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
      ASSERT_EQ(buttons.size(), c.word.size());
      for (int i = 1; i <= c.word.size(); ++i) {
        QPushButton* button = Letter(dialog, i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(c.first_left + 25 * (i - 1), 53, 22, 22)) << i;
        EXPECT_EQ(button->text(), c.word[i - 1]);
        EXPECT_EQ(AccessibleText(button, QAccessible::Name), QString("Буква ") + c.word[i - 1]);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->font().pixelSize(), 16);
      }
      EXPECT_EQ(Letter(dialog, c.word.size())->x(), 365) << "the last letter stands at 365";
      EXPECT_EQ(QApplication::focusWidget(), Letter(dialog, 1));
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
  }
}

TEST_F(AccentDialogTest, AConfirmedVowelClosesTheDialogWithItsPosition) {
  const struct {
    QString word;
    int position;
    QString question;
  } cases[] = {
      {"мария", 4, "марИя - ударение на И.\r\nПравильно?"},
      {"анна", 1, "Анна - ударение на А.\r\nПравильно?"},
      {"май", 3, "маЙ - ударение на Й.\r\nПравильно?"},
      {"алёна", 3, "алЁна - ударение на Ё.\r\nПравильно?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word.toStdString());
    desktop.boxes.clear();
    desktop.answers = {true};
    const bool accepted = Run(c.word, [&](TAccentDlg& dialog) { Click(dialog, c.position); });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(state.StressPosition, c.position);
    EXPECT_EQ(desktop.boxes, (std::vector<Box>{{Box::Confirm, c.question}}));
  }
}

TEST_F(AccentDialogTest, AConsonantIsRefusedAndTheDialogStaysOpen) {
  const bool accepted = Run("мария", [&](TAccentDlg& dialog) {
    const QList<QPushButton*> row = dialog.findChildren<QPushButton*>();
    Click(dialog, 3);  // р
    EXPECT_EQ(desktop.boxes, (std::vector<Box>{{Box::Error, kNotAVowel}}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.findChildren<QPushButton*>(), row) << "the row stays as it is";
    EXPECT_EQ(Letter(dialog, 3)->text(), "р");
    EXPECT_EQ(state.StressPosition, 3);

    desktop.answers = {true};
    Click(dialog, 2);  // а
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(state.StressPosition, 2);
  EXPECT_EQ(desktop.boxes.back(), (Box{Box::Confirm, "мАрия - ударение на А.\r\nПравильно?"}));
}

TEST_F(AccentDialogTest, NoRestoresTheWordAndYesThenCloses) {
  desktop.answers = {false, true};
  const bool accepted = Run("мария", [&](TAccentDlg& dialog) {
    Click(dialog, 4);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FromCp1251(state.PerceptionWord.view()), "мария");
    EXPECT_EQ(Letter(dialog, 4)->text(), "и");
    Click(dialog, 4);
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(state.StressPosition, 4);
  const Box question{Box::Confirm, "марИя - ударение на И.\r\nПравильно?"};
  EXPECT_EQ(desktop.boxes, (std::vector<Box>{question, question}));
}

TEST_F(AccentDialogTest, WorksFromTheKeyboard) {
  desktop.answers = {false, true};
  const bool accepted = Run("мария", [&](TAccentDlg& dialog) {
    ASSERT_EQ(QApplication::focusWidget(), Letter(dialog, 1));
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Letter(dialog, 4));
    Key(Qt::Key_Space);
    EXPECT_EQ(desktop.boxes.size(), 1u);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), Letter(dialog, 2));
    Key(Qt::Key_Return);
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(state.StressPosition, 2);
  EXPECT_EQ(desktop.boxes,
            (std::vector<Box>{{Box::Confirm, "марИя - ударение на И.\r\nПравильно?"},
                              {Box::Confirm, "мАрия - ударение на А.\r\nПравильно?"}}));
}

TEST_F(AccentDialogTest, EscapeOrCloseCancelsWithoutAStress) {
  const struct {
    const char* how;
    std::function<void(TAccentDlg&)> cancel;
  } cases[] = {
      {"Escape", [](TAccentDlg&) { Key(Qt::Key_Escape); }},
      {"the window manager's close", [](TAccentDlg& dialog) { dialog.close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    desktop.answers = {false};
    const bool accepted = Run("мария", [&](TAccentDlg& dialog) {
      Click(dialog, 3);  // р: refused, but recorded
      Click(dialog, 4);  // и: not confirmed
      EXPECT_EQ(state.StressPosition, 4);
      c.cancel(dialog);
      EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(state.StressPosition, 0);
    EXPECT_EQ(FromCp1251(state.PerceptionWord.view()), "мария");
  }
}

TEST_F(AccentDialogTest, TheMainWindowOwnsTheDialogOnlyWhileItAsks) {
  TMainForm window(desktop);
  window.show();
  bool asked = false;
  QTimer::singleShot(0, &window, [&] {
    auto* dialog = qobject_cast<TAccentDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
    asked = true;
    EXPECT_EQ(dialog->parent(), &window);
    Key(Qt::Key_Escape);
  });
  EXPECT_FALSE(window.ShowAccentDialog()) << "cancelled";
  EXPECT_TRUE(asked);
  EXPECT_EQ(window.State().StressPosition, 0);
  EXPECT_EQ(window.findChild<TAccentDlg*>(), nullptr) << "freed";
  window.close();
}

}  // namespace
