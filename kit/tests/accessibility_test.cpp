#include "kit/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QWidget>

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

}  // namespace
