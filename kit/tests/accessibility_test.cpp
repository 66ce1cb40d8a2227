#include "kit/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "kit/testing/controls.h"
#include "kit/testing/qtprint.h"

namespace {

using kit::testing::Accessible;

// A top-level window is a frame named by its caption, where Qt would make it a nameless client.
TEST(AccessibilityTest, AWindowExposedAsAFrameIsNamedByItsCaption) {
  QWidget plain;
  plain.setWindowTitle(QStringLiteral("Без рамки"));
  EXPECT_NE(Accessible(&plain)->role(), QAccessible::Window);

  QWidget window;
  kit::ExposeAsFrame(&window);
  window.setWindowTitle(QStringLiteral("Магический квадрат Пифагора"));
  ASSERT_NE(Accessible(&window), nullptr);
  EXPECT_EQ(Accessible(&window)->role(), QAccessible::Window);
  EXPECT_EQ(Accessible(&window)->text(QAccessible::Name), "Магический квадрат Пифагора");
}

// A widget is met in the role it is given and keeps its name; widgets of the same class that are
// given nothing keep Qt's role.
TEST(AccessibilityTest, AWidgetIsMetInTheRoleItIsGiven) {
  QWidget window;
  auto* mark = new QLabel(&window);
  auto* other = new QLabel(QStringLiteral("шкала"), &window);
  auto* area = new QWidget(&window);
  // Given right after the widget is made, before anything asks for its interface.
  kit::SetAccessibleRole(mark, QAccessible::Graphic);
  kit::SetAccessibleRole(area, QAccessible::StaticText);
  mark->setText(QStringLiteral("3"));
  mark->setAccessibleName(QStringLiteral("Оценка"));
  EXPECT_EQ(Accessible(mark)->role(), QAccessible::Graphic);
  EXPECT_EQ(Accessible(mark)->text(QAccessible::Name), "Оценка");
  EXPECT_EQ(Accessible(area)->role(), QAccessible::StaticText);
  EXPECT_EQ(Accessible(other)->role(), QAccessible::StaticText);
  EXPECT_EQ(Accessible(other)->text(QAccessible::Name), "шкала");
}

// FocusCell gives a view the keyboard on the cell asked for and makes that cell current while the
// view has the focus, where a screen reader hears it, even when it was current already; no other
// cell is made current on the way.
TEST(AccessibilityTest, FocusCellMakesTheCellCurrentWhereAScreenReaderHearsIt) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* table = new QTableWidget(4, 3, &window);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(edit);
  layout->addWidget(table);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::vector<QModelIndex> heard;
  QObject::connect(table->selectionModel(), &QItemSelectionModel::currentChanged,
                   [&](const QModelIndex& current) {
                     if (table->hasFocus() && current.isValid()) heard.push_back(current);
                   });
  // A view that makes its first cell current when it takes the focus, as tables often do.
  table->setCurrentIndex(QModelIndex());
  const QModelIndex cell = table->model()->index(2, 1);
  for (int time = 1; time <= 2; ++time) {
    edit->setFocus();
    heard.clear();
    kit::FocusCell(table, cell);
    EXPECT_EQ(QApplication::focusWidget(), table) << time;
    EXPECT_EQ(table->currentIndex(), cell) << time;
    EXPECT_EQ(heard, std::vector<QModelIndex>{cell}) << time;
  }
  heard.clear();
  kit::FocusCell(table, cell);  // with the focus already there
  EXPECT_EQ(heard, std::vector<QModelIndex>{cell});
}

// After the rows of a table were made anew under the keyboard, the cell the keyboard comes to is
// named by its whole row while its row has the number of the row the keyboard was on, which a
// screen reader would read as a cell alone; its own name comes back when the keyboard moves on.
// Where the number differs, or the keyboard was elsewhere, the cell keeps its name.
TEST(AccessibilityTest, FocusCellOfNewRowsNamesTheCellByItsRowWhereTheRowNumberStays) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* table = new QTableWidget(3, 3, &window);
  const QStringList rows[] = {
      {"Анна", "15.07.1985", ""}, {"Борис", "20.02.2000", "друг"}, {"Вера", "03.03.1970", ""}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
    }
  }
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(edit);
  layout->addWidget(table);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto name = [table](int row) {
    return Accessible(table)->tableInterface()->cellAt(row, 0)->text(QAccessible::Name);
  };
  const QModelIndex first = table->model()->index(0, 0);
  const QModelIndex second = table->model()->index(1, 0);

  table->setFocus();
  kit::FocusCellOfNewRows(table, second, 1);
  EXPECT_EQ(QApplication::focusWidget(), table);
  EXPECT_EQ(table->currentIndex(), second);
  EXPECT_EQ(name(1), QStringLiteral("Борис, 20.02.2000, друг"));
  EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Борис")) << "only what is heard";
  QTest::keyClick(table, Qt::Key_Up);
  EXPECT_EQ(table->currentIndex(), first);
  EXPECT_EQ(name(1), QStringLiteral("Борис"));
  EXPECT_EQ(name(0), QStringLiteral("Анна"));

  kit::FocusCellOfNewRows(table, second, 0);  // another number: the row is read whole anyway
  EXPECT_EQ(table->currentIndex(), second);
  EXPECT_EQ(name(1), QStringLiteral("Борис"));
  edit->setFocus();
  kit::FocusCellOfNewRows(table, first, 0);  // the keyboard was elsewhere
  EXPECT_EQ(QApplication::focusWidget(), table);
  EXPECT_EQ(name(0), QStringLiteral("Анна"));
}

// An announcement is a notification that stands on its own for a screen reader, its parent the
// application and not the window, also a dialog: Orca says a dialog's title and every label in it
// before a notification inside it.
TEST(AccessibilityTest, AnAnnouncementIsANotificationOfTheApplicationNotOfTheWindow) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Подбор имени"));
  new QLabel(QStringLiteral("Профиль описывает звучание имени"), &dialog);
  dialog.show();
  kit::Announce(&dialog, QStringLiteral("Найдено: 28.\nСтрока вторая"));
  EXPECT_EQ(kit::LastAnnouncement(&dialog), QStringLiteral("Найдено: 28. Строка вторая"));
  QWidget* notice = nullptr;
  for (QWidget* child : dialog.findChildren<QWidget*>()) {
    if (!qobject_cast<QLabel*>(child)) notice = child;
  }
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  QAccessibleInterface* spoken = Accessible(notice);
  EXPECT_EQ(spoken->role(), QAccessible::Notification);
  EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Найдено: 28. Строка вторая"));
  ASSERT_NE(spoken->parent(), nullptr);
  EXPECT_EQ(spoken->parent()->role(), QAccessible::Application);
  // Announced again, the same notification is shown anew with the new text.
  kit::Announce(&dialog, QStringLiteral("Найдено: 4."));
  EXPECT_EQ(Accessible(notice)->text(QAccessible::Name), QStringLiteral("Найдено: 4."));
  EXPECT_EQ(dialog.findChildren<QWidget*>().size(), 2);
}

}  // namespace
