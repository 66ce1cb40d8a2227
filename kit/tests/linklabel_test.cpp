#include "kit/linklabel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "kit/classicpalette.h"
#include "kit/testing/activations.h"
#include "kit/testing/qtprint.h"
#include "kit/testing/windowcheck.h"

namespace {

// A link that paints itself, as a label with a drop shadow does, and asks for the focus frame.
class PaintedLink final : public kit::LinkLabel {
  Q_OBJECT

 public:
  using kit::LinkLabel::LinkLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter, text());
    drawFocusFrame(painter);
  }
};

// A window with a link, a self-painting link and an edit line to take the focus elsewhere.
class LinkLabelTest : public testing::Test {
 protected:
  void SetUp() override {
    kit::SetClassicPalette(&window);
    window.resize(240, 120);
    link = new kit::LinkLabel(&window);
    painted = new PaintedLink(&window);
    int top = 10;
    for (kit::LinkLabel* label : {link, painted}) {
      label->setGeometry(10, top, 120, 22);
      label->setText(QStringLiteral("Квадрель-Софт"));
      label->setAlignment(Qt::AlignCenter);  // the text clear of the frame
      label->setFocusPolicy(Qt::TabFocus);
      kit::SetColour(label, QPalette::WindowText, Qt::blue);
      QObject::connect(label, &kit::LinkLabel::clicked, label,
                       [this, label] { clicked.push_back(label); });
      top += 30;
    }
    edit = new QLineEdit(&window);
    edit->setGeometry(10, 80, 120, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override {
    window.close();
    kit::testing::ExpectNoWindowLeftOpen();
  }

  // How many pixels of the label's outermost ring have its text colour.
  static int FramePixels(QWidget* label) {
    const QImage picture = label->grab().toImage();
    const QColor text = label->palette().color(label->foregroundRole());
    int count = 0;
    for (int x = 0; x < picture.width(); ++x) {
      for (int y = 0; y < picture.height(); ++y) {
        const bool ring = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
        count += ring && picture.pixelColor(x, y) == text;
      }
    }
    return count;
  }

  QWidget window;
  kit::LinkLabel* link = nullptr;
  kit::LinkLabel* painted = nullptr;
  QLineEdit* edit = nullptr;
  std::vector<kit::LinkLabel*> clicked;
};

// Each link reports one click for a left click, Enter and Space, and none for anything else; a
// link that paints itself behaves the same.
TEST_F(LinkLabelTest, ClicksByMouseAndKeyboardAreReportedOnce) {
  for (kit::LinkLabel* label : {link, painted}) {
    for (const kit::testing::Activation& activation : kit::testing::kActivations) {
      clicked.clear();
      activation.act(label);
      const std::vector<kit::LinkLabel*> expected = activation.activates
                                                        ? std::vector<kit::LinkLabel*>{label}
                                                        : std::vector<kit::LinkLabel*>{};
      EXPECT_EQ(clicked, expected)
          << (label == link ? "link, " : "painted link, ") << activation.what;
    }
  }
}

// Tab reaches the link and Enter then clicks it, as a keyboard user does it.
TEST_F(LinkLabelTest, TabReachesTheLinkAndEnterClicksIt) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), link);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(clicked, std::vector<kit::LinkLabel*>{link});
}

// While a link has the focus it shows a dotted frame in its text colour at its edge, however the
// focus came (a style may show its own frame only after a Tab key), and the frame goes with the
// focus.
TEST_F(LinkLabelTest, TheFocusShowsAsADottedFrameInTheTextColour) {
  for (kit::LinkLabel* label : {link, painted}) {
    const char* what = label == link ? "link" : "painted link";
    edit->setFocus();
    EXPECT_EQ(FramePixels(label), 0) << what << ", without the focus";
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
      label->setFocus(reason);
      ASSERT_TRUE(label->hasFocus()) << what;
      // Dotted: about every other pixel of the ring.
      const int ring = 2 * (label->width() + label->height()) - 4;
      EXPECT_GT(FramePixels(label), ring / 3) << what << ", focus reason " << reason;
      EXPECT_LT(FramePixels(label), ring) << what << ", focus reason " << reason;
      edit->setFocus();
      EXPECT_EQ(FramePixels(label), 0) << what << ", after the focus left";
    }
  }
}

// A screen reader meets a link as a link, reads it by its accessible name or else its text, and
// its hint as its description, and can press it; a link derived from it is met the same way.
TEST_F(LinkLabelTest, ScreenReadersMeetALinkTheyCanPress) {
  painted->setAccessibleName(QStringLiteral("Написать автору"));
  for (kit::LinkLabel* label : {link, painted}) {
    label->setToolTip(QStringLiteral("Подсказка"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    EXPECT_EQ(accessible->text(QAccessible::Description), "Подсказка");
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    clicked.clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());  // not a link's: ignored
    EXPECT_EQ(clicked, std::vector<kit::LinkLabel*>{label});
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name), "Квадрель-Софт");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(painted)->text(QAccessible::Name),
            "Написать автору");
}

}  // namespace

#include "linklabel_test.moc"
