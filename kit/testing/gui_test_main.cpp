// The main of the window tests: one application on Qt's offscreen platform, with the style and
// the font substitutes the programs set, for every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "kit/classicpalette.h"
#include "kit/fonts.h"

int main(int argc, char** argv) {
  // Tests are listed without a display too; they always run on the offscreen platform.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setStyle(kit::ClassicStyle());  // as the programs do
  kit::RegisterFontSubstitutes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
