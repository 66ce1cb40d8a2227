// The small widgets of the classic look that the windows are built from, each on its own.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <algorithm>

#include "kit/classicpalette.h"
#include "kit/fonts.h"
#include "kit/testing/windowcheck.h"
#include "widgets/hintdelay.h"
#include "widgets/memo.h"
#include "widgets/pagecontrol.h"
#include "widgets/panel.h"
#include "widgets/simplecombobox.h"
#include "widgets/statictext.h"

namespace {

class WidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    kit::SetClassicPalette(&window);
    window.resize(400, 300);
  }
  void TearDown() override {
    window.close();
    kit::testing::ExpectNoWindowLeftOpen();
  }
  void Show() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget window;
};

// Which colour a panel draws at a point, by what it is made of.
struct BevelCase {
  const char* what;
  Panel::Bevel outer;
  Panel::Bevel inner;
  int border_width;
  bool single_border;
  QPoint at;
  QPalette::ColorRole colour;
};

class PanelBevelTest : public WidgetTest, public testing::WithParamInterface<BevelCase> {};

TEST_P(PanelBevelTest, DrawsItsBevelsInThePaletteColours) {
  const BevelCase& c = GetParam();
  auto* panel = new Panel(&window);
  panel->setGeometry(10, 10, 40, 30);
  panel->setBevelOuter(c.outer);
  panel->setBevelInner(c.inner);
  panel->setBevelWidth(2);
  panel->setBorderWidth(c.border_width);
  panel->setSingleBorder(c.single_border);
  Show();
  const QImage image = panel->grab().toImage();
  EXPECT_EQ(image.pixelColor(c.at), panel->palette().color(c.colour))
      << c.at.x() << "," << c.at.y();
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelBevelTest,
    testing::Values(
        BevelCase{"RaisedIsLightAtTheTopLeft",
                  Panel::Raised,
                  Panel::None,
                  0,
                  false,
                  {1, 5},
                  QPalette::Light},
        BevelCase{"RaisedIsDarkAtTheBottomRight",
                  Panel::Raised,
                  Panel::None,
                  0,
                  false,
                  {38, 28},
                  QPalette::Dark},
        BevelCase{"LoweredIsDarkAtTheTopLeft",
                  Panel::Lowered,
                  Panel::None,
                  0,
                  false,
                  {5, 0},
                  QPalette::Dark},
        BevelCase{"LoweredIsLightAtTheBottomRight",
                  Panel::Lowered,
                  Panel::None,
                  0,
                  false,
                  {39, 20},
                  QPalette::Light},
        BevelCase{"NoBevelIsTheFace", Panel::None, Panel::None, 0, false, {0, 0}, QPalette::Window},
        BevelCase{"TheBevelIsTwoPixelsWide",
                  Panel::Raised,
                  Panel::None,
                  0,
                  false,
                  {2, 5},
                  QPalette::Window},
        BevelCase{"TheSingleBorderIsTheShadow",
                  Panel::Raised,
                  Panel::None,
                  0,
                  true,
                  {0, 5},
                  QPalette::Shadow},
        BevelCase{"TheOuterBevelInsideTheBorder",
                  Panel::Raised,
                  Panel::None,
                  0,
                  true,
                  {1, 5},
                  QPalette::Light},
        BevelCase{
            "TheGapIsTheFace", Panel::Raised, Panel::Lowered, 3, false, {3, 8}, QPalette::Window},
        BevelCase{"TheInnerBevelAfterTheGap",
                  Panel::Raised,
                  Panel::Lowered,
                  3,
                  false,
                  {5, 8},
                  QPalette::Dark},
        BevelCase{"TheInnerBevelAfterTheGapBottomRight",
                  Panel::Raised,
                  Panel::Lowered,
                  3,
                  false,
                  {34, 24},
                  QPalette::Light}),
    [](const testing::TestParamInfo<BevelCase>& info) { return info.param.what; });

TEST_F(WidgetTest, AStaticTextIsAsWideAsItsCaptionAndSaysWhatItIs) {
  auto* text = new StaticText(&window);
  text->setGeometry(10, 10, 18, 35);
  text->setAccessiblePrefix("Число имени: ");
  Show();
  text->setCaption("11");
  EXPECT_EQ(text->text(), "11");
  EXPECT_EQ(text->width(), text->sizeHint().width());
  EXPECT_EQ(text->height(), 35);
  EXPECT_EQ(text->accessibleName(), "Число имени: 11");
  text->setCaption("A & B");
  EXPECT_EQ(text->textFormat(), Qt::PlainText) << "an ampersand is shown as it is";
  EXPECT_EQ(text->accessibleName(), "Число имени: A & B");
}

// A caption whose font draws it wider than designed widens until its last letter shows inside
// the frame; one that fits keeps its designed width.
TEST_F(WidgetTest, AStaticTextWidensOnlyWhereItsFontDrawsTheCaptionBeyondIt) {
  auto* text = new StaticText(&window);
  text->setGeometry(10, 10, 200, 35);
  text->setText("Onomel 3.0");
  kit::SetLook(text, kit::PixelFont("Times New Roman", 27, false, true), Qt::blue);
  Show();
  text->widenToShowCaption();
  EXPECT_EQ(text->width(), 200) << "a caption that fits keeps its width";

  // The last column with more than a trace of blue ink, or -1.
  const auto ink_end = [text] {
    const QImage picture = text->grab().toImage();
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        if (c.blue() - c.red() > 96) last = std::max(last, x);
      }
    }
    return last;
  };
  text->resize(100, 35);
  for (const int pixels : {27, 36}) {
    text->setFont(kit::PixelFont("Times New Roman", pixels, false, true));
    const int before = text->width();
    text->widenToShowCaption();
    EXPECT_GT(text->width(), before) << pixels << " px";
    EXPECT_GT(ink_end(), before - text->frameWidth()) << pixels << " px";
    EXPECT_LT(ink_end(), text->width() - text->frameWidth())
        << pixels << " px: the last letter shows";
  }
  const int wide = text->width();
  text->setFont(kit::PixelFont("Times New Roman", 27, false, true));
  text->widenToShowCaption();
  EXPECT_EQ(text->width(), wide) << "never narrower";
}

TEST_F(WidgetTest, TypingInASimpleComboBoxShowsTheNearestItemWithoutChoosingIt) {
  auto* box = new SimpleComboBox(&window);
  box->setGeometry(10, 10, 150, 120);
  QStringList items;
  for (char c = 'a'; c <= 'z'; ++c) items << QString(2, QLatin1Char(c));
  box->addItems(items);
  Show();
  QSignalSpy selected(box, &SimpleComboBox::selected);
  box->lineEdit()->setFocus();
  QTest::keyClicks(box->lineEdit(), "q");
  const QModelIndex top = box->list()->indexAt(QPoint(2, 2));
  EXPECT_EQ(top.row(), 16) << "qq at the top";
  EXPECT_EQ(box->itemIndex(), -1);
  EXPECT_EQ(selected.count(), 0);

  // A click chooses: the item's text is in the edit line when selected() is raised.
  QString text_when_selected;
  QObject::connect(box, &SimpleComboBox::selected, &window,
                   [&] { text_when_selected = box->text(); });
  const QRect item = box->list()->visualRect(box->list()->model()->index(17, 0));
  QTest::mouseClick(box->list()->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_EQ(selected.count(), 1);
  EXPECT_EQ(text_when_selected, "rr");
  EXPECT_EQ(box->itemIndex(), 17);

  // The program's own choice raises nothing; an index out of range chooses nothing.
  box->setItemIndex(3);
  EXPECT_EQ(box->text(), "dd");
  box->setItemIndex(26);
  EXPECT_EQ(box->itemIndex(), -1);
  EXPECT_EQ(selected.count(), 1);
}

// The program's own texts (a list's items, the tab captions) are drawn in the font given without
// fallback fonts; what the user types keeps the font that finds a letter missing from it elsewhere.
TEST_F(WidgetTest, ListItemsAndTabCaptionsAreDrawnAsTheProgramsOwnTexts) {
  auto* box = new SimpleComboBox(&window);
  auto* pages = new PageControl(&window);
  pages->addTab(new QWidget, "один");
  const QFont italic = kit::PixelFont("Arial", 18, false, true);
  box->setFont(italic);
  pages->tabBar()->setFont(kit::PixelFont("Arial Cyr", 15));
  Show();
  const struct {
    const char* what;
    const QWidget* control;
    bool own_text;
  } controls[] = {{"list", box->list(), true},
                  {"edit line", box->lineEdit(), false},
                  {"tab bar", pages->tabBar(), true}};
  for (const auto& c : controls) {
    EXPECT_EQ(bool(c.control->font().styleStrategy() & QFont::NoFontMerging), c.own_text) << c.what;
  }
  for (const QWidget* part :
       {static_cast<QWidget*>(box->list()), static_cast<QWidget*>(box->lineEdit())}) {
    EXPECT_EQ(part->font().family(), "Arial");
    EXPECT_EQ(part->font().pixelSize(), 18);
    EXPECT_TRUE(part->font().italic());
  }
  EXPECT_EQ(pages->tabBar()->font().family(), "Arial Cyr");
  EXPECT_EQ(pages->tabBar()->font().pixelSize(), 15);
}

TEST_F(WidgetTest, AMemoKeepsItsLinesAndLetsEnterGoOn) {
  auto* memo = new Memo(&window);
  memo->setGeometry(10, 10, 200, 100);
  memo->setLines({"один", "два", "три"});
  Show();
  memo->setLine(2, "второй");
  memo->setLine(4, "лишний");
  memo->setLine(0, "лишний");
  EXPECT_EQ(memo->lines(), QStringList({"один", "второй", "три"}));
  EXPECT_EQ(memo->line(3), "три");
  EXPECT_EQ(memo->line(9), "");

  memo->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(memo, &enter);
  EXPECT_FALSE(enter.isAccepted()) << "Enter goes on to the window";
  EXPECT_EQ(memo->lineCount(), 3);
}

TEST_F(WidgetTest, AMemoCondensesOnlyWhileALineIsTooLong) {
  auto* memo = new Memo(&window);
  memo->setGeometry(10, 10, 120, 60);
  memo->setCondensesLongLines(true);
  Show();
  const QString long_line = "Богородица горы Кармель";
  memo->setLines({long_line});
  const QFontMetricsF metrics(memo->font());
  EXPECT_LT(memo->font().stretch(), 100);
  EXPECT_LE(metrics.horizontalAdvance(long_line), memo->viewport()->width());
  memo->setLines({"Анна"});
  EXPECT_EQ(memo->font().stretch(), 100);
}

// Lines written before the pane is first shown (the welcome text, at start) are measured against
// the pane's own width, not its viewport's, which is not laid out yet.
TEST_F(WidgetTest, AMemoMeasuresItsOwnWidthBeforeItIsShown) {
  auto* memo = new Memo(&window);
  memo->setGeometry(24, 56, 249, 121);
  memo->setFont(kit::PixelFont("Arial Cyr", 20));
  memo->setCondensesLongLines(true);
  const QString line = "Психоэмоциональное";
  ASSERT_LT(QFontMetricsF(memo->font()).horizontalAdvance(line), 230) << "fits the pane";
  memo->setLines({line});
  EXPECT_TRUE(memo->font().stretch() == QFont::AnyStretch ||
              memo->font().stretch() == QFont::Unstretched)
      << memo->font().stretch();
  Show();
  const QString long_line = "Богородица горы Кармель из Назарета";
  memo->setLines({long_line});
  EXPECT_LT(memo->font().stretch(), 100);
  EXPECT_LE(QFontMetricsF(memo->font()).horizontalAdvance(long_line), memo->viewport()->width());
}

TEST_F(WidgetTest, APageControlTellsThePageLeftBeforeShowingTheNext) {
  auto* pages = new PageControl(&window);
  pages->setGeometry(0, 0, 400, 300);
  pages->setTabSize(QSize(129, 30));
  pages->addTab(new QWidget, "один");
  pages->addTab(new QWidget, "два");
  Show();
  std::vector<std::pair<int, bool>> seen;  // (page left, whether it was still shown)
  QObject::connect(pages, &PageControl::changing, &window, [&](int leaving) {
    seen.emplace_back(leaving, pages->widget(leaving)->isVisible());
  });
  QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{0, true}}));
  EXPECT_EQ(pages->currentIndex(), 1);
  EXPECT_EQ(pages->tabBar()->tabRect(0).size(), QSize(129, 30));
  EXPECT_EQ(pages->tabPosition(), QTabWidget::South);
}

TEST_F(WidgetTest, TheHintDelayIsTheApplicationsOwn) {
  SetHintDelay(200);  // installs the style where the application has another
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 200);

  // Set after the windows are made, as at start-up: a new style would polish them all again.
  QApplication::setStyle(ClassicStyleWithHintDelay());
  const QStyle* style = QApplication::style();
  EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay),
            QProxyStyle(kit::ClassicStyle()).styleHint(QStyle::SH_ToolTip_WakeUpDelay));
  SetHintDelay(300);
  EXPECT_EQ(QApplication::style(), style);
  EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 300);
  QApplication::setStyle(kit::ClassicStyle());  // as the other tests have it
}

}  // namespace
