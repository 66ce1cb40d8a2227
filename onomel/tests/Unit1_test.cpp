#include "Unit1.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "PerceptionPage.h"
#include "Unit3.h"
#include "core/namenumber/namenumber.h"
#include "fakedesktop.h"
#include "kit/accessibility.h"
#include "kit/testing/activations.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/typing.h"
#include "kit/testing/windowcheck.h"
#include "mainwindowtest.h"
#include "tables.h"
#include "widgets/cp1251text.h"
#include "widgets/memo.h"
#include "widgets/pagecontrol.h"
#include "widgets/panel.h"
#include "widgets/simplecombobox.h"
#include "widgets/statictext.h"

// Readable failures: gtest prints Qt's texts as UTF-8.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << '{';
  for (const QString& text : list) *out << '"' << text.toStdString() << "\" ";
  *out << '}';
}
QT_END_NAMESPACE

namespace {

using kit::testing::ClearAndType;
using kit::testing::Key;
using kit::testing::TypeInto;

const QStringList kWelcome = {"СПРАВОЧНИК.", "Имена: Происхождение,", "значение. Число имени.",
                              "Психоэмоциональное", "восприятие имени."};

class MainFormTest : public MainWindowTest {
 protected:
  SimpleComboBox* List(char page) {
    return Control<SimpleComboBox>(QString("ComboBox%1").arg(page));
  }
  StaticText* Caption(char page) { return Control<StaticText>(QString("StaticText%1").arg(page)); }
  Memo* Pane(const char* name) { return Control<Memo>(name); }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
};

TEST_F(MainFormTest, StartsAsDesigned) {
  EXPECT_EQ(window->windowTitle(), "Onomel 3.0");
  EXPECT_EQ(window->size(), QSize(539, 283));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowIcon().isNull());

  PageControl* pages = Pages();
  EXPECT_EQ(pages->geometry(), QRect(8, 8, 521, 265));
  EXPECT_EQ(pages->tabPosition(), QTabWidget::South);
  const QStringList captions = {"Мужские имена", "Женские имена", "Число имени", "Восприятие"};
  ASSERT_EQ(pages->count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pages->tabText(i), captions[i]);
    EXPECT_EQ(pages->tabBar()->tabRect(i).size(), QSize(129, 30));
  }
  EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheetF");

  EXPECT_EQ(List('F')->count(), 363);
  EXPECT_EQ(List('M')->count(), 521);
  EXPECT_EQ(List('F')->item(0), "Августа");
  EXPECT_EQ(List('F')->item(110), "Грация ");
  EXPECT_EQ(List('M')->item(4), "Августин ");
  EXPECT_EQ(List('M')->item(520), "Ярослав");
  EXPECT_EQ(List('F')->itemIndex(), -1);
  EXPECT_EQ(List('F')->list()->visualRect(List('F')->list()->model()->index(3, 0)).height(), 22);
  for (const char* pane : {"MemoM", "MemoF"}) EXPECT_EQ(Pane(pane)->lines(), kWelcome) << pane;
  EXPECT_EQ(Caption('F')->text(), "Onomel 3.0");
  EXPECT_EQ(Pane("MemoN")->lines(), QStringList{""});
  EXPECT_EQ(Caption('3')->text(), "?");
  EXPECT_EQ(Edit("EditName1")->text(), "Имя");
  EXPECT_EQ(Edit("EditName2")->text(), "Имя");

  auto* scale = Control<QComboBox>("ComboBoxScale");
  ASSERT_EQ(scale->count(), 25);
  EXPECT_EQ(scale->itemText(0), "Хороший - Плохой");
  EXPECT_EQ(scale->itemText(8), "Горячий - Холодный ");
  EXPECT_EQ(scale->itemText(24), "Подвижный-Медлительный");
  EXPECT_EQ(scale->currentIndex(), -1);
  EXPECT_EQ(scale->view()->sizeHintForRow(0), 18);
  EXPECT_FALSE(Control<Panel>("ScaleMark")->isVisible());
  EXPECT_EQ(Control<QLabel>("LabelL")->text(), ">");
  EXPECT_EQ(Control<QLabel>("LabelR")->text(), "<");
  EXPECT_TRUE(Control<QLabel>("ImageScale")->toolTip().isEmpty());

  EXPECT_EQ(window->State().CurrentRecordIndex, 0);
  EXPECT_EQ(window->State().StressPosition, 0);
  EXPECT_EQ(desktop.seeds, 1);
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(MainFormTest, DrawScaleDrawsTicksOnTheFace) {
  auto* bar = Control<QLabel>("ImageScale");
  const QColor face = Control<Panel>("Scale")->palette().color(QPalette::Window);
  for (int run = 0; run < 2; ++run) {  // drawing again draws the same picture
    const QImage image = bar->pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(440, 17));
    int ticks = 0;
    for (int x = 0; x < 440; ++x) {
      const bool tick_column = x % 3 == 1;
      ticks += tick_column;
      for (int y = 0; y < 17; ++y) {
        const QColor expected = tick_column && y >= 3 && y < 14 ? QColor(Qt::black) : face;
        ASSERT_EQ(image.pixelColor(x, y), expected) << x << "," << y;
      }
    }
    EXPECT_EQ(ticks, 147);
    bar->setToolTip("3,28");
    window->DrawScale();
    EXPECT_TRUE(bar->toolTip().isEmpty());
  }
}

// What the name page shows after typing text into its list's edit line and pressing Enter.
struct EnterCase {
  const char* what;
  char page;
  const char* typed;
  const char* shown;  // the edit line and the caption afterwards
  int item;           // the selected item
};

class EnterWalkTest : public MainFormTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterWalkTest, ShowsTheChosenRecord) {
  const EnterCase& c = GetParam();
  if (c.page == 'M') ClickTab(0);
  SimpleComboBox* list = List(c.page);
  ClearAndType(list->lineEdit(), QString::fromUtf8(c.typed));
  QTest::keyClick(list->lineEdit(), Qt::Key_Return);

  EXPECT_EQ(list->text(), QString::fromUtf8(c.shown));
  EXPECT_EQ(list->itemIndex(), c.item);
  EXPECT_EQ(Caption(c.page)->text(), QString::fromUtf8(c.shown));
  EXPECT_EQ(list->lineEdit()->selectedText(), list->text()) << "the whole text is selected";
  EXPECT_EQ(window->State().CurrentRecordIndex, c.item);
  const Memo* pane = Pane(c.page == 'F' ? "MemoF" : "MemoM");
  EXPECT_EQ(pane->lineCount(), 5);
  EXPECT_NE(pane->lines(), kWelcome);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EnterWalkTest,
    testing::Values(EnterCase{"BeginningShowsTheNameBeforeIt", 'F', "ан", "Амалия", 30},
                    EnterCase{"SmallLettersAreCapitalised", 'F', "анна", "Анна", 38},
                    EnterCase{"YoSortsBeforeYe", 'F', "Алена", "Алёна", 20},
                    EnterCase{"APrefixSortsBeforeTheLongerName", 'F', "Алён", "Акулина", 17},
                    EnterCase{"TheTrailingBlankCounts", 'F', "Грация", "Горислава", 109},
                    EnterCase{"PastEveryName", 'F', "Яя", "Ярослава", 362},
                    EnterCase{"Empty", 'F', "", "Августа", 0},
                    EnterCase{"LatinFirst", 'F', "Anna", "Августа", 0},
                    EnterCase{"CapitalYoFirst", 'F', "Ёлка", "Августа", 0},
                    EnterCase{"MaleOutOfOrderPair", 'M', "Алп", "Аллар", 31},
                    EnterCase{"MaleEmpty", 'M', "", "Аарон", 0},
                    EnterCase{"MaleTrailingBlank", 'M', "Августин ", "Августин ", 4}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.what; });

TEST_F(MainFormTest, EnterShowsTheRecordLinesInPlace) {
  SimpleComboBox* list = List('F');
  ClearAndType(list->lineEdit(), "анна");
  QTest::keyClick(list->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(Caption('F')->text(), "Анна");
  const QStringList anna = Pane("MemoF")->lines();
  ASSERT_EQ(anna.size(), 5);
  EXPECT_EQ(anna[0].trimmed().isEmpty(), false);

  // Алёна uses one line: the other four hold a blank and the pane keeps five lines.
  ClearAndType(list->lineEdit(), "Алёна");
  EXPECT_EQ(list->text(), "Алёна");
  QTest::keyClick(list->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(list->text(), "Алёна");
  EXPECT_EQ(Caption('F')->text(), "Алёна");
  const QStringList alyona = Pane("MemoF")->lines();
  ASSERT_EQ(alyona.size(), 5);
  EXPECT_EQ(alyona.mid(1), QStringList({" ", " ", " ", " "}));
  EXPECT_EQ(Pane("MemoM")->lines(), kWelcome) << "the other page keeps its text";
}

TEST_F(MainFormTest, TypingCapitalisesAndKeepsTheCaret) {
  QLineEdit* edit = List('F')->lineEdit();
  ClearAndType(edit, "а");
  EXPECT_EQ(edit->text(), "А");
  TypeInto(edit, "н");
  EXPECT_EQ(edit->text(), "Ан");

  ClearAndType(edit, "аНнА");
  EXPECT_EQ(edit->text(), "Анна");
  EXPECT_EQ(edit->cursorPosition(), 4);
  EXPECT_FALSE(edit->hasSelectedText());

  // An edit in the middle keeps the caret where the key left it.
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Right);
  TypeInto(edit, "Ж");
  EXPECT_EQ(edit->text(), "Ажнна");
  EXPECT_EQ(edit->cursorPosition(), 2);

  // Latin letters and digits keep their case; the arrows and Home do not re-capitalise.
  ClearAndType(edit, "xYz");
  EXPECT_EQ(edit->text(), "xYz");
  edit->setText("иВАН");
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Home);
  EXPECT_EQ(edit->text(), "иВАН");
  QTest::keyClick(edit, Qt::Key_Shift);
  EXPECT_EQ(edit->text(), "Иван") << "Shift alone re-capitalises";
}

TEST_F(MainFormTest, ClickingAnItemShowsItsRecord) {
  SimpleComboBox* list = List('F');
  QListView* items = list->list();
  const QModelIndex item = items->model()->index(110, 0);
  items->scrollTo(item);
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(item).center());
  EXPECT_EQ(list->text(), "Грация ");
  EXPECT_EQ(Caption('F')->text(), "Грация ");
  EXPECT_EQ(window->State().CurrentRecordIndex, 110);
}

TEST_F(MainFormTest, ArrowsWalkThroughEveryRecord) {
  for (char page : {'F', 'M'}) {
    if (page == 'M') ClickTab(0);
    SimpleComboBox* list = List(page);
    QLineEdit* edit = list->lineEdit();
    edit->setFocus();
    for (int item = 0; item < list->count(); ++item) {
      QTest::keyClick(edit, Qt::Key_Down);
      ASSERT_EQ(list->itemIndex(), item);
      ASSERT_EQ(Caption(page)->text(), list->item(item));
      ASSERT_EQ(edit->text(), list->item(item));
    }
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(list->itemIndex(), list->count() - 1) << "the last item stays";
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(Caption(page)->text(), list->item(list->count() - 2));
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_LT(list->itemIndex(), list->count() - 2);
    EXPECT_EQ(Caption(page)->text(), list->item(list->itemIndex()));
  }
}

TEST_F(MainFormTest, LeavingANamePageCarriesItsName) {
  ClearAndType(List('F')->lineEdit(), "Лариса");  // typed, not chosen
  ClickTab(2);
  EXPECT_EQ(Edit("EditName1")->text(), "Лариса");
  EXPECT_EQ(Edit("EditName2")->text(), "Лариса");
  EXPECT_EQ(Caption('3')->text(), "?");
  EXPECT_EQ(Pane("MemoN")->lines(), QStringList{" "});
  EXPECT_TRUE(desktop.boxes.empty()) << "carried over, not computed";

  // Leaving the male page with an empty edit line empties both name edits.
  ClickTab(0);
  ClickTab(3);
  EXPECT_EQ(Edit("EditName1")->text(), "");
  EXPECT_EQ(Edit("EditName2")->text(), "");
}

TEST_F(MainFormTest, LeavingTheOtherPagesKeepsTheNames) {
  SimpleComboBox* list = List('F');
  list->lineEdit()->setFocus();
  QTest::keyClick(list->lineEdit(), Qt::Key_Down);
  QTest::keyClick(list->lineEdit(), Qt::Key_Down);
  ASSERT_EQ(window->State().CurrentRecordIndex, 1);
  ClickTab(2);
  ASSERT_EQ(window->State().CurrentRecordIndex, 0);
  ClearAndType(Edit("EditName1"), "Анна");
  QTest::keyClick(Edit("EditName1"), Qt::Key_Return);
  ASSERT_EQ(Caption('3')->text(), "5");

  ClickTab(3);  // leaving the number page
  EXPECT_EQ(Caption('3')->text(), "5");
  EXPECT_EQ(Edit("EditName2")->text(), "Авдотья");
  ClearAndType(Edit("EditName2"), "Мария");
  ClickTab(2);  // leaving the perception page
  EXPECT_EQ(Edit("EditName1")->text(), "Анна");
  EXPECT_EQ(Edit("EditName2")->text(), "Мария");
}

// Tab and Shift+Tab that bring the focus into the name edit release their key there: moving the
// focus is no typing, and the number and its reading stay.
TEST_F(MainFormTest, TabbingIntoTheNameNumberEditKeepsTheNumber) {
  ClickTab(2);
  QLineEdit* edit = Edit("EditName1");
  ClearAndType(edit, "Анна");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(Caption('3')->text(), "5");
  const QStringList reading = Pane("MemoN")->lines();

  QPushButton* button = Control<QPushButton>("Button1");
  for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    // Shift+Tab from the button before it, Tab from the button after wrapping round: either way
    // the key is pressed elsewhere and released in the edit.
    QWidget* from = modifiers == Qt::ShiftModifier ? static_cast<QWidget*>(button)
                                                   : edit->previousInFocusChain();
    from->setFocus();
    ASSERT_TRUE(from->hasFocus());
    const Qt::Key key = modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
    QTest::keyPress(from, key, modifiers);
    ASSERT_TRUE(edit->hasFocus()) << "the key moved the focus into the edit";
    QTest::keyRelease(edit, key, modifiers);
    EXPECT_EQ(Caption('3')->text(), "5");
    EXPECT_EQ(Pane("MemoN")->lines(), reading);
  }

  // Typing still clears them.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(Caption('3')->text(), "?");
}

// What the name-number page shows after a name is typed and Enter pressed.
struct NumberCase {
  const char* what;
  const char* typed;
  const char* box;  // StaticText3 afterwards
  int line;         // the pane line that holds the reading (0: the rejection)
  int font_height;  // of the pane
  int warnings;     // boxes shown
};

class NameNumberTest : public MainFormTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(NameNumberTest, ComputesOnEnter) {
  const NumberCase& c = GetParam();
  ClickTab(2);
  QLineEdit* edit = Edit("EditName1");
  ClearAndType(edit, QString::fromUtf8(c.typed));
  QTest::keyClick(edit, Qt::Key_Return);

  EXPECT_EQ(Caption('3')->text(), QString::fromUtf8(c.box));
  const QStringList lines = Pane("MemoN")->lines();
  ASSERT_EQ(lines.size(), 2);
  if (c.line == 0) {
    EXPECT_EQ(lines, QStringList({" ", "Имя введено с ошибками."}));
  } else {
    EXPECT_GT(lines[c.line - 1].size(), 100) << "the reading";
    EXPECT_EQ(lines[2 - c.line], " ");
  }
  EXPECT_EQ(Pane("MemoN")->font().pixelSize(), c.font_height);
  EXPECT_EQ(static_cast<int>(desktop.boxes.size()), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Names, NameNumberTest,
                         testing::Values(NumberCase{"Anna", "Анна", "5", 1, 13, 0},
                                         NumberCase{"Angelina", "Ангелина", "11", 2, 14, 0},
                                         NumberCase{"Zhanna", "Жанна", "22", 2, 14, 0},
                                         NumberCase{"Maria", "Мария", "2", 1, 14, 0},
                                         NumberCase{"Igor", "Игорь", "3", 1, 14, 0},
                                         NumberCase{"Iya", "Ия", "5", 1, 13, 0},
                                         NumberCase{"Yan", "Ян", "1", 1, 14, 0},
                                         NumberCase{"OneLetter", "Я", "?", 0, 14, 0},
                                         NumberCase{"Empty", "", "?", 0, 14, 0},
                                         NumberCase{"Digit", "Ан2а", "?", 0, 14, 1},
                                         NumberCase{"Hyphen", "Анна-Мария", "7", 1, 13, 1}),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                           return info.param.what;
                         });

TEST_F(MainFormTest, TheInitialNameAndTheButton) {
  ClickTab(2);  // brings the female list's empty text along
  ClearAndType(Edit("EditName1"), "Имя");
  QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
  EXPECT_EQ(Caption('3')->text(), "1");
  EXPECT_TRUE(Pane("MemoN")->line(1).startsWith("Традиционно считается мужским числом."));
  EXPECT_EQ(Pane("MemoN")->line(2), " ");
}

TEST_F(MainFormTest, WarningsComeOneByOneInOrder) {
  ClickTab(2);
  ClearAndType(Edit("EditName1"), "Анна-Мария");
  QTest::keyClick(Edit("EditName1"), Qt::Key_Return);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(
      desktop.boxes[0],
      (Box{Box::Warning, "- - Недопустимый символ\r\nЭто повлияет на правильность вычислений"}));

  desktop.boxes.clear();
  ClearAndType(Edit("EditName1"), "А.н2");
  QTest::keyClick(Edit("EditName1"), Qt::Key_Return);
  ASSERT_EQ(desktop.boxes.size(), 2u);
  EXPECT_TRUE(desktop.boxes[0].text.startsWith(". - Недопустимый символ"));
  EXPECT_EQ(desktop.boxes[1].kind, Box::Warning) << "then the check's own warning";
  EXPECT_EQ(Pane("MemoN")->line(2), "Имя введено с ошибками.");
}

TEST_F(MainFormTest, ARejectedNameKeepsTheBoxCaption) {
  ClickTab(2);
  QLineEdit* edit = Edit("EditName1");
  ClearAndType(edit, "Анна");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(Caption('3')->text(), "5");
  // The box is only "?" again after a key that edits; Enter on the rejected name keeps it.
  edit->setText("Я");
  QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
  EXPECT_EQ(Caption('3')->text(), "5");
  EXPECT_EQ(Pane("MemoN")->line(2), "Имя введено с ошибками.");
}

TEST_F(MainFormTest, KeysThatEditResetTheNumberOthersDoNot) {
  ClickTab(2);
  QLineEdit* edit = Edit("EditName1");
  ClearAndType(edit, "Анна");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(Caption('3')->text(), "5");
  for (Qt::Key key :
       {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_CapsLock, Qt::Key_Left, Qt::Key_Right,
        Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
    QTest::keyClick(edit, key);
    ASSERT_EQ(Caption('3')->text(), "5") << key;
  }
  EXPECT_GT(Pane("MemoN")->line(1).size(), 100);

  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(Caption('3')->text(), "?");
  EXPECT_EQ(Pane("MemoN")->lines(), QStringList{" "});
  EXPECT_EQ(edit->text(), "Анн");

  ClearAndType(edit, "иВАН");
  EXPECT_EQ(edit->text(), "Иван");
  EXPECT_EQ(edit->cursorPosition(), 4);
}

// The Enter that closes a warning box is released in the name edit; that is no new request.
TEST_F(MainFormTest, AReleasedEnterWithoutItsPressDoesNotComputeAgain) {
  ClickTab(2);
  QLineEdit* edit = Edit("EditName1");
  ClearAndType(edit, "Анна-Мария");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  QTest::keyRelease(edit, Qt::Key_Return);
  EXPECT_EQ(desktop.boxes.size(), 1u);
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_EQ(desktop.boxes.size(), 2u) << "a whole key press still computes";
}

TEST_F(MainFormTest, NumberingANameLeavesThePerceptionStress) {
  ClickTab(2);
  ClearAndType(Edit("EditName1"), "Глеб");
  QTest::keyClick(Edit("EditName1"), Qt::Key_Return);
  ASSERT_EQ(Caption('3')->text(), "7");
  EXPECT_EQ(window->State().StressPosition, 0);
}

// A name holds 15 letters at most: a 16th letter typed into any name edit is not taken, nor is a
// longer name pasted with the context menu's Paste (no key that the edit's handlers hear); a key
// typed over a selection still replaces it.
TEST_F(MainFormTest, ANameEditTakesFifteenLettersAndNoMore) {
  const QString sixteen = "Абвгдежзийклмноп";
  const struct {
    int page;
    std::function<QLineEdit*()> edit;
  } edits[] = {{0, [this] { return List('M')->lineEdit(); }},
               {1, [this] { return List('F')->lineEdit(); }},
               {2, [this] { return Edit("EditName1"); }},
               {3, [this] { return Edit("EditName2"); }}};
  for (const auto& c : edits) {
    ClickTab(c.page);
    QLineEdit* edit = c.edit();
    SCOPED_TRACE(edit->accessibleName().toStdString());
    ClearAndType(edit, sixteen);
    EXPECT_EQ(edit->text(), sixteen.left(15));
    edit->selectAll();
    TypeInto(edit, "Я");
    EXPECT_EQ(edit->text(), "Я");
    edit->clear();
    QApplication::clipboard()->setText(sixteen);
    edit->paste();
    EXPECT_EQ(edit->text(), sixteen.left(15)) << "pasted";
  }
}

// Text that cp1251 cannot hold becomes one '?' a character, and the 15-character limit counts
// the characters the program holds.
TEST_F(MainFormTest, EditsHoldWhatTheProgramHolds) {
  ClickTab(2);
  for (QLineEdit* edit : {Edit("EditName1"), List('F')->lineEdit(), Edit("EditName2")}) {
    edit->setFocus();
    edit->clear();
    QApplication::clipboard()->setText(QString::fromUtf8("Ан😀на ŁĘ"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "Ан?на ??") << edit->objectName().toStdString();
    QApplication::clipboard()->setText(QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"));
    edit->clear();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString(15, '?'));
  }
  Edit("EditName1")->setText(QString::fromUtf8("Ан😀на"));
  QTest::keyClick(Edit("EditName1"), Qt::Key_Return);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_TRUE(desktop.boxes[0].text.startsWith("? - Недопустимый символ"));
}

// Each tab's caption is drawn in the middle of its tab, the chosen one's and the others' alike:
// its ink (the pixels the caption changes) is centred in the tab within a pixel or two.
TEST_F(MainFormTest, TheTabsCaptionsStandInTheMiddleOfTheirTabs) {
  QTabBar* bar = Pages()->tabBar();
  for (const int chosen : {1, 3}) {
    ClickTab(chosen);
    const QImage with_captions = bar->grab().toImage();
    QStringList captions;
    for (int i = 0; i < bar->count(); ++i) {
      captions << bar->tabText(i);
      bar->setTabText(i, QString());
    }
    const QImage without = bar->grab().toImage();
    for (int i = 0; i < bar->count(); ++i) bar->setTabText(i, captions[i]);
    ASSERT_EQ(with_captions.size(), without.size());
    for (int i = 0; i < bar->count(); ++i) {
      SCOPED_TRACE(captions[i].toStdString() + (i == chosen ? ", chosen" : ""));
      const QRect tab = bar->tabRect(i);
      QRect ink;
      for (int y = tab.top(); y <= tab.bottom(); ++y) {
        for (int x = tab.left(); x <= tab.right(); ++x) {
          if (with_captions.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
        }
      }
      ASSERT_FALSE(ink.isEmpty());
      const QPointF off = QRectF(ink).center() - QRectF(tab).center();
      EXPECT_LE(std::abs(off.x()), 1.5) << "across: " << off.x();
      EXPECT_LE(std::abs(off.y()), 2.5) << "down: " << off.y();
    }
  }
}

TEST_F(MainFormTest, ControlsHaveRussianAccessibleNames) {
  EXPECT_EQ(List('F')->accessibleName(), "Женские имена");
  EXPECT_EQ(List('M')->accessibleName(), "Мужские имена");
  EXPECT_EQ(List('F')->lineEdit()->accessibleName(), "Имя, Женские имена") << "says its page";
  EXPECT_EQ(List('M')->lineEdit()->accessibleName(), "Имя, Мужские имена");
  EXPECT_EQ(Edit("EditName2")->accessibleName(), "Имя, Восприятие");
  EXPECT_EQ(List('F')->list()->accessibleName(), "Список имён");
  EXPECT_EQ(Pane("MemoF")->accessibleName(), "Значение имени");
  EXPECT_EQ(Pane("MemoN")->accessibleName(), "Толкование числа");
  EXPECT_EQ(Edit("EditName1")->accessibleName(), "Имя, Число имени");
  EXPECT_EQ(Control<QPushButton>("Button1")->accessibleName(), "Вычислить число имени");
  EXPECT_EQ(Control<QPushButton>("Button2")->accessibleName(), "Вычислить оценку");
  EXPECT_EQ(Caption('3')->accessibleName(), "Число имени: ?");
  ClickTab(2);
  ClearAndType(Edit("EditName1"), "Анна");
  QTest::keyClick(Edit("EditName1"), Qt::Key_Return);
  EXPECT_EQ(Caption('3')->accessibleName(), "Число имени: 5");
}

TEST_F(MainFormTest, EveryControlAUserOperatesTakesTheKeyboardFocus) {
  const QList<QWidget*> controls = {List('F')->lineEdit(),
                                    Edit("EditName1"),
                                    Control<QPushButton>("Button1"),
                                    Edit("EditName2"),
                                    Control<QComboBox>("ComboBoxScale"),
                                    Control<QPushButton>("Button2")};
  for (QWidget* control : controls) {
    EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
  }
  // Ctrl+Tab moves from page to page.
  List('F')->lineEdit()->setFocus();
  QTest::keyClick(List('F')->lineEdit(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Pages()->currentIndex(), 2);
}

// Enter, keypad Enter and Space press the focused button of every page.
TEST_F(MainFormTest, EnterAndSpacePressEveryButton) {
  auto* number = Control<QPushButton>("Button1");
  auto* score = Control<QPushButton>("Button2");
  auto* search = Control<QPushButton>("ButtonSearchF");
  for (const auto& [what, press] : kit::testing::kButtonKeys) {
    ClickTab(2);
    ClearAndType(Edit("EditName1"), "Анна");
    ASSERT_EQ(Caption('3')->text(), "?") << what;
    number->setFocus();
    press(number);
    EXPECT_EQ(Caption('3')->text(), "5") << what;

    ClickTab(3);
    ClearAndType(Edit("EditName2"), "Глеб");  // one vowel: no stress to ask
    ASSERT_FALSE(Control<Panel>("ScaleMark")->isVisible()) << what;
    score->setFocus();
    press(score);
    EXPECT_TRUE(Control<Panel>("ScaleMark")->isVisible()) << what;

    ClickTab(1);
    search->setFocus();
    press(search);
    const auto windows = QApplication::topLevelWidgets();
    const auto opened = std::find_if(windows.begin(), windows.end(), [this](QWidget* other) {
      return other != window.get() && other->isVisible();
    });
    ASSERT_NE(opened, windows.end()) << what << ": the search window";
    (*opened)->close();
  }
}

// The perception page, with the stress dialog answered as a user answers it.
class PerceptionTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    ClickTab(3);
  }

  // Picks a scale in the closed list with the arrow keys, as a keyboard user does.
  void PickScale(int index) {
    auto* scale = Control<QComboBox>("ComboBoxScale");
    scale->setFocus();
    if (scale->currentIndex() < 0) QTest::keyClick(scale, Qt::Key_Down);
    while (scale->currentIndex() < index) QTest::keyClick(scale, Qt::Key_Down);
    while (scale->currentIndex() > index) QTest::keyClick(scale, Qt::Key_Up);
  }

  // Presses "?". If the stress dialog opens, clicks the letter at `stress` and confirms it, or
  // presses Escape when stress is 0. Returns the letters the dialog offered ("" when it did not
  // open).
  QString Score(int stress) {
    QString offered;
    QTimer::singleShot(0, window.get(), [&] {
      auto* dialog = qobject_cast<TAccentDlg*>(QApplication::activeModalWidget());
      if (!dialog) return;
      for (int i = 1;
           auto* button = dialog->findChild<QPushButton*>(QStringLiteral("LetterButton%1").arg(i));
           ++i) {
        offered += button->text();
      }
      if (stress == 0) {
        QTest::keyClick(dialog, Qt::Key_Escape);
      } else {
        desktop.answers.push_back(true);
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(QStringLiteral("LetterButton%1").arg(stress)),
            Qt::LeftButton);
      }
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the stress dialog stayed open";
        dialog->reject();
      }
    });
    QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
    QApplication::processEvents();  // runs the timer above when no dialog opened
    return offered;
  }

  Panel* Mark() { return Control<Panel>("ScaleMark"); }
  QLabel* Bar() { return Control<QLabel>("ImageScale"); }
  QString Pole(const char* name) { return Control<QLabel>(name)->text(); }
};

struct ScoreCase {
  const char* what;
  const char* name;
  int scale;
  int stress;  // the letter clicked in the dialog; 0 when the dialog must not open
  int mark_left;
  const char* mark_hint;
  const char* verdict;
};

// The mark over the bar at the ends of the scale and in between: 440 pixels from 1 to 5.
TEST(MarkLeftTest, PlacesTheMarkAlongTheBar) {
  const struct {
    int score;
    int left;
  } cases[] = {{1000, 6}, {1005, 6}, {1010, 7}, {2050, 121}, {4999, 445}, {5000, 446}};
  for (const auto& c : cases) EXPECT_EQ(PerceptionPage::MarkLeft(c.score), c.left) << c.score;
}

class ScoreTest : public PerceptionTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreTest, ShowsTheMarkAndTheHints) {
  const ScoreCase& c = GetParam();
  PickScale(c.scale);
  ClearAndType(Edit("EditName2"), QString::fromUtf8(c.name));
  const QString offered = Score(c.stress);
  EXPECT_EQ(offered.isEmpty(), c.stress == 0) << "whether the dialog asked";
  EXPECT_TRUE(Mark()->isVisible());
  EXPECT_EQ(Mark()->x(), c.mark_left);
  EXPECT_EQ(Mark()->toolTip(), QString::fromUtf8(c.mark_hint));
  EXPECT_EQ(Mark()->accessibleName(),
            QString::fromUtf8(c.mark_hint) + ". " + QString::fromUtf8(c.verdict))
      << "the mark reached by Tab says its verdict";
  EXPECT_EQ(Bar()->toolTip(), QString::fromUtf8(c.verdict));
  EXPECT_EQ(Bar()->accessibleDescription(), QString::fromUtf8(c.verdict));
  EXPECT_TRUE(desktop.boxes.size() == (c.stress ? 1u : 0u)) << "only the confirmation";
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScoreTest,
    testing::Values(
        ScoreCase{"Anna", "Анна", 0, 1, 81, "Оценка: 1.684", "Преобладание признака \"Хороший \""},
        ScoreCase{"Maria", "Мария", 0, 4, 127, "Оценка: 2.106",
                  "Преобладание признака \"Хороший \""},
        ScoreCase{"PyotrYoFixesTheStress", "Пётр", 0, 0, 215, "Оценка: 2.903",
                  "Оценка нейтральная"},
        ScoreCase{"GlebOneVowel", "Глеб", 0, 0, 201, "Оценка: 2.774", "Оценка нейтральная"},
        ScoreCase{"CapitalYoFixesTheStress", "Ёла", 0, 0, 145, "Оценка: 2.269",
                  "Преобладание признака \"Хороший \""},
        ScoreCase{"IvanJustBelowNeutral", "Иван", 5, 3, 184, "Оценка: 2.626",
                  "Преобладание признака \"Активный \""}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return info.param.what; });

TEST_F(PerceptionTest, NoScaleChosenTakesTheFirstAndItsPolesFirst) {
  EXPECT_EQ(Pole("LabelL"), ">");
  ClearAndType(Edit("EditName2"), "Глеб");
  EXPECT_EQ(Score(0), "");
  EXPECT_EQ(Control<QComboBox>("ComboBoxScale")->currentIndex(), 0);
  EXPECT_EQ(Pole("LabelL"), "Хороший ");
  EXPECT_EQ(Pole("LabelR"), " Плохой");
  EXPECT_TRUE(Mark()->isVisible());
  // The words are shown whole: the left one from the left end of the bar, the right one up to
  // its right end.
  for (const char* name : {"LabelL", "LabelR"}) {
    auto* pole = Control<QLabel>(name);
    EXPECT_GE(pole->width(), pole->fontMetrics().horizontalAdvance(pole->text())) << name;
  }
  EXPECT_EQ(Control<QLabel>("LabelL")->x(), 8);
  EXPECT_EQ(Control<QLabel>("LabelR")->geometry().right(), 443 + 8 - 1);
}

TEST_F(PerceptionTest, OnlyTheFirstWordIsScored) {
  ClearAndType(Edit("EditName2"), "Анна Мария");
  EXPECT_EQ(Score(1), "анна");
  EXPECT_EQ(Edit("EditName2")->text(), "Анна");
  EXPECT_EQ(Mark()->toolTip(), "Оценка: 1.684");
}

TEST_F(PerceptionTest, ANewScaleMovesTheMarkWithoutAskingAgain) {
  ClearAndType(Edit("EditName2"), "Анна");
  ASSERT_EQ(Score(1), "анна");
  const int first = Mark()->x();
  bool asked = false;
  QTimer::singleShot(0, window.get(), [&] { asked = QApplication::activeModalWidget(); });
  PickScale(5);
  QApplication::processEvents();
  EXPECT_FALSE(asked);
  EXPECT_TRUE(Mark()->isVisible());
  EXPECT_NE(Mark()->x(), first);
  EXPECT_EQ(Pole("LabelL"), "Активный ");
  EXPECT_EQ(window->State().StressPosition, 1);
}

TEST_F(PerceptionTest, BeforeAnyStressAScaleOnlyChangesThePoles) {
  PickScale(2);
  EXPECT_EQ(Pole("LabelL"), "Нежный ");
  EXPECT_EQ(Pole("LabelR"), " Грубый");
  EXPECT_FALSE(Mark()->isVisible());
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(PerceptionTest, AnyEditHidesTheScoreAndTheNextScoreAsksAgain) {
  ClearAndType(Edit("EditName2"), "Анна");
  ASSERT_EQ(Score(1), "анна");
  ASSERT_TRUE(Mark()->isVisible());
  QTest::keyClick(Edit("EditName2"), Qt::Key_Backspace);
  EXPECT_FALSE(Mark()->isVisible());
  EXPECT_TRUE(Bar()->toolTip().isEmpty());
  EXPECT_EQ(window->State().StressPosition, 0);
  TypeInto(Edit("EditName2"), "а");
  EXPECT_EQ(Score(1), "анна") << "asked again";
  EXPECT_TRUE(Mark()->isVisible());
}

// For a name of the dictionary the stress dialog proposes the dictionary's stress: the focus is
// on the и of Мария, so that Enter (and Yes) confirms it. A name it does not know gets the focus
// on its first letter.
TEST_F(PerceptionTest, TheStressDialogProposesTheDictionarysStress) {
  const struct {
    const char* name;
    const char* focused;
    const char* question;
  } cases[] = {{"Мария", "LetterButton4", "марИя - ударение на И.\r\nПравильно?"},
               {"Аэнира", "LetterButton1", "Аэнира - ударение на А.\r\nПравильно?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.boxes.clear();
    ClearAndType(Edit("EditName2"), QString::fromUtf8(c.name));
    QString focused;
    ConfirmNextStressDialogWithEnter(focused);
    QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_EQ(focused, c.focused);
    EXPECT_EQ(desktop.boxes, (std::vector<Box>{{Box::Confirm, QString::fromUtf8(c.question)}}));
    EXPECT_TRUE(Mark()->isVisible());
  }
  EXPECT_EQ(window->State().StressPosition, 1);
}

TEST_F(PerceptionTest, ACancelledDialogScoresNothing) {
  ClearAndType(Edit("EditName2"), "Мария");
  EXPECT_EQ(Score(0), "мария");
  EXPECT_FALSE(Mark()->isVisible());
  EXPECT_EQ(window->State().StressPosition, 0);
  EXPECT_EQ(Score(4), "мария") << "the next score asks again";
  EXPECT_EQ(Mark()->toolTip(), "Оценка: 2.106");
}

TEST_F(PerceptionTest, ARejectedNameIsNotScored) {
  ClearAndType(Edit("EditName2"), "Ан2а");
  EXPECT_EQ(Score(0), "");
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].kind, Box::Warning);
  EXPECT_FALSE(Mark()->isVisible());

  desktop.boxes.clear();
  ClearAndType(Edit("EditName2"), " Анна");  // a leading blank leaves no first word
  EXPECT_EQ(Score(0), "");
  EXPECT_EQ(Edit("EditName2")->text(), "");
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_FALSE(Mark()->isVisible());
}

TEST_F(PerceptionTest, TypingCapitalisesAndKeepsTheCaret) {
  QLineEdit* edit = Edit("EditName2");
  ClearAndType(edit, "аННА");
  EXPECT_EQ(edit->text(), "Анна");
  EXPECT_EQ(edit->cursorPosition(), 4);
  ClearAndType(edit, "а");
  EXPECT_EQ(edit->text(), "А");
}

// A name numbered on the number page must not lend its stress to the perception page.
TEST_F(PerceptionTest, ANumberedNameDoesNotSetTheStressOfAnother) {
  ClearAndType(Edit("EditName2"), "Анна");
  ClickTab(2);
  ClearAndType(Edit("EditName1"), "Глеб");
  QTest::keyClick(Edit("EditName1"), Qt::Key_Return);
  ASSERT_EQ(Caption('3')->text(), "7");
  ClickTab(3);
  EXPECT_EQ(Score(1), "анна") << "the stress of Анна is asked for";
  EXPECT_EQ(Mark()->toolTip(), "Оценка: 1.684");
}

// Typing replaces a selection in every name edit: the selection survives the release of the keys
// that made it (Shift, Ctrl, Alt, Home) and the re-capitalising after each key, and the letters
// typed then take its place. The keys are pressed and released one by one, as a user does.
struct SelectionCase {
  const char* what;
  char
      page;  // the name list, 'F' or 'M'; '3' for the name-number edit; 'P' for the perception edit
  const char* typed;
  const char* select;  // "home": Shift+Home from the end; "enter": Enter (lists) or a double click
  Qt::Key released;    // a further key released over the selection, or Qt::Key_unknown
  const char* retyped;
  const char* expected;
};

class SelectionTest : public MainFormTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, TypingReplacesTheSelection) {
  const SelectionCase& c = GetParam();
  ClickTab(c.page == 'M' ? 0 : c.page == 'F' ? 1 : c.page == '3' ? 2 : 3);
  QLineEdit* edit = c.page == 'P'   ? Edit("EditName2")
                    : c.page == '3' ? Edit("EditName1")
                                    : List(c.page)->lineEdit();
  ClearAndType(edit, QString::fromUtf8(c.typed));
  const QString shown = edit->text();
  if (std::string_view(c.select) == "home") {
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyPress(edit, Qt::Key_Shift);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyRelease(edit, Qt::Key_Shift);
  } else if (c.page == 'P') {
    QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->rect().center());  // selects the word
  } else {
    QTest::keyClick(edit, Qt::Key_Return);  // selects the whole name
  }
  ASSERT_EQ(edit->selectedText(), shown);
  if (c.released != Qt::Key_unknown) QTest::keyClick(edit, c.released);
  EXPECT_EQ(edit->selectedText(), shown) << "the selection outlasts the key's release";
  TypeInto(edit, QString::fromUtf8(c.retyped));
  EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
  EXPECT_EQ(edit->cursorPosition(), edit->text().size());
  EXPECT_FALSE(edit->hasSelectedText());
}

INSTANTIATE_TEST_SUITE_P(Keys, SelectionTest,
                         testing::Values(SelectionCase{"ShiftHomeInTheFemaleList", 'F', "мария",
                                                       "home", Qt::Key_unknown, "анна", "Анна"},
                                         SelectionCase{"ShiftHomeInTheMaleList", 'M', "иван",
                                                       "home", Qt::Key_unknown, "пётр", "Пётр"},
                                         SelectionCase{"ShiftHomeInTheNumberEdit", '3', "мария",
                                                       "home", Qt::Key_unknown, "анна", "Анна"},
                                         SelectionCase{"ShiftHomeInThePerceptionEdit", 'P', "мария",
                                                       "home", Qt::Key_unknown, "анна", "Анна"},
                                         SelectionCase{"ShiftAfterEnterInTheFemaleList", 'F',
                                                       "анна", "enter", Qt::Key_Shift, "б", "Б"},
                                         SelectionCase{"CtrlAfterEnterInTheMaleList", 'M', "иван",
                                                       "enter", Qt::Key_Control, "б", "Б"},
                                         SelectionCase{"AltAfterEnterInTheFemaleList", 'F', "анна",
                                                       "enter", Qt::Key_Alt, "б", "Б"},
                                         SelectionCase{"ShiftInThePerceptionEdit", 'P', "анна",
                                                       "click", Qt::Key_Shift, "б", "Б"}),
                         [](const testing::TestParamInfo<SelectionCase>& info) {
                           return info.param.what;
                         });

// Keypad Enter is Enter: the walk, the record and the whole text selected.
TEST_F(MainFormTest, KeypadEnterInANameList) {
  ClickTab(0);
  QLineEdit* edit = List('M')->lineEdit();
  ClearAndType(edit, "иван");
  QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(edit->text(), "Иван");
  EXPECT_EQ(Caption('M')->text(), "Иван");
  EXPECT_EQ(edit->selectedText(), "Иван");
  EXPECT_EQ(List('M')->item(List('M')->itemIndex()), "Иван");
}

// The keys that move through a name list, from the first item, and from the last.
TEST_F(MainFormTest, PageKeysMoveThroughANameList) {
  SimpleComboBox* list = List('F');
  QLineEdit* edit = list->lineEdit();
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Down);
  ASSERT_EQ(list->itemIndex(), 0);
  const int page = list->list()->viewport()->height() / 22 - 1;
  ASSERT_GT(page, 1);
  const struct {
    Qt::Key key;
    int expected;
  } steps[] = {{Qt::Key_PageDown, page},     {Qt::Key_PageDown, 2 * page},
               {Qt::Key_Down, 2 * page + 1}, {Qt::Key_PageUp, page + 1},
               {Qt::Key_Up, page},           {Qt::Key_PageUp, 0},
               {Qt::Key_PageUp, 0},          {Qt::Key_Up, 0}};
  for (const auto& step : steps) {
    QTest::keyClick(edit, step.key);
    ASSERT_EQ(list->itemIndex(), step.expected) << QKeySequence(step.key).toString().toStdString();
    EXPECT_EQ(Caption('F')->text(), list->item(step.expected));
    EXPECT_EQ(edit->text(), list->item(step.expected));
  }
  for (int i = 0; i < 400 / page + 1; ++i) QTest::keyClick(edit, Qt::Key_PageDown);
  EXPECT_EQ(list->itemIndex(), 362) << "Page Down stops at the last name";
}

// A paste without a key (the context menu's Paste, a drop) is held as typing is: cp1251, at most
// 15 characters, the caret after what was pasted.
TEST_F(MainFormTest, APasteWithoutAKeyIsHeldAsTyped) {
  ClickTab(3);
  for (QLineEdit* edit : {Edit("EditName1"), Edit("EditName2")}) {
    edit->setText("Анна");
    edit->setCursorPosition(2);
    QApplication::clipboard()->setText(QString::fromUtf8("😀"));
    edit->paste();  // what the context menu's Paste does
    EXPECT_EQ(edit->text(), "Ан?на") << edit->objectName().toStdString();
    EXPECT_EQ(edit->cursorPosition(), 3) << edit->objectName().toStdString();

    edit->clear();
    QApplication::clipboard()->setText("Александрааааааааа");
    edit->paste();
    EXPECT_EQ(edit->text(), "Александраааааа") << edit->objectName().toStdString();

    edit->clear();
    QMimeData dropped;
    dropped.setText(QString::fromUtf8("Констанция-ŁĘ-Мария"));
    const QPoint at = edit->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    EXPECT_EQ(edit->text(),
              "Констанция-?"
              "?-М")
        << edit->objectName().toStdString();
  }
}

// On the number page the old reading is gone before a warning box about the new name shows.
TEST_F(MainFormTest, TheReadingIsBlankWhileAWarningShows) {
  ClickTab(2);
  QLineEdit* edit = Edit("EditName1");
  ClearAndType(edit, "Анна");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_NE(Pane("MemoN")->line(1), " ");
  QStringList shown_behind_the_box;
  desktop.on_box = [&](const Box&) { shown_behind_the_box = Pane("MemoN")->lines(); };
  edit->setText("Анна1");  // pasted with the mouse: no key resets the reading
  QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(shown_behind_the_box, QStringList({" ", " "}));
}

// Ctrl+Tab and Ctrl+Shift+Tab change the page from every control a user can reach, and the
// keyboard is then in the new page's name edit.
TEST_F(MainFormTest, CtrlTabChangesThePageFromEveryControl) {
  const char* const starts[] = {"edit", "edit", "EditName1", "EditName2"};
  for (int page = 0; page < 4; ++page) {
    Pages()->setCurrentIndex(page);
    QList<QWidget*> controls;
    for (QWidget* widget : Pages()->widget(page)->findChildren<QWidget*>()) {
      if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus)) controls.append(widget);
    }
    ASSERT_GE(controls.size(), 2) << page;
    for (QWidget* control : controls) {
      const std::string where =
          control->objectName().toStdString() + " on page " + std::to_string(page);
      Pages()->setCurrentIndex(page);
      control->setFocus();
      QTest::keyClick(control, Qt::Key_Tab, Qt::ControlModifier);
      const int next = (page + 1) % 4;
      ASSERT_EQ(Pages()->currentIndex(), next) << where;
      EXPECT_EQ(window->focusWidget()->objectName(), starts[next]) << where;
      EXPECT_TRUE(window->focusWidget()->isVisible()) << where;

      Pages()->setCurrentIndex(page);
      control->setFocus();
      QTest::keyClick(control, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
      const int previous = (page + 3) % 4;
      ASSERT_EQ(Pages()->currentIndex(), previous) << where;
      EXPECT_EQ(window->focusWidget()->objectName(), starts[previous]) << where;
    }
  }
  ClickTab(2);
  EXPECT_EQ(window->focusWidget(), Edit("EditName1")) << "a click on a tab too";
}

// A page change announces the page; where it has carried a name into the edit the keyboard goes
// to, the announcement names the edit too (Orca takes the focus of such an edit silently).
TEST_F(MainFormTest, APageChangeAnnouncesThePageAndAnEditANameWasCarriedInto) {
  QLineEdit* edit = List('F')->lineEdit();
  ClearAndType(edit, "мария");
  QTest::keyClick(edit, Qt::Key_Return);
  struct Step {
    Qt::KeyboardModifiers keys;  // Ctrl+Tab, or Ctrl+Shift+Tab
    QString page;
    QString announcement;
  };
  const Qt::KeyboardModifiers back = Qt::ControlModifier | Qt::ShiftModifier;
  const Step steps[] = {
      {Qt::ControlModifier, "Число имени", "Вкладка «Число имени». Имя, Число имени"},
      {Qt::ControlModifier, "Восприятие", "Вкладка «Восприятие»"},
      {back, "Число имени", "Вкладка «Число имени»"},
      {back, "Женские имена", "Вкладка «Женские имена»"},
      // The edit holds the name already.
      {Qt::ControlModifier, "Число имени", "Вкладка «Число имени»"}};
  for (const Step& step : steps) {
    QTest::keyClick(window->focusWidget(), step.keys == back ? Qt::Key_Backtab : Qt::Key_Tab,
                    step.keys);
    ASSERT_EQ(Pages()->tabText(Pages()->currentIndex()), step.page);
    EXPECT_EQ(kit::LastAnnouncement(window.get()), step.announcement) << step.page.toStdString();
  }
}

// A meaning is selected and copied with the keyboard alone, and leaves the pane marked.
TEST_F(MainFormTest, AMeaningIsCopiedWithTheKeyboard) {
  QLineEdit* edit = List('F')->lineEdit();
  ClearAndType(edit, "анна");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Tab);
  ASSERT_EQ(window->focusWidget(), Pane("MemoF"));
  QTest::keyClick(Pane("MemoF"), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Pane("MemoF")->selectedText(), Pane("MemoF")->lines().join('\n'));
  desktop.draw = 1;
  QTest::keyClick(Pane("MemoF"), Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(desktop.clipboard.size(), 1u);
  EXPECT_TRUE(desktop.clipboard[0].contains("< (c) Onomel >")) << "marked";
}

// Where the end of a line of a pane is drawn, in the pane's viewport.
QRect LineEnd(const Memo* pane, const QTextBlock& block) {
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock);
  return pane->cursorRect(cursor);
}

// Every reading of a name number can be read whole: it fits the pane or the pane scrolls to it.
TEST_F(MainFormTest, EveryReadingCanBeReadWhole) {
  // A dictionary name for each number, 1 to 9, 11 and 22.
  std::map<int, std::string> names;
  for (const onomel::NamedTable& table : onomel::BothTables()) {
    for (int record = 1; record <= table.table.Size(); ++record) {
      const std::string name(table.table.Record(record)->Name.view());
      const auto number = onomel::ComputeNameNumber(name).caption;
      if (number) names.emplace(std::stoi(*number), name);
    }
  }
  ASSERT_EQ(names.size(), 11u);
  ClickTab(2);
  Memo* pane = Pane("MemoN");
  for (const auto& [number, name] : names) {
    ClearAndType(Edit("EditName1"), FromCp1251(name));
    QTest::keyClick(Edit("EditName1"), Qt::Key_Return);
    ASSERT_EQ(Caption('3')->text(), QString::number(number));
    // The last line that holds text ends inside the pane, or the pane shows a scroll bar that
    // brings it there.
    QTextBlock block = pane->document()->lastBlock();
    while (block.isValid() && block.text().trimmed().isEmpty()) block = block.previous();
    ASSERT_TRUE(block.isValid()) << number;
    if (LineEnd(pane, block).bottom() > pane->viewport()->height()) {
      QScrollBar* bar = pane->verticalScrollBar();
      QApplication::processEvents();  // the pane lays out its scroll bars
      ASSERT_TRUE(bar->isVisible()) << "the reading of " << number << " is cut off";
      QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
      EXPECT_LE(LineEnd(pane, block).bottom(), pane->viewport()->height()) << number;
    }
  }
}

// The five lines of every record are shown whole in its page's pane.
TEST_F(MainFormTest, EveryRecordFitsItsPane) {
  for (char page : {'F', 'M'}) {
    if (page == 'M') ClickTab(0);
    SimpleComboBox* list = List(page);
    Memo* pane = Pane(page == 'F' ? "MemoF" : "MemoM");
    QLineEdit* edit = list->lineEdit();
    edit->setFocus();
    for (int item = 0; item < list->count(); ++item) {
      QTest::keyClick(edit, Qt::Key_Down);
      for (int n = 1; n <= 5; ++n) {
        const QRect end = LineEnd(pane, pane->document()->findBlockByNumber(n - 1));
        ASSERT_LE(end.bottom(), pane->viewport()->height()) << list->item(item).toStdString();
        EXPECT_LE(end.right(), pane->viewport()->width())
            << list->item(item).toStdString() << ": " << pane->line(n).toStdString();
      }
    }
  }
}

// What a screen reader meets: the main window as a frame named by its caption, a meaning pane
// named with the name it shows, and a list that says which name is selected.
TEST_F(MainFormTest, ScreenReadersMeetTheWindowThePaneAndTheList) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Onomel 3.0");
  QAccessibleInterface* mark = QAccessible::queryAccessibleInterface(Control<Panel>("ScaleMark"));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->role(), QAccessible::StaticText) << "the score is read as a text";

  QLineEdit* edit = List('F')->lineEdit();
  ClearAndType(edit, "мария");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(Pane("MemoF")->accessibleName(), "Значение имени: Мария");
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List('F')->list());
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->tableInterface(), nullptr);
  EXPECT_EQ(list->tableInterface()->selectedRows(), QList<int>{List('F')->itemIndex()});
}

// A screen reader hears a score where the user is: "?" announces the scale, the score and the
// verdict while the keyboard stays on "?", and so does each scale the user goes to in the list.
// Any change hides the score again.
TEST_F(PerceptionTest, TheScoreIsHeardWhereTheUserIs) {
  ClearAndType(Edit("EditName2"), "Анна");
  auto* scale = Control<QComboBox>("ComboBoxScale");
  QWidget* const before = window->focusWidget();
  ASSERT_EQ(Score(1), "анна");
  EXPECT_EQ(window->focusWidget(), before) << "the keyboard stays where it was";
  EXPECT_FALSE(Bar()->toolTip().isEmpty());
  EXPECT_EQ(Mark()->toolTip(), "Оценка: 1.684");
  EXPECT_EQ(Mark()->accessibleName(), "Оценка: 1.684. " + Bar()->toolTip())
      << "the mark reached by Tab says its verdict";
  EXPECT_EQ(kit::LastAnnouncement(window.get()),
            scale->currentText() + ": Оценка: 1.684. " + Bar()->toolTip());

  PickScale(5);
  EXPECT_EQ(window->focusWidget(), scale) << "picking scales keeps the keyboard in the list";
  EXPECT_TRUE(Mark()->isVisible());
  EXPECT_TRUE(Bar()->toolTip().contains("Активный")) << "the verdict of the new scale";
  EXPECT_EQ(kit::LastAnnouncement(window.get()),
            scale->currentText() + ": " + Mark()->accessibleName());

  QTest::keyClick(Edit("EditName2"), Qt::Key_Backspace);
  EXPECT_FALSE(Mark()->isVisible());
  EXPECT_TRUE(Bar()->toolTip().isEmpty());
  EXPECT_TRUE(Bar()->accessibleDescription().isEmpty());
}

// A name carried over from a name page is a new name: the score goes and the stress is forgotten.
TEST_F(PerceptionTest, ANameCarriedFromANamePageForgetsTheScore) {
  ClearAndType(Edit("EditName2"), "Анна");
  ASSERT_EQ(Score(1), "анна");
  ClickTab(1);
  ClearAndType(List('F')->lineEdit(), "мария");
  QTest::keyClick(List('F')->lineEdit(), Qt::Key_Return);
  ClickTab(3);
  EXPECT_EQ(Edit("EditName2")->text(), "Мария");
  EXPECT_FALSE(Mark()->isVisible());
  EXPECT_TRUE(Bar()->accessibleDescription().isEmpty());
  EXPECT_EQ(window->State().StressPosition, 0);
  EXPECT_EQ(Score(4), "мария") << "the next score asks for the stress again";
  EXPECT_EQ(Mark()->toolTip(), "Оценка: 2.106");
}

// Under a dark desktop theme every page, filled as a user fills it, looks as under the default one.
TEST_F(MainFormTest, EveryPageKeepsItsLookUnderADarkTheme) {
  const auto pictures = [](TMainForm& form) {
    auto* pages = form.findChild<PageControl*>("PageControl1");
    const auto enter = [](QLineEdit* edit, const char* name) {
      edit->setFocus();
      edit->setText(QString::fromUtf8(name));
      QTest::keyClick(edit, Qt::Key_Return);
    };
    kit::testing::Pictures shots;
    for (int page = 0; page < 4; ++page) {
      pages->setCurrentIndex(page);
      if (page == 0) enter(form.findChild<SimpleComboBox*>("ComboBoxM")->lineEdit(), "Иван");
      if (page == 1) enter(form.findChild<SimpleComboBox*>("ComboBoxF")->lineEdit(), "Анна");
      if (page == 2) enter(form.findChild<QLineEdit*>("EditName1"), "Анна");
      if (page == 3) {
        form.findChild<QLineEdit*>("EditName2")->setText("Глеб");
        QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
      }
      if (QWidget* focused = form.focusWidget()) focused->clearFocus();  // no blinking caret
      shots.emplace_back("page " + std::to_string(page), form.grab().toImage());
    }
    auto* scale = form.findChild<QComboBox*>("ComboBoxScale");
    scale->showPopup();
    shots.emplace_back("the list of scales", scale->view()->window()->grab().toImage());
    scale->hidePopup();
    return shots;
  };
  kit::testing::ExpectTheSameUnderADarkTheme([&](const std::function<void()>& darken) {
    darken();
    FakeOnomelDesktop other_desktop;
    TMainForm form(other_desktop);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return pictures(form);
  });
}

// The fonts and text colours of the controls a user reads, on each page as the user sees it:
// the pages the window starts without showing get their fonts as they are first shown.
TEST_F(MainFormTest, ControlsHaveTheirFontsAndColours) {
  for (const int page : {2, 3, 1}) ClickTab(page);
  const struct {
    const char* control;
    const char* family;
    int pixels;
    bool bold;
    bool italic;
    QColor text;
  } looks[] = {
      {"ComboBoxF", "Arial", 18, false, true, Qt::black},
      {"StaticTextF", "Times New Roman", 27, false, true, Qt::blue},
      {"MemoF", "Arial Cyr", 20, false, false, QColor(0, 0, 0x80)},
      {"MemoN", "Arial Cyr", 14, false, false, QColor(0, 0, 0x80)},
      {"NameNumLabel", "Times New Roman Cyr", 27, true, true, Qt::blue},
      {"EditName1", "Times New Roman Cyr", 27, true, true, QColor(0, 0, 0x80)},
      {"Button1", "Times New Roman Cyr", 27, true, false, Qt::blue},
      {"StaticText3", "Times New Roman", 27, true, true, Qt::blue},
      {"PsychoValLabel", "Times New Roman Cyr", 27, true, true, Qt::blue},
      {"Button2", "Times New Roman Cyr", 27, true, false, Qt::blue},
      {"GroupBoxNamPsi", "Arial", 15, false, false, Qt::black},
      {"EditName2", "Times New Roman Cyr", 24, true, true, QColor(0, 0, 0x80)},
      {"ComboBoxScale", "Arial Cyr", 15, true, false, Qt::black},
      {"LabelL", "Arial", 13, true, false, Qt::black},
      {"Label_s3", "Arial", 11, false, false, QColor(0, 0, 0x80)},
      {"ScaleMark", "Arial", 15, true, false, Qt::red},
  };
  for (const auto& look : looks) {
    auto* control = Control<QWidget>(look.control);
    const QFont font = control->font();
    EXPECT_EQ(font.family(), look.family) << look.control;
    EXPECT_EQ(font.pixelSize(), look.pixels) << look.control;
    EXPECT_EQ(font.bold(), look.bold) << look.control;
    EXPECT_EQ(font.italic(), look.italic) << look.control;
    const QPalette::ColorRole role =
        qobject_cast<QAbstractButton*>(control) ? QPalette::ButtonText
        : qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)
            ? QPalette::Text
            : QPalette::WindowText;
    EXPECT_EQ(control->palette().color(role), look.text) << look.control;
  }
  EXPECT_EQ(Pane("MemoF")->palette().color(QPalette::Base), QColor(0xd4, 0xd0, 0xc8));
  EXPECT_EQ(Pages()->tabBar()->font().pixelSize(), 15);
}

// The keys that move the caret leave a name list's text as it is; any other key's release
// puts it into the form of a name.
TEST_F(MainFormTest, OnlyKeysThatEditRecapitaliseANameList) {
  QLineEdit* edit = List('F')->lineEdit();
  edit->setFocus();
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) {
    edit->setText("иВАН");
    QTest::keyClick(edit, key);
    EXPECT_EQ(edit->text(), "иВАН") << QKeySequence(key).toString().toStdString();
  }
  for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Space, Qt::Key_F5}) {
    edit->setFocus();
    edit->setText("иВАН");
    edit->setCursorPosition(4);
    QTest::keyClick(edit, key);
    EXPECT_EQ(edit->text().left(4), "Иван") << QKeySequence(key).toString().toStdString();
  }
}

}  // namespace
