#include "Unit1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "fakedesktop.h"
#include "widgets/memo.h"
#include "widgets/pagecontrol.h"
#include "widgets/panel.h"
#include "widgets/simplecombobox.h"
#include "widgets/statictext.h"

namespace {

const QStringList kWelcome = {"СПРАВОЧНИК.", "Имена: Происхождение,", "значение. Число имени.",
                              "Психоэмоциональное", "восприятие имени."};

class MainFormTest : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<TMainForm>(desktop);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void TearDown() override {
    window.reset();
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(widget->isVisible()) << "left open: " << widget->objectName().toStdString();
    }
  }

  template <typename T>
  T* Control(const QString& name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  SimpleComboBox* List(char page) { return Control<SimpleComboBox>(QString("ComboBox%1").arg(page)); }
  StaticText* Caption(char page) { return Control<StaticText>(QString("StaticText%1").arg(page)); }
  Memo* Pane(const char* name) { return Control<Memo>(name); }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
  PageControl* Pages() { return Control<PageControl>("PageControl1"); }

  // Moves to a page the way a user does, with a click on its tab.
  void ClickTab(int index) {
    QTabBar* bar = Pages()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(Pages()->currentIndex(), index);
  }

  // Clears an edit line and types text into it one key at a time.
  void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  FakeDesktop desktop;
  std::unique_ptr<TMainForm> window;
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
  EXPECT_FALSE(Control<Panel>("ScaleMark")->isVisible());
  EXPECT_EQ(Control<QLabel>("LabelL")->text(), ">");
  EXPECT_EQ(Control<QLabel>("LabelR")->text(), "<");
  EXPECT_TRUE(Control<QLabel>("ImageScale")->toolTip().isEmpty());

  EXPECT_EQ(window->State().CurrentRecordIndex, 0);
  EXPECT_EQ(window->State().StressPosition, 0);
  EXPECT_EQ(desktop.seeds, 1);
  EXPECT_TRUE(desktop.boxes.empty());
}

}  // namespace
