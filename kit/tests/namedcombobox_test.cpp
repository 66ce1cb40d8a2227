#include "kit/namedcombobox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

// A label beside the box with the box for its buddy still takes the keyboard to it by its letter,
// but does not name it, which would hide the item from Orca.
TEST(NamedComboBoxTest, ALabelGivesItsLetterButNotItsName) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("&Порядок:"));
  auto* before = new QLineEdit;
  auto* box = new kit::NamedComboBox;
  box->setAccessibleName(QStringLiteral("Порядок списка"));
  box->addItems({QStringLiteral("по имени"), QStringLiteral("по дате рождения")});
  label->setBuddy(box);
  layout->addWidget(before);
  layout->addWidget(label);
  layout->addWidget(box);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  before->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), before);
  QTest::sendKeyEvent(QTest::Click, before, static_cast<Qt::Key>(u'П'), QStringLiteral("п"),
                      Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), box) << "Alt+П";
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  EXPECT_EQ(accessible->relations(QAccessible::Label).size(), 0);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Порядок списка: по имени");
  // Any other relation Qt gives is kept: the label says whom it labels.
  QAccessibleInterface* of_label = QAccessible::queryAccessibleInterface(label);
  ASSERT_EQ(of_label->relations(QAccessible::Labelled).size(), 1);
  EXPECT_EQ(of_label->relations(QAccessible::Labelled).front().first->object(), box);
}

}  // namespace
