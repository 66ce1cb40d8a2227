#include "Unit3.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <vector>

#include "Unit1.h"
#include "fakedesktop.h"
#include "kit/classicpalette.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/typing.h"
#include "kit/testing/windowcheck.h"
#include "mainwindowtest.h"
#include "widgets/cp1251text.h"
#include "widgets/pagecontrol.h"
#include "widgets/panel.h"
#include "widgets/statictext.h"

#if defined(__SANITIZE_ADDRESS__)
#define ONOMEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ONOMEL_ASAN 1
#endif
#endif
#ifdef ONOMEL_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using kit::testing::Key;
using kit::testing::TypeInto;

// The bytes the program holds on its heap, as the allocator counts them.
std::size_t HeapInUse() {
#ifdef ONOMEL_ASAN
  return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
  std::size_t bytes = 0;
  _HEAPINFO block{};
  while (_heapwalk(&block) == _HEAPOK)
    if (block._useflag == _USEDENTRY) bytes += block._size;
  return bytes;
#else
  return mallinfo2().uordblks;
#endif
}

const QString kQuestion = "На какую букву падает ударение в этом имени ?";
const QString kNotAVowel = "Ударение может падать\r\nтолько на гласный звук !";

// Puts the application under a style that orders the buttons of dialogs as the given desktop
// does, for as long as it lives.
class ButtonOrder {
 public:
  explicit ButtonOrder(QDialogButtonBox::ButtonLayout layout)
      : style_name_(QApplication::style()->name()), palette_(QApplication::palette()) {
    QApplication::setStyle(new Style(QStyleFactory::create(style_name_), layout));
  }
  ~ButtonOrder() {
    QApplication::setStyle(QStyleFactory::create(style_name_));
    QApplication::setPalette(palette_);
  }
  ButtonOrder(const ButtonOrder&) = delete;
  ButtonOrder& operator=(const ButtonOrder&) = delete;

 private:
  class Style : public QProxyStyle {
   public:
    Style(QStyle* base, QDialogButtonBox::ButtonLayout layout)
        : QProxyStyle(base), layout_(layout) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
      if (hint == SH_DialogButtonLayout) return layout_;
      return QProxyStyle::styleHint(hint, option, widget, data);
    }

   private:
    QDialogButtonBox::ButtonLayout layout_;
  };

  QString style_name_;
  QPalette palette_;
};

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

class AccentDialogTest : public testing::Test {
 protected:
  void TearDown() override { kit::testing::ExpectNoWindowLeftOpen(); }

  // Shows the dialog for word and runs act inside its modal loop, as a user would act on it.
  // Returns whether the dialog closed as accepted. A dialog that act leaves open is closed
  // afterwards (and the test fails), so that no test can hang. The boxes go to the fake desktop
  // unless another is given.
  bool Run(const QString& word, const std::function<void(TAccentDlg&)>& act,
           kit::Desktop* boxes = nullptr, std::uint8_t proposed = 0) {
    TAccentDlg dialog(boxes ? *boxes : desktop, ToCp1251(word), nullptr, proposed);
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
    chosen = dialog.ChosenStress();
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

  FakeOnomelDesktop desktop;
  std::uint8_t chosen = 0;  // what the last dialog returned
};

TEST_F(AccentDialogTest, LooksAsDesignedWithOneButtonPerLetterAlignedRight) {
  // What a screen reader says of each button: the letter, and which letter of the word it is
  // where the letter repeats.
  const struct {
    QString word;
    int first_left;
    QStringList names;
  } cases[] = {
      {"мария", 265, {"Буква м", "Буква а", "Буква р", "Буква и", "Буква я"}},
      {"анна", 290, {"Буква а, 1-я", "Буква н, 2-я", "Буква н, 3-я", "Буква а, 4-я"}},
      {"вильгельмомария",
       15,
       {"Буква в", "Буква и, 2-я", "Буква л, 3-я", "Буква ь, 4-я", "Буква г", "Буква е",
        "Буква л, 7-я", "Буква ь, 8-я", "Буква м, 9-я", "Буква о", "Буква м, 11-я", "Буква а",
        "Буква р", "Буква и, 14-я", "Буква я"}},
      {"ия", 340, {"Буква и", "Буква я"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word.toStdString());
    Run(c.word, [&](TAccentDlg& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Поставте ударение");
      EXPECT_EQ(dialog.size(), QSize(411, 107));
      EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed size";
      EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
      EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
      EXPECT_EQ(dialog.font().pixelSize(), 16);
      EXPECT_EQ(dialog.font().family(), "Arial");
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
      EXPECT_EQ(question->palette().color(QPalette::WindowText), kit::kNavy);
      // A screen reader reads the question with the dialog's texts, once, and the word as the
      // dialog's description.
      EXPECT_EQ(AccessibleText(&dialog, QAccessible::Description), "Имя: " + c.word);
      EXPECT_EQ(AccessibleText(question, QAccessible::Name), kQuestion);

      const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
      ASSERT_EQ(buttons.size(), c.word.size());
      for (int i = 1; i <= c.word.size(); ++i) {
        QPushButton* button = Letter(dialog, i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(c.first_left + 25 * (i - 1), 53, 22, 22)) << i;
        EXPECT_EQ(button->text(), c.word[i - 1]);
        EXPECT_EQ(AccessibleText(button, QAccessible::Name), c.names[i - 1]);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->font().pixelSize(), 16);
      }
      EXPECT_EQ(Letter(dialog, c.word.size())->x(), 365) << "the last letter stands at 365";
      EXPECT_EQ(QApplication::focusWidget(), Letter(dialog, 1));
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
  }
}

// Asked of a surname, the dialog says so; a surname longer than a name widens it a letter's room
// for each letter more, the row still ending 46 pixels from the right, the question in the
// middle, and a letter past the 15th takes the stress.
TEST_F(AccentDialogTest, ASurnameIsAskedWholeUpToItsThirtiethLetter) {
  const struct {
    QString word;
    int width;
  } cases[] = {
      {"иванова", 411},
      {"римская-корсакова", 461},
      {"ааааааааааббббббббббвввввввввя", 786},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word.toStdString());
    TAccentDlg dialog(desktop, ToCp1251(c.word), nullptr, 0, TAccentDlg::Word::Surname);
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
      EXPECT_EQ(dialog.size(), QSize(c.width, 107));
      EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed size";
      EXPECT_EQ(dialog.findChild<Panel*>("Panel1")->geometry(), QRect(8, 8, c.width - 18, 89));
      auto* question = dialog.findChild<StaticText*>("StaticText1");
      EXPECT_EQ(question->text(), "На какую букву падает ударение в этой фамилии ?");
      // Where it stands in a name's dialog, moved by half the width added.
      EXPECT_NEAR(question->x() + question->width() / 2.0, 24 + 353 / 2.0 + (c.width - 411) / 2.0,
                  1);
      EXPECT_GE(question->width(), question->fontMetrics().horizontalAdvance(question->text()));
      EXPECT_EQ(AccessibleText(&dialog, QAccessible::Description), "Фамилия: " + c.word);
      ASSERT_EQ(dialog.findChildren<QPushButton*>().size(), c.word.size());
      EXPECT_EQ(Letter(dialog, c.word.size())->geometry(), QRect(c.width - 46, 53, 22, 22));
      EXPECT_EQ(Letter(dialog, 1)->x(), c.width - 46 - 25 * (c.word.size() - 1));
      EXPECT_GE(Letter(dialog, 1)->x(), 15);
      desktop.answers = {true};
      Click(dialog, c.word.size());  // the last letter, a vowel
      if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog is still open";
        dialog.done(QDialog::Rejected);
      }
    });
    dialog.exec();
    EXPECT_EQ(dialog.ChosenStress(), c.word.size());
  }
}

// The dialog keeps its classic colours under any desktop theme: opened under a dark one, or
// with the desktop switching to it while the dialog is open, it looks exactly as under the
// default palette, letters, question and panel alike.
TEST_F(AccentDialogTest, ADarkDesktopThemeChangesNothingInTheDialog) {
  Run("анна", [&](TAccentDlg& dialog) {
    const QImage classic = kit::testing::ExpectTheSameUnderADarkTheme(
        [&dialog](const std::function<void()>& darken) {
          darken();
          QApplication::processEvents();
          return dialog.grab().toImage();
        },
        "switched to a dark theme");
    EXPECT_EQ(classic.pixelColor(2, 2), kit::kFace);
    Key(Qt::Key_Escape);
  });
  kit::testing::ExpectTheSameUnderADarkTheme(
      [this](const std::function<void()>& darken) {
        darken();
        QImage opened;
        Run("анна", [&opened](TAccentDlg& dialog) {
          opened = dialog.grab().toImage();
          Key(Qt::Key_Escape);
        });
        return opened;
      },
      "opened under a dark theme");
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
    EXPECT_EQ(chosen, c.position);
    EXPECT_EQ(desktop.boxes, (std::vector<Box>{{Box::Confirm, c.question}}));
  }
}

// The program's own boxes over the dialog, under each desktop's order of buttons: the box says
// what it should, its default button holds the focus, and the key answers it as the user
// expects. Enter confirms even where the desktop puts No first.
TEST_F(AccentDialogTest, TheRealBoxesAnswerTheKeysWhateverTheDesktopsButtonOrder) {
  const QString question = "Анна - ударение на А.\nПравильно?";
  const QString not_a_vowel = "Ударение может падать\nтолько на гласный звук !";
  const struct {
    const char* what;
    QDialogButtonBox::ButtonLayout order;
    int letter;
    Qt::Key key;
    QString caption;
    QMessageBox::Icon icon;
    QString text;
    QMessageBox::StandardButton default_button;
    bool closes_the_dialog;
  } cases[] = {
      {"Windows: Enter is Yes", QDialogButtonBox::WinLayout, 1, Qt::Key_Return, "Confirm",
       QMessageBox::Question, question, QMessageBox::Yes, true},
      {"macOS, No first: Enter is Yes", QDialogButtonBox::MacLayout, 1, Qt::Key_Return, "Confirm",
       QMessageBox::Question, question, QMessageBox::Yes, true},
      {"KDE: Enter is Yes", QDialogButtonBox::KdeLayout, 4, Qt::Key_Enter, "Confirm",
       QMessageBox::Question, "аннА - ударение на А.\nПравильно?", QMessageBox::Yes, true},
      {"GNOME, No first: Enter is Yes", QDialogButtonBox::GnomeLayout, 1, Qt::Key_Return, "Confirm",
       QMessageBox::Question, question, QMessageBox::Yes, true},
      {"Android: Space is Yes", QDialogButtonBox::AndroidLayout, 1, Qt::Key_Space, "Confirm",
       QMessageBox::Question, question, QMessageBox::Yes, true},
      {"GNOME: Escape is No", QDialogButtonBox::GnomeLayout, 1, Qt::Key_Escape, "Confirm",
       QMessageBox::Question, question, QMessageBox::Yes, false},
      {"a consonant: the error box, Enter closes it", QDialogButtonBox::GnomeLayout, 2,
       Qt::Key_Return, "Error", QMessageBox::Critical, not_a_vowel, QMessageBox::Ok, false},
  };
  SystemOnomelDesktop system;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ButtonOrder order(c.order);
    bool answered = false;
    const bool accepted = Run(
        "анна",
        [&](TAccentDlg& dialog) {
          QTimer::singleShot(0, &dialog, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;  // no box: the click fails below
            EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
            EXPECT_EQ(box->parentWidget(), &dialog) << "kept over the dialog";
            EXPECT_EQ(box->windowTitle(), c.caption);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(box->defaultButton(), box->button(c.default_button));
            EXPECT_EQ(QApplication::focusWidget(), box->button(c.default_button));
            if (QApplication::focusWidget() && QApplication::focusWidget()->window() == box) {
              Key(c.key);
            }
            answered = !box->isVisible();
            if (!answered) box->reject();
          });
          Click(dialog, c.letter);
          EXPECT_EQ(dialog.isVisible(), !c.closes_the_dialog);
          if (dialog.isVisible()) {
            dialog.activateWindow();  // as the window manager does when the box is gone
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
            Key(Qt::Key_Escape);
          }
        },
        &system);
    EXPECT_TRUE(answered);
    EXPECT_EQ(accepted, c.closes_the_dialog);
    if (accepted) {
      EXPECT_EQ(chosen, c.letter);
    }
  }
}

// The stress the dictionary stores for the name is proposed: its letter has the focus, and the
// description says which it is, so that Enter, and Enter again in the real confirmation, take
// it. A proposal that is no vowel of the word proposes nothing: the first letter has the focus.
TEST_F(AccentDialogTest, TheProposedStressHasTheFocusAndEnterTwiceConfirmsIt) {
  const struct {
    QString word;
    std::uint8_t proposed;
    int focused;
    QString description;
    QString question;  // "" where Enter on the first letter is not tried
  } cases[] = {
      {"мария", 4, 4, "Имя: мария. Ударение по словарю: буква и.",
       "марИя - ударение на И.\nПравильно?"},
      {"анна", 4, 4, "Имя: анна. Ударение по словарю: буква а, 4-я.",
       "аннА - ударение на А.\nПравильно?"},
      {"алёна", 3, 3, "Имя: алёна. Ударение по словарю: буква ё.",
       "алЁна - ударение на Ё.\nПравильно?"},
      {"мария", 0, 1, "Имя: мария", ""},
      {"мария", 3, 1, "Имя: мария", ""},  // р
      {"мария", 6, 1, "Имя: мария", ""},  // beyond the word
  };
  SystemOnomelDesktop system;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word.toStdString() + " " + std::to_string(c.proposed));
    QString asked;
    const bool accepted = Run(
        c.word,
        [&](TAccentDlg& dialog) {
          EXPECT_EQ(QApplication::focusWidget(), Letter(dialog, c.focused));
          EXPECT_EQ(AccessibleText(&dialog, QAccessible::Description), c.description);
          if (c.question.isEmpty()) {
            Key(Qt::Key_Escape);
            return;
          }
          QTimer::singleShot(0, &dialog, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
            asked = box->text();
            Key(Qt::Key_Return);
            if (box->isVisible()) box->reject();
          });
          Key(Qt::Key_Return);
        },
        &system, c.proposed);
    EXPECT_EQ(asked, c.question);
    EXPECT_EQ(accepted, !c.question.isEmpty());
    EXPECT_EQ(chosen, c.question.isEmpty() ? 0 : c.proposed);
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
    EXPECT_EQ(dialog.ChosenStress(), 0) << "nothing is chosen before a vowel is confirmed";

    desktop.answers = {true};
    Click(dialog, 2);  // а
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(desktop.boxes.back(), (Box{Box::Confirm, "мАрия - ударение на А.\r\nПравильно?"}));
}

TEST_F(AccentDialogTest, NoRestoresTheWordAndYesThenCloses) {
  desktop.answers = {false, true};
  const bool accepted = Run("мария", [&](TAccentDlg& dialog) {
    Click(dialog, 4);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Letter(dialog, 4)->text(), "и");
    Click(dialog, 4);
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(chosen, 4);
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
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(desktop.boxes,
            (std::vector<Box>{{Box::Confirm, "марИя - ударение на И.\r\nПравильно?"},
                              {Box::Confirm, "мАрия - ударение на А.\r\nПравильно?"}}));
}

// The keyboard walks the row of мария both ways, round from either end, and each key that
// presses a button answers with the letter it reached.
TEST_F(AccentDialogTest, ArrowsAndTabWalkTheRowAndEachPressingKeyAnswers) {
  const struct {
    const char* what;
    std::vector<Qt::Key> moves;
    int reached;
    Qt::Key press;
  } cases[] = {
      {"Right arrow, Space", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 4, Qt::Key_Space},
      {"Down arrow, Enter", {Qt::Key_Down}, 2, Qt::Key_Return},
      {"Left arrow round to the last, keypad Enter", {Qt::Key_Left}, 5, Qt::Key_Enter},
      {"Up arrow", {Qt::Key_Left, Qt::Key_Up}, 4, Qt::Key_Space},
      {"Shift+Tab round to the last", {Qt::Key_Backtab}, 5, Qt::Key_Return},
      {"Tab round to the first and on",
       {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab},
       2,
       Qt::Key_Space},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop.boxes.clear();
    desktop.answers = {true};
    const bool accepted = Run("мария", [&](TAccentDlg& dialog) {
      for (Qt::Key key : c.moves) {
        Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      }
      EXPECT_EQ(QApplication::focusWidget(), Letter(dialog, c.reached));
      Key(c.press);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(chosen, c.reached);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].kind, Box::Confirm);
  }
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
      Click(dialog, 3);  // р: refused
      Click(dialog, 4);  // и: not confirmed
      c.cancel(dialog);
      EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(chosen, 0);
  }
}

TEST_F(AccentDialogTest, TheMainWindowOwnsTheDialogOnlyWhileItAsks) {
  TMainForm window(desktop);
  window.move(0, 0);
  window.show();
  bool asked = false;
  QTimer::singleShot(0, &window, [&] {
    auto* dialog = qobject_cast<TAccentDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
    asked = true;
    EXPECT_EQ(dialog->parent(), &window);
    const QPoint off_centre =
        dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
    EXPECT_LE(off_centre.manhattanLength(), 4) << "centred on the screen, not on the window";
    Key(Qt::Key_Escape);
  });
  EXPECT_FALSE(window.ShowAccentDialog(ToCp1251("мария"))) << "cancelled";
  EXPECT_TRUE(asked);
  EXPECT_EQ(window.State().StressPosition, 0);
  EXPECT_EQ(window.findChild<TAccentDlg*>(), nullptr) << "freed";
  window.close();
}

// Анна, "?", Space on its first а, Yes, one letter changed so that "?" asks again, and so on:
// a user who asks for the stress a hundred times more leaves nothing more in memory.
TEST_F(AccentDialogTest, AskingAgainAndAgainKeepsNothingOfEarlierShowings) {
  TMainForm window(desktop);
  window.show();
  ClickTab(window.findChild<PageControl*>("PageControl1"), 3);
  auto* edit = window.findChild<QLineEdit*>("EditName2");
  auto* score = window.findChild<QPushButton*>("Button2");
  ASSERT_TRUE(edit && score && edit->isVisible());
  TypeInto(edit, "Анн");
  const auto ask = [&] {
    TypeInto(edit, "а");
    desktop.boxes.clear();
    desktop.answers = {true};
    QTimer::singleShot(0, &window, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(qobject_cast<TAccentDlg*>(dialog), nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));  // shown and painted
      Key(Qt::Key_Space);
    });
    QTest::mouseClick(score, Qt::LeftButton);
    EXPECT_EQ(window.State().StressPosition, 1);
    QTest::keyClick(edit, Qt::Key_Backspace);
  };
  // The first showings fill the caches of fonts and pictures.
  for (int i = 0; i < 10; ++i) ask();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const qsizetype widgets = QApplication::allWidgets().size();
  const std::size_t heap = HeapInUse();

  constexpr int kShowings = 100;
  for (int i = 0; i < kShowings; ++i) ask();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(QApplication::allWidgets().size(), widgets);
  const auto kept = static_cast<std::ptrdiff_t>(HeapInUse() - heap);
  EXPECT_LT(kept, kShowings * 1024) << "bytes kept by " << kShowings << " showings";
  window.close();
}

}  // namespace
