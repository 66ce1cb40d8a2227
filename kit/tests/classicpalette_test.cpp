#include "kit/classicpalette.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "kit/testing/darktheme.h"

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// Every colour role that Qt draws with.
std::vector<QPalette::ColorRole> Roles() {
  std::vector<QPalette::ColorRole> roles;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    if (role != QPalette::NoRole) roles.push_back(static_cast<QPalette::ColorRole>(role));
  }
  return roles;
}

// The palette sets every role in every group, so that nothing is left to a desktop theme, with
// the classic colours where they are seen most.
TEST(ClassicPaletteTest, SetsEveryRoleInEveryGroup) {
  const QPalette classic = kit::ClassicPalette();
  for (const QPalette::ColorGroup group : kGroups) {
    for (const QPalette::ColorRole role : Roles()) {
      EXPECT_TRUE(classic.isBrushSet(group, role)) << "group " << group << ", role " << role;
    }
    EXPECT_EQ(classic.color(group, QPalette::Window), kit::kFace) << group;
    EXPECT_EQ(classic.color(group, QPalette::Button), kit::kFace) << group;
  }
  EXPECT_EQ(classic.color(QPalette::Active, QPalette::Text), Qt::black);
  EXPECT_EQ(classic.color(QPalette::Active, QPalette::Base), Qt::white);
  EXPECT_EQ(classic.color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
}

// Under a dark desktop theme, whether it came before the window or after, the window's controls
// show the classic colours and nothing of the theme's, in every group.
TEST(ClassicPaletteTest, AWindowWithItKeepsItsColoursUnderADarkTheme) {
  for (const bool theme_first : {true, false}) {
    std::unique_ptr<kit::testing::DarkTheme> theme;
    if (theme_first) theme = std::make_unique<kit::testing::DarkTheme>();
    QWidget window;
    kit::SetClassicPalette(&window);
    auto* label = new QLabel(QStringLiteral("дата рождения"), &window);
    auto* edit = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("Вычислить"), &window);
    if (!theme_first) theme = std::make_unique<kit::testing::DarkTheme>();
    for (QWidget* control : {static_cast<QWidget*>(&window), static_cast<QWidget*>(label),
                             static_cast<QWidget*>(edit), static_cast<QWidget*>(button)}) {
      for (const QPalette::ColorGroup group : kGroups) {
        for (const QPalette::ColorRole role : Roles()) {
          EXPECT_EQ(control->palette().color(group, role), kit::ClassicPalette().color(group, role))
              << control->metaObject()->className() << ", group " << group << ", role " << role
              << (theme_first ? ", theme first" : ", window first");
        }
      }
    }
  }
}

// One colour is set in every group, but text stays grey where it is disabled; the other roles
// stay as they were.
TEST(ClassicPaletteTest, SetColourSetsOneRoleAndKeepsDisabledTextGrey) {
  const QColor grey(0x80, 0x80, 0x80);
  const std::pair<QPalette::ColorRole, bool> roles[] = {
      {QPalette::WindowText, true}, {QPalette::Text, true},  {QPalette::ButtonText, true},
      {QPalette::Window, false},    {QPalette::Base, false}, {QPalette::Button, false}};
  for (const auto& [role, text] : roles) {
    QWidget window;
    kit::SetClassicPalette(&window);
    auto* control = new QLabel(&window);
    kit::SetColour(control, role, kit::kNavy);
    const QPalette palette = control->palette();
    EXPECT_EQ(palette.color(QPalette::Active, role), kit::kNavy) << role;
    EXPECT_EQ(palette.color(QPalette::Inactive, role), kit::kNavy) << role;
    EXPECT_EQ(palette.color(QPalette::Disabled, role), text ? grey : kit::kNavy) << role;
    for (const QPalette::ColorRole other : Roles()) {
      if (other == role) continue;
      for (const QPalette::ColorGroup group : kGroups) {
        EXPECT_EQ(palette.color(group, other), kit::ClassicPalette().color(group, other))
            << role << " changed " << other << " in group " << group;
      }
    }
  }
}

// A label, an edit line and a button each show their text in the colour and font given, and
// grey when disabled.
TEST(ClassicPaletteTest, SetLookColoursTheTextOfEveryKindOfControl) {
  QWidget window;
  kit::SetClassicPalette(&window);
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(27);
  font.setItalic(true);
  const std::pair<QWidget*, QPalette::ColorRole> controls[] = {
      {new QLabel(QStringLiteral("Имя"), &window), QPalette::WindowText},
      {new QLineEdit(QStringLiteral("Имя"), &window), QPalette::Text},
      {new QPushButton(QStringLiteral("Имя"), &window), QPalette::ButtonText}};
  for (const auto& [control, text] : controls) {
    const char* what = control->metaObject()->className();
    kit::SetLook(control, font, kit::kNavy);
    EXPECT_EQ(control->font(), font) << what;
    EXPECT_EQ(control->palette().color(QPalette::Active, text), kit::kNavy) << what;
    EXPECT_EQ(control->palette().color(QPalette::Inactive, text), kit::kNavy) << what;
    EXPECT_EQ(control->palette().color(QPalette::Disabled, text), QColor(0x80, 0x80, 0x80)) << what;
  }
}

}  // namespace
