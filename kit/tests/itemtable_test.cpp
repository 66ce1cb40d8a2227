#include "kit/itemtable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

namespace {

// Away from the keyboard the table says nothing to a screen reader of its current cell (the bus
// tests of the programs hear that), but the cell still becomes current as in any table: the
// signal comes, the row is selected and scrolled into view, and the keys walk on from it once
// the table has the keyboard.
TEST(ItemTableTest, AwayFromTheKeyboardTheCurrentCellStillBecomesCurrent) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* table = new kit::ItemTable(40, 2, &window);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int row = 0; row < 40; ++row) {
    for (int column = 0; column < 2; ++column) {
      table->setItem(row, column,
                     new QTableWidgetItem(QStringLiteral("ячейка %1.%2").arg(row).arg(column)));
    }
  }
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(edit);
  layout->addWidget(table);
  window.resize(300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  edit->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), edit);
  std::vector<int> rows;
  QObject::connect(table, &QTableWidget::currentCellChanged, [&](int row) { rows.push_back(row); });

  table->setCurrentCell(35, 0);
  EXPECT_EQ(rows, std::vector<int>{35});
  EXPECT_EQ(table->selectedItems().size(), 2);
  EXPECT_EQ(table->selectedItems().value(0)->row(), 35);
  EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(table->item(35, 0))))
      << "the current row is scrolled into view";
  EXPECT_EQ(QApplication::focusWidget(), edit) << "the keyboard stays where it was";

  table->setFocus();
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(table->currentRow(), 36);
  EXPECT_EQ(rows, (std::vector<int>{35, 36}));
}

}  // namespace
