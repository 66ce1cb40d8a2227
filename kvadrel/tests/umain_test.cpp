#include "umain.h"

#include "kit/testing/darktheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

#include "core/lines.h"
#include "core/readings.h"
#include "core/squaretext.h"
#include "everydate.h"
#include "kit/classicpalette.h"
#include "kit/linklabel.h"
#include "kit/pagesave.h"
#include "kit/testing/activations.h"
#include "kit/testing/fakedesktop.h"
#include "kit/testing/qtprint.h"
#include "kit/testing/shownwindow.h"
#include "kit/testing/tabwalk.h"
#include "kit/testing/textrecorder.h"
#include "kit/testing/typing.h"
#include "kit/testing/windowcheck.h"
#include "settings.h"
#include "squarepage.h"
#include "text.h"
#include "widgets/bevelpanel.h"
#include "widgets/readingpane.h"
#include "widgets/spinedit.h"

namespace {

using kit::LinkLabel;
using kit::testing::Activation;
using kit::testing::DifferingPixels;
using kit::testing::kActivations;
using kit::testing::TextRecorder;
using kvadrel::Text;

class TfmainTest : public kit::testing::ShownWindowTest<Tfmain, kit::testing::FakeDesktop> {
 protected:
  BevelPanel* Cell(int k) {
    return Control<BevelPanel>(("Kvadrel_panel_" + std::to_string(k)).c_str());
  }

  std::vector<QString> Captions() {
    std::vector<QString> captions;
    for (int k = 1; k <= 9; ++k) captions.push_back(Cell(k)->text());
    return captions;
  }
  QStringList PaneLines() {
    return Control<QPlainTextEdit>("RichEdit1")->toPlainText().split('\n');
  }

  void SetDate(int day, int month, int year) {
    Control<QComboBox>("DAY")->setCurrentIndex(day - 1);
    Control<QComboBox>("MONTH")->setCurrentIndex(month - 1);
    Control<SpinEdit>("YEAR")->setValue(year);
  }
  // What a date control or the pane shows.
  QString Shown(const char* name) {
    QWidget* control = Control<QWidget>(name);
    if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText();
    if (auto* year = qobject_cast<SpinEdit*>(control)) return year->text();
    return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
  }

  void TypeYear(const QString& text) {
    SpinEdit* year = Control<SpinEdit>("YEAR");
    year->setFocus();
    QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(year, Qt::Key_Delete);
    kit::testing::TypeInto(year, text);
    ASSERT_EQ(year->text(), text);
  }

  // What a user sees of a freshly made window after one computation: the window, the open list
  // of each date box and the hint of a cell. `once_shown` runs when the window is on screen.
  kit::testing::Pictures Pictures(const std::function<void()>& once_shown) {
    window = std::make_unique<Tfmain>(desktop);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    once_shown();
    QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
    kit::testing::Pictures pictures = {{"window", window->grab().toImage()}};
    for (const char* name : {"DAY", "MONTH"}) {
      QComboBox* box = Control<QComboBox>(name);
      box->showPopup();
      QWidget* list = box->view()->window();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(list)) << name;
      pictures.emplace_back(std::string("the list of ") + name, list->grab().toImage());
      box->hidePopup();
    }
    BevelPanel* cell = Cell(3);
    QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), cell->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(cell, &hover);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->inherits("QTipLabel") && widget->isVisible()) {
        pictures.emplace_back("the hint of a cell", widget->grab().toImage());
      }
    }
    QToolTip::hideText();
    window.reset();
    QApplication::processEvents();
    return pictures;
  }
};

// The window keeps its classic colours under any desktop theme: under a dark one, whether the
// program starts under it or the desktop switches to it later, the window looks exactly as under
// the default palette, text, bevels, lists and hints alike.
TEST_F(TfmainTest, ADarkDesktopThemeChangesNothingInTheWindow) {
  const auto classic = kit::testing::ExpectTheSameUnderADarkTheme(
      [this](const std::function<void()>& darken) {
        darken();
        return Pictures([] {});
      },
      "started dark");
  ASSERT_EQ(classic.size(), 4u);
  kit::testing::ExpectTheSameUnderADarkTheme(
      [this](const std::function<void()>& darken) { return Pictures(darken); }, "switched to dark");
  EXPECT_EQ(QApplication::palette(), QPalette()) << "the default palette is back";
  EXPECT_EQ(QApplication::font(), QFont()) << "the default font is back";
}

TEST_F(TfmainTest, EnterInDayRightAfterStartComputesTheFirstOfJanuary2000) {
  EXPECT_EQ(Control<QComboBox>("DAY")->currentText(), "1");
  EXPECT_EQ(Control<QComboBox>("MONTH")->currentText(), "Января");
  EXPECT_EQ(Control<SpinEdit>("YEAR")->text(), "2000");
  EXPECT_EQ(Captions(), std::vector<QString>(9));
  EXPECT_TRUE(Control<QPlainTextEdit>("RichEdit1")->toPlainText().isEmpty());

  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);

  EXPECT_EQ(Captions(), (std::vector<QString>{"11", "2", "", "4444", "", "", "", "88", ""}));
  const QStringList expected = {
      Text(kvadrel::CellReading(1, 11)),   Text(kvadrel::CellReading(2, 2)),
      Text(kvadrel::CellReading(4, 4444)), Text(kvadrel::CellReading(5, 0)),
      Text(kvadrel::CellReading(6, 0)),    Text(kvadrel::CellReading(7, 0)),
      Text(kvadrel::CellReading(8, 88)),   Text(kvadrel::CellReading(9, 0))};
  EXPECT_EQ(PaneLines(), expected);
  EXPECT_TRUE(PaneLines()[0].startsWith("Характер, близкий к эгоистическому."));
  EXPECT_TRUE(desktop.boxes.empty());
}

// Enter on the main keyboard and on the keypad, in each date control and in the pane: each
// computes once, as the button does, and leaves a closed date list closed.
TEST_F(TfmainTest, EveryDateControlAndThePaneComputeOnEnterLikeTheButton) {
  QTest::mouseClick(Control<QToolButton>("SpeedButton1"), Qt::LeftButton);
  const std::vector<QString> first = Captions();
  const QStringList first_lines = PaneLines();
  ASSERT_EQ(first_lines.size(), 8);

  const std::pair<Qt::Key, Qt::KeyboardModifiers> enters[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
  for (const char* name : {"DAY", "MONTH", "YEAR", "RichEdit1"}) {
    for (const auto& [key, modifiers] : enters) {
      const std::string row = std::string(name) + (key == Qt::Key_Enter ? ", keypad" : ", Enter");
      QWidget* control = Control<QWidget>(name);
      SetDate(15, 7, 1985);
      QTest::keyClick(control, key, modifiers);
      EXPECT_EQ(Captions(),
                (std::vector<QString>{"111", "", "33", "4", "55", "66", "777", "8", "99"}))
          << row;
      EXPECT_EQ(PaneLines().size(), 8) << row << ": a second computation replaces the lines";
      const std::vector<QString> shown = Captions();
      const QStringList lines = PaneLines();

      SetDate(31, 4, 2000);  // impossible: reported once, nothing changes
      QTest::keyClick(control, key, modifiers);
      EXPECT_EQ(desktop.texts(), std::vector<QString>{"Такой даты не бывает"}) << row;
      EXPECT_EQ(Captions(), shown) << row;
      EXPECT_EQ(PaneLines(), lines) << row;
      desktop.boxes.clear();
      for (QComboBox* box : window->findChildren<QComboBox*>()) {
        EXPECT_FALSE(box->view()->isVisible())
            << row << ": the list of " << box->objectName().toStdString();
      }

      SetDate(1, 1, 2000);
      QTest::mouseClick(Control<QToolButton>("SpeedButton1"), Qt::LeftButton);
      EXPECT_EQ(Captions(), first) << row;
      EXPECT_EQ(PaneLines(), first_lines) << row;
    }
  }
}

// A step of the year (the arrow keys, Page Up and Page Down, the field's arrow buttons) leaves
// the new year selected, so that a year typed next replaces it instead of adding to it.
TEST_F(TfmainTest, AStepOfTheYearLeavesItSelectedForAYearTypedOver) {
  SpinEdit* year = Control<SpinEdit>("YEAR");
  const auto click_button = [year](bool up) {
    // The buttons stand one above the other at the field's right end.
    const QPoint at(year->width() - 4, up ? 4 : year->height() - 4);
    QTest::mouseClick(year, Qt::LeftButton, Qt::NoModifier, at);
  };
  const struct {
    const char* what;
    std::function<void()> step;
    const char* stepped;
  } steps[] = {
      {"Up", [year] { QTest::keyClick(year, Qt::Key_Up); }, "2001"},
      {"Down", [year] { QTest::keyClick(year, Qt::Key_Down); }, "1999"},
      {"Page Up", [year] { QTest::keyClick(year, Qt::Key_PageUp); }, "2010"},
      {"Page Down", [year] { QTest::keyClick(year, Qt::Key_PageDown); }, "1990"},
      {"the up button", [&] { click_button(true); }, "2001"},
      {"the down button", [&] { click_button(false); }, "1999"},
  };
  for (const auto& c : steps) {
    SCOPED_TRACE(c.what);
    year->setValue(2000);
    year->setFocus();
    QTest::keyClick(year, Qt::Key_End);  // nothing selected before the step
    c.step();
    EXPECT_EQ(year->text(), c.stepped);
    kit::testing::TypeInto(year, "1985");
    EXPECT_EQ(year->text(), "1985");
  }
  QTest::keyClick(year, Qt::Key_Return);
  QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(desktop.clipboard.size(), 1u);
  EXPECT_TRUE(desktop.clipboard[0].contains("Дата рождения: 01.01.1985"))
      << "the year typed is the year computed";
}

// Only Enter computes: other keys in the date controls and the pane do what they do there and
// nothing else. The key reaches the control all the same.
TEST_F(TfmainTest, OtherKeysInTheDateControlsAndThePaneDoNotCompute) {
  struct Press {
    const char* control;
    Qt::Key key;
    const char* text;   // the character the key types
    const char* shown;  // what the control shows afterwards, when the key changes it
  };
  const Press presses[] = {
      {"DAY", Qt::Key_Space, " ", "1"},
      {"DAY", Qt::Key_Tab, "", "1"},
      {"DAY", Qt::Key_Escape, "", "1"},
      {"DAY", Qt::Key_Down, "", "2"},
      {"DAY", Qt::Key_3, "3", "3"},
      {"DAY", Qt::Key_A, "a", "3"},
      {"MONTH", Qt::Key_Space, " ", "Января"},
      {"MONTH", Qt::Key_Down, "", "Февраля"},
      {"MONTH", Qt::Key_unknown, "м", "Марта"},
      {"MONTH", Qt::Key_Backspace, "", "Марта"},
      {"YEAR", Qt::Key_Space, " ", nullptr},
      {"YEAR", Qt::Key_Up, "", "2001"},
      {"YEAR", Qt::Key_Down, "", "2000"},
      {"YEAR", Qt::Key_Tab, "", "2000"},
      {"YEAR", Qt::Key_Escape, "", "2000"},
      {"YEAR", Qt::Key_Z, "z", nullptr},
      {"RichEdit1", Qt::Key_Space, " ", ""},
      {"RichEdit1", Qt::Key_A, "a", ""},
      {"RichEdit1", Qt::Key_Tab, "", ""},
      {"RichEdit1", Qt::Key_Down, "", ""},
      {"RichEdit1", Qt::Key_Backspace, "", ""},
  };
  for (const Press& press : presses) {
    const std::string row =
        std::string(press.control) + ", key " + std::to_string(press.key) + " '" + press.text + "'";
    QWidget* control = Control<QWidget>(press.control);
    control->setFocus();
    QTest::sendKeyEvent(QTest::Click, control, press.key, QString::fromUtf8(press.text),
                        Qt::NoModifier);
    if (press.shown) {
      EXPECT_EQ(Shown(press.control), QString::fromUtf8(press.shown)) << row;
    }
    if (auto* box = qobject_cast<QComboBox*>(control)) box->hidePopup();
    EXPECT_EQ(Captions(), std::vector<QString>(9)) << row;
    EXPECT_EQ(Control<QPlainTextEdit>("RichEdit1")->toPlainText(), "") << row;
    EXPECT_TRUE(desktop.boxes.empty()) << row;
    desktop.boxes.clear();
  }
}

TEST_F(TfmainTest, AnImpossibleDateIsReportedAndChangesNothing) {
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  const std::vector<QString> captions = Captions();
  const QStringList lines = PaneLines();

  Control<QComboBox>("DAY")->setCurrentIndex(30);   // 31
  Control<QComboBox>("MONTH")->setCurrentIndex(3);  // Апреля
  QTest::mouseClick(Control<QToolButton>("SpeedButton1"), Qt::LeftButton);

  EXPECT_EQ(desktop.texts(), std::vector<QString>{"Такой даты не бывает"});
  EXPECT_EQ(Captions(), captions);
  EXPECT_EQ(PaneLines(), lines);
  EXPECT_EQ(Control<QComboBox>("DAY")->currentText(), "31");
  EXPECT_EQ(Control<QComboBox>("MONTH")->currentText(), "Апреля");
}

TEST_F(TfmainTest, AYearThatIsNoWholeNumberReadsAsZero) {
  for (const char* text : {"", "-", "+", "20.5", "2000,", "год", "abc", "99999999999", "--5"}) {
    desktop.boxes.clear();
    TypeYear(QString::fromUtf8(text));
    QTest::keyClick(Control<SpinEdit>("YEAR"), Qt::Key_Return);
    EXPECT_EQ(desktop.texts(), std::vector<QString>{"Такой даты не бывает"}) << text;
  }
  for (const char* text : {"2000", "+2000", " 2000 "}) {
    desktop.boxes.clear();
    TypeYear(QString::fromUtf8(text));
    QTest::keyClick(Control<SpinEdit>("YEAR"), Qt::Key_Return);
    EXPECT_TRUE(desktop.boxes.empty()) << text;
    EXPECT_EQ(Cell(4)->text(), "4444") << text;
  }
}

TEST_F(TfmainTest, TheYearStepsWithoutBoundsButWithoutOverflow) {
  SpinEdit* year = Control<SpinEdit>("YEAR");
  year->setFocus();
  QTest::keyClick(year, Qt::Key_Up);
  EXPECT_EQ(year->value(), 2001);
  QTest::keyClick(year, Qt::Key_Down);
  QTest::keyClick(year, Qt::Key_Down);
  EXPECT_EQ(year->value(), 1999);
  year->setValue(std::numeric_limits<std::int32_t>::max());
  QTest::keyClick(year, Qt::Key_Up);
  EXPECT_EQ(year->value(), std::numeric_limits<std::int32_t>::max());
  year->setValue(std::numeric_limits<std::int32_t>::min());
  QTest::keyClick(year, Qt::Key_Down);
  EXPECT_EQ(year->value(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(TfmainTest, PanelsDescribeTheirCellsOnClickAndInTheirHints) {
  QTest::mouseClick(Cell(3), Qt::LeftButton);  // before any computation
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0],
            (kit::testing::Box{kit::testing::Box::Message, Text(kvadrel::CellDescription(3))}));
  EXPECT_EQ(Cell(3)->toolTip(), Text(kvadrel::CellHint(3)));
  EXPECT_LT(Cell(3)->toolTip().size(), desktop.texts()[0].size());

  desktop.boxes.clear();
  for (int k = 1; k <= 9; ++k) {
    QTest::mouseClick(Cell(k), Qt::LeftButton);
    EXPECT_EQ(Cell(k)->toolTip(), Text(kvadrel::CellHint(k)));
  }
  ASSERT_EQ(desktop.boxes.size(), 9u);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(desktop.texts()[k - 1].startsWith(QString("Ячейка %1 ").arg(k)));
  }
}

TEST_F(TfmainTest, TheLinksOpenTheConfiguredAddresses) {
  QTest::mouseClick(Control<LinkLabel>("fcLabel2"), Qt::LeftButton);
  QTest::mouseClick(Control<LinkLabel>("Label6"), Qt::LeftButton);
  EXPECT_EQ(desktop.addresses,
            (std::vector<QString>{QString(HomePageAddress), QString(AuthorMailAddress)}));
  EXPECT_TRUE(QString(AuthorMailAddress).startsWith("mailto:"));
}

// Each cell panel describes its own cell, once, whether clicked or activated from the keyboard,
// before any computation and after one.
TEST_F(TfmainTest, EachCellDescribesItsOwnCellOnClickEnterAndSpace) {
  for (const bool computed : {false, true}) {
    if (computed) QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
    for (int k = 1; k <= 9; ++k) {
      for (const Activation& activation : kActivations) {
        desktop.boxes.clear();
        activation.act(Cell(k));
        const std::vector<QString> expected =
            activation.activates ? std::vector<QString>{Text(kvadrel::CellDescription(k))}
                                 : std::vector<QString>{};
        EXPECT_EQ(desktop.texts(), expected)
            << "cell " << k << ", " << activation.what << (computed ? ", computed" : "");
      }
    }
  }
  EXPECT_TRUE(desktop.addresses.empty());
}

// The title opens the home page and the author's name the mail address, by mouse and keyboard;
// both show the hand cursor.
TEST_F(TfmainTest, EachLinkOpensItsAddressByClickAndKey) {
  const std::pair<const char*, QString> links[] = {{"fcLabel2", QString(HomePageAddress)},
                                                   {"Label6", QString(AuthorMailAddress)}};
  for (const auto& [name, address] : links) {
    QWidget* link = Control<QWidget>(name);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
    for (const Activation& activation : kActivations) {
      desktop.addresses.clear();
      activation.act(link);
      const std::vector<QString> expected =
          activation.activates ? std::vector<QString>{address} : std::vector<QString>{};
      EXPECT_EQ(desktop.addresses, expected) << name << ", " << activation.what;
    }
  }
  EXPECT_TRUE(desktop.boxes.empty());
}

// Tab visits the date controls, the pane, the four buttons, the nine cells and the two links in
// this order and comes round again; Shift+Tab goes the same way back.
TEST_F(TfmainTest, TabVisitsEveryControlInOrderBothWays) {
  const QStringList order = {"DAY",
                             "MONTH",
                             "YEAR",
                             "RichEdit1",
                             "SpeedButton1",
                             "ButtonLines",
                             "ButtonRemember",
                             "ButtonPeople",
                             "Kvadrel_panel_1",
                             "Kvadrel_panel_2",
                             "Kvadrel_panel_3",
                             "Kvadrel_panel_4",
                             "Kvadrel_panel_5",
                             "Kvadrel_panel_6",
                             "Kvadrel_panel_7",
                             "Kvadrel_panel_8",
                             "Kvadrel_panel_9",
                             "fcLabel2",
                             "Label6"};
  kit::testing::ExpectTabOrderBothWays(Control<QWidget>("DAY"), order);
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Captions(), std::vector<QString>(9));
}

TEST_F(TfmainTest, EverythingWorksFromTheKeyboard) {
  QWidget* day = Control<QWidget>("DAY");
  day->setFocus();
  const char* order[] = {"MONTH",       "YEAR",           "RichEdit1",    "SpeedButton1",
                         "ButtonLines", "ButtonRemember", "ButtonPeople", "Kvadrel_panel_1"};
  for (const char* name : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // panel 1 describes itself
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.texts()[0], Text(kvadrel::CellDescription(1)));

  Control<QWidget>("fcLabel2")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Control<QWidget>("SpeedButton1")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(desktop.addresses, std::vector<QString>{QString(HomePageAddress)});
  EXPECT_EQ(Cell(1)->text(), "11");
}

TEST_F(TfmainTest, ControlsCarryRussianAccessibleNames) {
  // The window is a frame named by its caption, as screen readers expect a main window.
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Магический квадрат Пифагора");

  const std::pair<const char*, const char*> names[] = {{"DAY", "День"},
                                                       {"MONTH", "Месяц"},
                                                       {"YEAR", "Год"},
                                                       {"SpeedButton1", "Вычислить"},
                                                       {"RichEdit1", "Толкование"},
                                                       {"fcLabel2", "Домашняя страница программы"},
                                                       {"Label6", "Написать автору"},
                                                       {"Image1", "Логотип"}};
  for (const auto& [object, name] : names) {
    QWidget* control = Control<QWidget>(object);
    EXPECT_EQ(control->accessibleName(), QString::fromUtf8(name)) << object;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr) << object;
    if (qobject_cast<QComboBox*>(control)) {
      // On Linux a combo box is read by its current item, so its own name goes to the
      // description, which screen readers read there.
      EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf8(name)) << object;
    } else {
      EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name)) << object;
    }
  }
  // The caption in front of the date boxes labels none of them: Orca reads a labelled combo box
  // by its label and leaves out its current item, the day.
  QAccessibleInterface* day = QAccessible::queryAccessibleInterface(Control<QWidget>("DAY"));
  EXPECT_TRUE(day->relations(QAccessible::Label).isEmpty());
}

// Screen readers hear what the controls show: the chosen day and month, the typed year and the
// readings. (That a changed cell announces its new name is seen over the real bus only.)
TEST_F(TfmainTest, ScreenReadersHearTheDateTheYearAndTheReadings) {
  Control<QComboBox>("DAY")->setCurrentIndex(14);
  Control<QComboBox>("MONTH")->setCurrentIndex(6);
  TypeYear("1985");
  const std::pair<const char*, const char*> values[] = {
      {"DAY", "15"}, {"MONTH", "Июля"}, {"YEAR", "1985"}};
  for (const auto& [object, value] : values) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Control<QWidget>(object));
    EXPECT_EQ(control->text(QAccessible::Value), QString::fromUtf8(value)) << object;
  }
  QAccessibleInterface* year = QAccessible::queryAccessibleInterface(Control<QWidget>("YEAR"));
  ASSERT_NE(year->valueInterface(), nullptr);
  EXPECT_EQ(year->valueInterface()->currentValue().toInt(), 1985);

  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  QAccessibleTextInterface* pane =
      QAccessible::queryAccessibleInterface(Control<QWidget>("RichEdit1"))->textInterface();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(PaneLines().size(), 8);
  EXPECT_EQ(pane->text(0, pane->characterCount()), PaneLines().join('\n'));
}

// Screen readers on Linux get a label's name and description only, so a cell panel is read by
// its name with its content, in words a listener can count: a screen reader reads 22222 as
// twenty-two thousand and more. The caption stays the digits. (That each change is announced is
// seen over the real bus only.)
TEST_F(TfmainTest, ScreenReadersReadEachCellWithItsContentInWordsAndHint) {
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Cell(1))->text(QAccessible::Name),
            "Ячейка 1: пусто");
  struct Date {
    int day, month, year;
    std::vector<QString> captions, spoken;
  };
  const Date dates[] = {
      {1,
       1,
       2000,
       {"11", "2", "", "4444", "", "", "", "88", ""},
       {"две единицы", "одна двойка", "пусто", "четыре четвёрки", "пусто", "пусто", "пусто",
        "две восьмёрки", "пусто"}},
      {20,
       2,
       2000,
       {"", "22222", "", "", "", "66", "", "88", ""},
       {"пусто", "пять двоек", "пусто", "пусто", "пусто", "две шестёрки", "пусто", "две восьмёрки",
        "пусто"}},
      {14,
       11,
       1111,
       {"11111111111", "22", "", "4", "", "", "", "", "99"},
       {"одиннадцать единиц", "две двойки", "пусто", "одна четвёрка", "пусто", "пусто", "пусто",
        "пусто", "две девятки"}},
  };
  for (const Date& date : dates) {
    SetDate(date.day, date.month, date.year);
    QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
    for (int k = 1; k <= 9; ++k) {
      QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(Cell(k));
      EXPECT_EQ(Cell(k)->text(), date.captions[k - 1]) << date.year << ", " << k;
      EXPECT_EQ(cell->text(QAccessible::Name),
                QString("Ячейка %1: %2").arg(k).arg(date.spoken[k - 1]));
      EXPECT_EQ(cell->text(QAccessible::Value), date.captions[k - 1]);
      EXPECT_EQ(cell->text(QAccessible::Description), Text(kvadrel::CellHint(k)));
    }
  }
}

// Dates whose readings include empty ones: every reading keeps its own line, so the pane holds
// eight lines with an empty line in place of each empty reading.
TEST_F(TfmainTest, EmptyReadingsKeepTheirLines) {
  struct Date {
    const char* what;
    int day, month, year;
  };
  const Date dates[] = {
      {"cell 1 empty", 20, 2, 2000}, {"ten ones", 11, 11, 1111}, {"eleven ones", 14, 11, 1111}};
  for (const Date& date : dates) {
    QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);  // a full pane first
    Control<QComboBox>("DAY")->setCurrentIndex(date.day - 1);
    Control<QComboBox>("MONTH")->setCurrentIndex(date.month - 1);
    Control<SpinEdit>("YEAR")->setValue(date.year);
    QTest::mouseClick(Control<QToolButton>("SpeedButton1"), Qt::LeftButton);

    QStringList expected;
    for (int k : {1, 2, 4, 5, 6, 7, 8, 9}) {
      expected.append(
          Text(kvadrel::CellReading(k, kvadrel::CellValue(Cell(k)->text().toStdString()))));
    }
    EXPECT_EQ(expected[0], "") << date.what;
    EXPECT_EQ(PaneLines(), expected) << date.what;
    EXPECT_EQ(Control<QPlainTextEdit>("RichEdit1")->document()->blockCount(), 8) << date.what;
    Control<QComboBox>("DAY")->setCurrentIndex(0);
    Control<QComboBox>("MONTH")->setCurrentIndex(0);
    Control<SpinEdit>("YEAR")->setValue(2000);
  }
}

// No valid date leaves a reading other than cell 1's empty, but the pane keeps an empty line
// wherever it falls.
TEST_F(TfmainTest, ThePaneKeepsEmptyLinesAnywhere) {
  const QStringList cases[] = {
      {"", "b", "c"}, {"a", "", "c"}, {"a", "b", ""}, {"", "", ""}, {"a", "", "", "d", ""}};
  ReadingPane* pane = Control<ReadingPane>("RichEdit1");
  for (const QStringList& lines : cases) {
    pane->setLines({"old", "lines"});
    pane->setLines(lines);
    EXPECT_EQ(pane->toPlainText().split('\n'), lines) << lines.join('|').toStdString();
    EXPECT_EQ(pane->document()->blockCount(), lines.size()) << lines.join('|').toStdString();
  }
}

TEST_F(TfmainTest, TheWindowHasItsFixedSizeAndTitle) {
  EXPECT_EQ(window->size(), QSize(592, 373));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->windowTitle(), "Магический квадрат Пифагора");
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  // The pictures are read in code, with the reader for their own format.
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_EQ(Control<QToolButton>("SpeedButton1")->icon().pixmap(16, 16).size(), QSize(16, 16));
  EXPECT_EQ(Control<QLabel>("Image1")->pixmap().size(), QSize(126, 97));
}

// Every cell of every date is shown whole in its panel, on one line: a caption too wide for the
// panel's 21-pixel font is drawn smaller, and a caption that fits keeps that font. Eleven ones
// (14.11.1111) are the longest caption of all.
TEST_F(TfmainTest, EveryCellOfEveryDateIsShownWhole) {
  std::array<std::size_t, 10> longest = {};
  for (const kvadrel::SquareResult& square : kvadrel::SquaresOfEveryShape()) {
    for (int cell = 1; cell <= 9; ++cell) {
      longest[cell] = std::max(longest[cell], square.Cells[cell].size());
    }
  }
  EXPECT_EQ(longest, (std::array<std::size_t, 10>{0, 11, 9, 8, 9, 8, 9, 8, 9, 8}));
  for (int cell = 1; cell <= 9; ++cell) {
    auto* panel = Control<BevelPanel>(("Kvadrel_panel_" + std::to_string(cell)).c_str());
    for (std::size_t digits = 1; digits <= longest[cell]; ++digits) {
      const QString caption(static_cast<qsizetype>(digits), QChar('0' + cell));
      panel->setText(caption);
      const QFont drawn = panel->captionFont();
      const QFontMetrics metrics(drawn);
      const QRect room = panel->captionRect();
      EXPECT_LE(metrics.horizontalAdvance(caption), room.width()) << caption.toStdString();
      EXPECT_LE(metrics.height(), room.height()) << caption.toStdString();
      EXPECT_TRUE(panel->rect().contains(room));
      // Smaller only when it must be.
      if (QFontMetrics(panel->font()).horizontalAdvance(caption) <= room.width()) {
        EXPECT_EQ(drawn, panel->font()) << caption.toStdString();
      } else {
        QFont larger = drawn;
        larger.setPixelSize(drawn.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).horizontalAdvance(caption), room.width())
            << caption.toStdString();
      }
    }
  }
  // The usual square keeps the panels' own font; the longest caption is drawn, not cut.
  SetDate(1, 1, 2000);
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  EXPECT_EQ(Control<BevelPanel>("Kvadrel_panel_4")->captionFont().pixelSize(), 21);
  SetDate(14, 11, 1111);
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  auto* ones = Control<BevelPanel>("Kvadrel_panel_1");
  ASSERT_EQ(ones->text(), "11111111111");
  EXPECT_LT(ones->captionFont().pixelSize(), 21);
  // Below the teal cell number, the caption's ink keeps clear of the edges of its room.
  const QImage drawn = ones->grab().toImage();
  const QRect room = ones->captionRect();
  int ink_left = room.right(), ink_right = room.left();
  for (int y = 30; y <= room.bottom(); ++y) {
    for (int x = room.left(); x <= room.right(); ++x) {
      if (QColor(drawn.pixel(x, y)).lightness() >= 60) continue;
      ink_left = std::min(ink_left, x);
      ink_right = std::max(ink_right, x);
    }
  }
  EXPECT_LT(ink_left, ink_right) << "the caption is drawn";
  EXPECT_GT(ink_left, room.left()) << "the first 1 is drawn whole";
  EXPECT_LT(ink_right, room.right()) << "the last 1 is drawn whole";
}

// Each control in its place, with its font and colour: what the user sees of the window before
// anything is computed. Fonts are read back as the fonts actually used, the metric twins of
// the designed families.
TEST_F(TfmainTest, EachControlHasItsPlaceFontAndColour) {
  const char* const serif = "Liberation Serif";  // for "Times New Roman"
  const char* const sans = "Liberation Sans";    // for "MS Sans Serif"
  const QColor black(Qt::black), blue(Qt::blue), teal(0x00, 0x80, 0x80);
  struct Look {
    std::string name;
    std::string parent;
    QRect place;
    const char* family = nullptr;  // nullptr: no text of its own
    int pixels = 0;
    bool bold = false, italic = false;
    QColor text = {};
  };
  std::vector<Look> looks = {
      {"Panel3", "fmain", {0, 0, 592, 210}},
      {"Panel1", "Panel3", {0, 0, 210, 210}},
      {"Panel10", "Panel1", {0, 0, 210, 70}},
      {"Panel6", "Panel1", {0, 70, 210, 70}},
      {"Panel2", "Panel1", {0, 140, 210, 70}},
      {"Label14", "Panel3", {215, 24, 76, 13}, sans, 11, false, false, black},
      {"DAY", "Panel3", {298, 20, 41, 21}, sans, 11, false, false, black},
      {"MONTH", "Panel3", {338, 20, 81, 21}, sans, 11, false, false, black},
      {"YEAR", "Panel3", {418, 20, 56, 22}, sans, 11, false, false, black},
      {"SpeedButton1", "Panel3", {483, 20, 84, 22}, sans, 11, false, false, black},
      {"fcLabel2", "Panel3", {255, 60, 287, 32}, serif, 19, true, false, blue},
      {"Image1", "Panel3", {213, 107, 126, 97}},
      {"Label2", "Panel3", {290, 110, 290, 19}, serif, 16, true, false, black},
      {"Label8", "Panel3", {342, 140, 238, 13}, sans, 11, false, false, black},
      {"LabelVersion", "Panel3", {343, 156, 240, 13}, sans, 11, false, false, black},
      {"Label5", "Panel3", {344, 180, 33, 13}, sans, 11, false, false, black},
      {"Label6", "Panel3", {471, 180, 110, 13}, sans, 11, true, false, blue},
      {"RichEdit1", "fmain", {0, 210, 592, 163}, serif, 15, false, true, black},
  };
  // The grid reads 1 4 7 / 2 5 8 / 3 6 9; each cell carries its digit in teal in its corner.
  const char* const rows[] = {"Panel10", "Panel6", "Panel2"};
  const char* const digits[] = {"Label1",  "Label7", "Label11", "Label3", "Label9",
                                "Label12", "Label4", "Label10", "Label13"};
  for (int k = 1; k <= 9; ++k) {
    const std::string cell = "Kvadrel_panel_" + std::to_string(k);
    looks.push_back(
        {cell, rows[(k - 1) % 3], {70 * ((k - 1) / 3), 0, 70, 70}, serif, 21, true, false, black});
    looks.push_back({digits[k - 1], cell, {3, 2, 11, 24}, serif, 21, true, false, teal});
    EXPECT_EQ(Control<QLabel>(digits[k - 1])->text(), QString::number(k));
  }
  for (const Look& look : looks) {
    QWidget* control = Control<QWidget>(look.name.c_str());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), look.parent) << look.name;
    EXPECT_EQ(control->geometry(), look.place) << look.name;
    EXPECT_TRUE(control->isVisible()) << look.name;
    if (!look.family) continue;
    const QFontInfo font(control->font());
    EXPECT_EQ(font.family(), look.family) << look.name;
    EXPECT_EQ(font.pixelSize(), look.pixels) << look.name;
    EXPECT_EQ(font.bold(), look.bold) << look.name;
    EXPECT_EQ(font.italic(), look.italic) << look.name;
    EXPECT_EQ(control->palette().color(control->foregroundRole()), look.text) << look.name;
  }
  // The top band is silver, the pane the pale grey of the classic inactive caption text.
  EXPECT_EQ(Control<QWidget>("Panel3")->palette().color(QPalette::Window),
            QColor(0xc0, 0xc0, 0xc0));
  EXPECT_TRUE(Control<QWidget>("Panel3")->autoFillBackground());
  EXPECT_EQ(Control<QWidget>("RichEdit1")->palette().color(QPalette::Base),
            QColor(0xd4, 0xd0, 0xc8));
  // The window sits in the middle of the screen, give or take the frame the platform adds.
  const QPoint off_centre =
      window->geometry().center() - window->screen()->availableGeometry().center();
  EXPECT_LE(off_centre.manhattanLength(), 4) << off_centre.x() << ", " << off_centre.y();
}

// The classic bevels: a raised edge is light at the top and left and dark at the bottom and
// right, a lowered one the other way round. A cell has a raised outer and a lowered inner edge,
// the top band a raised one.
TEST_F(TfmainTest, PanelsDrawTheirBevels) {
  const QColor light = kit::ClassicPalette().color(QPalette::Light);
  const QColor dark = kit::ClassicPalette().color(QPalette::Dark);
  struct Probe {
    const char* panel;
    QPoint at;  // in the panel
    QColor colour;
    const char* edge;
  };
  const Probe probes[] = {
      {"Kvadrel_panel_5", {35, 0}, light, "outer top"},
      {"Kvadrel_panel_5", {0, 35}, light, "outer left"},
      {"Kvadrel_panel_5", {35, 69}, dark, "outer bottom"},
      {"Kvadrel_panel_5", {69, 35}, dark, "outer right"},
      {"Kvadrel_panel_5", {35, 1}, dark, "inner top"},
      {"Kvadrel_panel_5", {1, 35}, dark, "inner left"},
      {"Kvadrel_panel_5", {35, 68}, light, "inner bottom"},
      {"Kvadrel_panel_5", {68, 35}, light, "inner right"},
      {"Kvadrel_panel_5", {35, 2}, QColor(0xc0, 0xc0, 0xc0), "inside"},
      {"Panel3", {400, 0}, light, "top"},
      {"Panel3", {400, 209}, dark, "bottom"},
      {"Panel3", {591, 100}, dark, "right"},
      {"Panel3", {400, 1}, QColor(0xc0, 0xc0, 0xc0), "inside"},
  };
  const QImage picture = window->grab().toImage();
  for (const Probe& probe : probes) {
    const QPoint at = Control<QWidget>(probe.panel)->mapTo(window.get(), probe.at);
    EXPECT_EQ(picture.pixelColor(at), probe.colour) << probe.panel << ", " << probe.edge;
  }
}

// A keyboard user sees where the focus is on the controls the window draws itself: the cells,
// the title and the author's name.
TEST_F(TfmainTest, TheFocusIsSeenOnCellsAndLinks) {
  for (const char* name : {"Kvadrel_panel_5", "fcLabel2", "Label6"}) {
    QWidget* control = Control<QWidget>(name);
    Control<QWidget>("DAY")->setFocus();
    const QImage without = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus()) << name;
    const QImage with = control->grab().toImage();
    EXPECT_GE(DifferingPixels(with, without), 20) << name;
  }
}

// The button of the lines sits in the strip between the date row and the title, is named and
// hinted with its shortcut, and shows a focus frame when Tab brings the keyboard to it.
TEST_F(TfmainTest, TheLinesButtonIsPlacedNamedAndShowsItsFocus) {
  QWidget* button = Control<QWidget>("ButtonLines");
  const QImage without = button->grab().toImage();
  Control<QWidget>("SpeedButton1")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), button);
  EXPECT_GE(DifferingPixels(button->grab().toImage(), without), 20);
  EXPECT_EQ(button->toolTip(), "Линии квадрата и сравнение двух дат (Ctrl+L)");
  EXPECT_EQ(button->accessibleName(), "Линии квадрата");
  EXPECT_EQ(button->geometry(), QRect(483, 43, 84, 16));
  EXPECT_EQ(button->parentWidget()->objectName(), "Panel3");
}

// The title stands out over a grey shadow that falls below and to the right of it. The text
// hides the shadow's upper left, so the shadow shows by its lower and right edges: they lie
// beyond the text's by the shadow's offset, however thick the font draws its strokes.
TEST_F(TfmainTest, TheTitleCastsItsShadowDownAndRight) {
  const QImage picture = Control<QWidget>("fcLabel2")->grab().toImage();
  QPoint text_end(-1, -1), shadow_end(-1, -1);
  int text_count = 0, shadow_count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      QPoint* end = nullptr;
      if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
        end = &text_end, ++text_count;
      } else if (std::abs(c.red() - 128) < 16 && c.red() == c.green() && c.green() == c.blue()) {
        end = &shadow_end, ++shadow_count;
      }
      if (end) *end = QPoint(std::max(end->x(), x), std::max(end->y(), y));
    }
  }
  ASSERT_GT(text_count, 200);
  ASSERT_GT(shadow_count, 100);
  const QPoint offset = shadow_end - text_end;
  EXPECT_GE(offset.x(), 1);
  EXPECT_LE(offset.x(), 3);
  EXPECT_GE(offset.y(), 1);
  EXPECT_LE(offset.y(), 3);
}

// The readings wrap at the pane's width, and a new result is shown from its first line even
// when the pane was scrolled down.
TEST_F(TfmainTest, ThePaneShowsANewResultFromItsFirstLineWrapped) {
  QPlainTextEdit* pane = Control<QPlainTextEdit>("RichEdit1");
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  ASSERT_GT(pane->verticalScrollBar()->maximum(), 0);
  pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
  SetDate(15, 7, 1985);
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  EXPECT_EQ(pane->verticalScrollBar()->value(), 0);
  EXPECT_EQ(pane->textCursor().position(), 0);
  EXPECT_TRUE(pane->verticalScrollBar()->isVisible());
  EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0);
  int lines = 0;  // as shown, wrapped
  for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
    lines += block.layout()->lineCount();
  }
  EXPECT_GT(lines, pane->document()->blockCount());
}

// An open date list shows all its items at once: 31 days, 12 months.
TEST_F(TfmainTest, TheOpenDateListsShowEveryItem) {
  for (const auto& [name, count] : {std::pair{"DAY", 31}, std::pair{"MONTH", 12}}) {
    QComboBox* box = Control<QComboBox>(name);
    EXPECT_EQ(box->count(), count) << name;
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window())) << name;
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << name;
    EXPECT_TRUE(
        list->viewport()->rect().contains(list->visualRect(box->model()->index(count - 1, 0))))
        << name;
    box->hidePopup();
  }
}

// Minimising and restoring the window keeps the chosen date; showing it anew selects the first
// of January again.
TEST_F(TfmainTest, RestoringTheWindowKeepsTheDateShowingItAnewResetsIt) {
  SetDate(15, 7, 1985);
  window->showMinimized();
  QApplication::processEvents();
  window->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(Control<QComboBox>("DAY")->currentText(), "15");
  EXPECT_EQ(Control<QComboBox>("MONTH")->currentText(), "Июля");

  window->hide();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(Control<QComboBox>("DAY")->currentText(), "1");
  EXPECT_EQ(Control<QComboBox>("MONTH")->currentText(), "Января");
  EXPECT_EQ(Control<SpinEdit>("YEAR")->text(), "1985");
}

// The line is put together from the version and release date that the build defines.
TEST_F(TfmainTest, TheVersionLineNamesVersionAndDateInRussian) {
  EXPECT_EQ(Control<QLabel>("LabelVersion")->text(), "Версия 1.0.0.0 от 1 августа 2001 г.");
}

// Ctrl+C copies the square as text wherever the keyboard is, unless text is selected in the pane
// or the year field: that selection is copied as before, and the square is not.
TEST_F(TfmainTest, CtrlCCopiesTheSquareUnlessTextIsSelected) {
  SetDate(15, 7, 1985);
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  const QString square =
      QString::fromStdString(kvadrel::SquareText(kvadrel::ComputeSquare(15, 7, 1985)));
  for (const char* name :
       {"DAY", "MONTH", "YEAR", "RichEdit1", "SpeedButton1", "Kvadrel_panel_5"}) {
    desktop.clipboard.clear();
    Control<QWidget>(name)->setFocus();
    if (auto* pane = qobject_cast<QPlainTextEdit*>(Control<QWidget>(name))) {
      pane->moveCursor(QTextCursor::Start);  // no selection
    }
    if (auto* year = qobject_cast<SpinEdit*>(Control<QWidget>(name)))
      year->findChild<QLineEdit*>()->deselect();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(desktop.clipboard, std::vector<QString>{square}) << name;
  }
  EXPECT_TRUE(square.startsWith("Магический квадрат Пифагора\nДата рождения: 15.07.1985\n"));
  EXPECT_TRUE(square.contains("111 | 4  | 777\n—   | 55 | 8\n33  | 66 | 99\n"));
  EXPECT_TRUE(square.contains(PaneLines()[0]));
  EXPECT_TRUE(
      square.contains("Рабочие числа: 36, 9, 34, 7, 70, 16; цифры квадрата: "
                      "150719853693477016.\n" +
                      Text(kvadrel::ThirdNumberNote()) + "\n"));
  EXPECT_TRUE(square.contains("Цель (строка 1-4-7): 111 4 777, сила 7 — сильная линия. "));
  EXPECT_TRUE(square.contains("Семья (строка 2-5-8): — 55 8, сила 3 — слабая линия. "));

  const std::pair<const char*, QString> selections[] = {{"RichEdit1", PaneLines()[0]},
                                                        {"YEAR", "1985"}};
  for (const auto& [name, selected] : selections) {
    desktop.clipboard.clear();
    QApplication::clipboard()->clear();
    QWidget* control = Control<QWidget>(name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Home, Qt::ControlModifier);
    if (qobject_cast<SpinEdit*>(control)) {
      QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    } else {
      QTest::keyClick(control, Qt::Key_End, Qt::ShiftModifier);
    }
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(desktop.clipboard.empty()) << name;
    EXPECT_EQ(QApplication::clipboard()->text(), selected) << name;
  }
}

// Right after computing, Ctrl+C copies the square: the year typed and entered, or reached by Tab
// (which selects its text) and entered, is no selection of the user's. A selection the user makes
// afterwards is copied as it is.
TEST_F(TfmainTest, CtrlCRightAfterComputingCopiesTheSquare) {
  const QString square =
      QString::fromStdString(kvadrel::SquareText(kvadrel::ComputeSquare(15, 7, 1985)));
  SpinEdit* year = Control<SpinEdit>("YEAR");
  QLineEdit* year_text = year->findChild<QLineEdit*>();
  SetDate(15, 7, 2000);
  Control<QComboBox>("MONTH")->setFocus();
  QTest::keyClick(Control<QComboBox>("MONTH"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), year);
  QTest::keyClicks(year, "1985");
  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    desktop.clipboard.clear();
    QTest::keyClick(year, enter);
    EXPECT_EQ(year_text->text(), "1985");
    EXPECT_FALSE(year_text->hasSelectedText()) << enter;
    QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(desktop.clipboard, std::vector<QString>{square}) << enter;
  }
  // Tab selects the year's text; Enter or the button computes and Ctrl+C copies the square.
  for (bool by_button : {false, true}) {
    desktop.clipboard.clear();
    Control<QComboBox>("MONTH")->setFocus();
    QTest::keyClick(Control<QComboBox>("MONTH"), Qt::Key_Tab);
    ASSERT_TRUE(year_text->hasSelectedText());
    if (by_button) {
      QTest::mouseClick(Control<QToolButton>("SpeedButton1"), Qt::LeftButton);
    } else {
      QTest::keyClick(year, Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(desktop.clipboard, std::vector<QString>{square}) << by_button;
  }
  desktop.clipboard.clear();
  QApplication::clipboard()->clear();
  QTest::keyClick(year, Qt::Key_End);
  QTest::keyClick(year, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(year, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(desktop.clipboard.empty());
  EXPECT_EQ(QApplication::clipboard()->text(), "85");
}

// Printing, saving and copying before anything is computed compute the date first, as the button
// would; an impossible date is reported once and nothing is printed, saved or copied.
TEST_F(TfmainTest, KeepingTheSquareComputesTheDateFirst) {
  QTemporaryDir directory;
  desktop.save_path = directory.filePath("square.pdf");
  desktop.print_path = directory.filePath("printed.pdf");
  const std::pair<Qt::Key, const char*> keys[] = {
      {Qt::Key_C, "copy"}, {Qt::Key_S, "save"}, {Qt::Key_P, "print"}};
  for (const auto& [key, what] : keys) {
    window = std::make_unique<Tfmain>(desktop);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    SetDate(31, 4, 2000);
    desktop.boxes.clear();
    QTest::keyClick(Control<QComboBox>("DAY"), key, Qt::ControlModifier);
    EXPECT_EQ(desktop.texts(), std::vector<QString>{"Такой даты не бывает"}) << what;
    SetDate(1, 1, 2000);
    desktop.boxes.clear();
    QTest::keyClick(Control<QComboBox>("DAY"), key, Qt::ControlModifier);
    EXPECT_EQ(Captions(), (std::vector<QString>{"11", "2", "", "4444", "", "", "", "88", ""}))
        << what;
    EXPECT_TRUE(desktop.boxes.empty()) << what;
  }
  EXPECT_EQ(desktop.clipboard.size(), 1u);
  EXPECT_TRUE(desktop.clipboard.at(0).contains("Дата рождения: 01.01.2000"));
  EXPECT_EQ(desktop.suggested_names, std::vector<QString>{"Квадрат 01-01-2000.pdf"});
  EXPECT_TRUE(QFile::exists(desktop.save_path));
  EXPECT_EQ(desktop.printed_documents, std::vector<QString>{"Квадрат 01-01-2000"});
  EXPECT_TRUE(QFile::exists(desktop.print_path));
}

// Ctrl+S saves the page of the square shown, suggesting a name after its whole date (with dashes:
// a file dialog takes what follows a point for the file's ending); a file that
// cannot be written is told in a plain message box. (How the file is chosen, named and written
// is kit::SavePageAs's, tested with it.)
TEST_F(TfmainTest, CtrlSSavesThePageOfTheSquareShown) {
  QTemporaryDir directory;
  SetDate(15, 7, 1985);
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  desktop.save_path = directory.filePath("square");
  desktop.save_filter = QStringLiteral("PNG (*.png)");
  QTest::keyClick(Control<QWidget>("RichEdit1"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(desktop.suggested_names, std::vector<QString>{"Квадрат 15-07-1985.pdf"});
  QImage picture;
  ASSERT_TRUE(picture.load(directory.filePath("square.png"), "PNG"));
  const kvadrel::SquareResult square = kvadrel::ComputeSquare(15, 7, 1985);
  const QImage page = kit::PageImage(1240, [&square](QPainter& painter, const QRectF& area) {
    PaintSquarePage(painter, area, square);
  });
  EXPECT_EQ(DifferingPixels(picture, page), 0);
  EXPECT_TRUE(desktop.boxes.empty());

  desktop.save_path = directory.filePath("missing/e.pdf");
  QTest::keyClick(Control<QWidget>("DAY"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(desktop.boxes,
            (std::vector<kit::testing::Box>{
                {kit::testing::Box::Message,
                 "Не удалось сохранить файл " + directory.filePath("missing/e.pdf")}}));
}

// Ctrl+P shows the page of the square in the print preview, named after its whole date, and
// prints it from there; cancelling prints nothing. (How the preview shows and prints it is
// kit::PreviewAndPrint's, tested with it.)
TEST_F(TfmainTest, CtrlPPrintsThePageAfterAPreview) {
  QTemporaryDir directory;
  SetDate(15, 7, 1985);
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_Return);
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_P, Qt::ControlModifier);  // cancelled
  EXPECT_EQ(desktop.printed_documents, std::vector<QString>{"Квадрат 15-07-1985"});
  EXPECT_TRUE(QDir(directory.path()).isEmpty());
  EXPECT_TRUE(desktop.boxes.empty());

  desktop.print_path = directory.filePath("printed.pdf");
  QTest::keyClick(Control<QComboBox>("DAY"), Qt::Key_P, Qt::ControlModifier);
  QFile file(desktop.print_path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595"));
  EXPECT_TRUE(desktop.boxes.empty());
}

// The page as printed and saved: the title in blue, the grid in its silver and teal, the readings
// and the lines below it, all within the page's margins, also for the date with the longest
// readings. The pictures are left in the build folder to be looked at.
TEST_F(TfmainTest, ThePageShowsTitleGridReadingsAndLinesWithinItsMargins) {
  struct Page {
    const char* date;
    int day, month, year;
  };
  const Page pages[] = {{"15.07.1985", 15, 7, 1985},
                        {"09.09.0999", 9, 9, 999},  // eight nines: the longest
                        {"20.02.2000", 20, 2, 2000}};
  for (const Page& page : pages) {
    const kvadrel::SquareResult square = kvadrel::ComputeSquare(page.day, page.month, page.year);
    const QImage image = kit::PageImage(794, [&square](QPainter& painter, const QRectF& area) {
      PaintSquarePage(painter, area, square);
    });
    SCOPED_TRACE(page.date);
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    int blue = 0, teal = 0, silver = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c == Qt::white) continue;
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
        blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
        teal += c == QColor(0x00, 0x80, 0x80);
        silver += c == QColor(0xc0, 0xc0, 0xc0);
      }
    }
    EXPECT_GT(blue, 300) << page.date << ": the title";
    EXPECT_GT(teal, 9 * 20) << page.date << ": the digits of the cells";
    EXPECT_GT(silver, 9 * 60 * 60) << page.date << ": the cells";
    EXPECT_GE(top, 40) << page.date;
    EXPECT_GE(left, 40) << page.date;
    EXPECT_LE(right, image.width() - 40) << page.date;
    EXPECT_LE(bottom, image.height() - 40) << page.date;
    EXPECT_GT(bottom, image.height() * 2 / 3) << page.date << ": the lines reach down the page";
  }
}

// The page says how the square was counted, beside the grid, and writes each line's strength
// whole; every text it draws lies within the page's margins.
TEST_F(TfmainTest, ThePageSaysHowTheSquareWasCounted) {
  struct Page {
    int day, month, year;
    const char* numbers;
  };
  const Page pages[] = {
      {15, 7, 1985, "Рабочие числа: 36, 9, 34, 7, 70, 16; цифры квадрата: 150719853693477016."},
      {9, 9, 999, "Рабочие числа: 45, 9, 45, 9, 90, 18; цифры квадрата: 090909994594599018."},
      {30, 1, 1, "Рабочие числа: 5, 5, −1, 1, 4, 6; цифры квадрата: 30010001551146."}};
  for (const Page& page : pages) {
    const kvadrel::SquareResult square = kvadrel::ComputeSquare(page.day, page.month, page.year);
    TextRecorder recorder;
    {
      QPainter painter(&recorder);
      PaintSquarePage(painter, QRectF(0, 0, 794, 1123), square);
    }
    // Read as one text: where a line wraps is the page's own affair, also after the hyphen of
    // «1-го», as it may with another font's widths (on Windows).
    const QString text =
        recorder.text().replace(QStringLiteral("-\n"), QStringLiteral("-")).replace(u'\n', u' ');
    SCOPED_TRACE(page.numbers);
    EXPECT_TRUE(text.contains(page.numbers)) << text.toStdString();
    EXPECT_TRUE(text.contains(Text(kvadrel::ThirdNumberNote()))) << text.toStdString();
    const auto lines = kvadrel::SquareLines(square);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(text.contains(Text(kvadrel::LineStrength(lines[i])))) << i;
    }
    for (const TextRecorder::Piece& line : recorder.pieces()) {
      EXPECT_GE(line.at.x(), 40) << line.text.toStdString();
      EXPECT_LE(line.at.x() + line.width, 794 - 40) << line.text.toStdString();
      EXPECT_LE(line.at.y(), 1123 - 40) << line.text.toStdString();
    }
  }
}

}  // namespace
