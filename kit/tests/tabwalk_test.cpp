#include "kit/testing/tabwalk.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using kit::testing::ExpectTabOrderBothWays;
using kit::testing::TabWalk;

// Three edits, in the order they were made, which is their Tab order.
class TabWalkTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    for (const char* name : {"First", "Second", "Third"}) {
      auto* edit = new QLineEdit(&window);
      edit->setObjectName(name);
      layout->addWidget(edit);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget* First() { return window.findChild<QLineEdit*>("First"); }

  QWidget window;
};

TEST_F(TabWalkTest, FollowsTheFocusBothWays) {
  EXPECT_EQ(TabWalk(First(), 4), (QStringList{"First", "Second", "Third", "First", "Second"}));
  EXPECT_EQ(TabWalk(First(), 3, false), (QStringList{"First", "Third", "Second", "First"}));
}

// The order check passes the order the focus takes, and fails, once each way, an order that
// swaps two controls or leaves one out.
TEST_F(TabWalkTest, TheOrderCheckFailsAnyOtherOrder) {
  ExpectTabOrderBothWays(First(), {"First", "Second", "Third"});
  for (const QStringList& wrong :
       {QStringList{"First", "Third", "Second"}, QStringList{"First", "Second"}}) {
    testing::TestPartResultArray failures;
    {
      const testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      ExpectTabOrderBothWays(First(), wrong);
    }
    ASSERT_EQ(failures.size(), 2) << wrong.join(' ').toStdString();
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("Tab"), std::string::npos);
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("Shift+Tab"),
              std::string::npos);
  }
}

}  // namespace
