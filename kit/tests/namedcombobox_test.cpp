#include "kit/namedcombobox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QTest>
#include <QWidget>

#include "kit/testing/qtprint.h"

namespace {

// The box is heard by its own name and the item it shows, whatever item that is; the item is its
// value too. Qt alone would name it by the item only.
TEST(NamedComboBoxTest, IsCalledByItsNameAndTheItemItShows) {
  QWidget window;
  auto* box = new kit::NamedComboBox(&window);
  box->setAccessibleName(QStringLiteral("Шкала 1"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Шкала 1") << "an empty box: its name alone";

  box->addItems({QStringLiteral("(шкала не выбрана)"), QStringLiteral("Хороший - Плохой")});
  EXPECT_EQ(accessible->text(QAccessible::Name), "Шкала 1: (шкала не выбрана)");
  window.show();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  ASSERT_EQ(box->currentIndex(), 1);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Шкала 1: Хороший - Плохой");
  EXPECT_EQ(accessible->text(QAccessible::Value), "Хороший - Плохой");
  ASSERT_EQ(accessible->childCount(), 1) << "its drop-down list";
  EXPECT_EQ(accessible->child(0)->object(), box->view());
}

}  // namespace
