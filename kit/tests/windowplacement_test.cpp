#include "kit/windowplacement.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "kit/testing/qtprint.h"
#include "kit/testing/windowcheck.h"

namespace {

QPoint OffCentre(const QWidget* window) {
  return window->frameGeometry().center() - window->screen()->availableGeometry().center();
}

class WindowPlacementTest : public testing::Test {
 protected:
  void TearDown() override { kit::testing::ExpectNoWindowLeftOpen(); }
};

// A window keeps its designed size, even and odd ones alike, and opens in the middle of the
// screen wherever it was before.
TEST_F(WindowPlacementTest, AFixedWindowOpensInTheMiddleAtItsSize) {
  for (const QSize size : {QSize(592, 373), QSize(289, 155), QSize(120, 90)}) {
    QWidget window;
    window.setGeometry(QRect(QPoint(3, 7), size));
    kit::FixAndCentre(&window);
    EXPECT_EQ(window.minimumSize(), size);
    EXPECT_EQ(window.maximumSize(), size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), size);
    // Give or take the frame the platform adds once the window is shown.
    EXPECT_LE(OffCentre(&window).manhattanLength(), 4) << size.width() << " x " << size.height();
    window.resize(size + QSize(40, 40));
    EXPECT_EQ(window.size(), size) << "fixed";
  }
}

// What a message box was like while it was open.
struct SeenBox {
  bool shown = false;
  QPoint off_centre;
  QSize size;
};

// Opens the box modally and reads it once it is on screen; Escape or a button closes it.
SeenBox ShowAndRead(QMessageBox& box) {
  SeenBox seen;
  QTimer::singleShot(0, &box, [&] {
    seen.shown = box.isVisible();
    seen.off_centre = OffCentre(&box);
    seen.size = box.size();
    box.done(0);
  });
  box.exec();
  return seen;
}

// A box appears in the middle of the screen at the size it is seen at, after its text has been
// wrapped, whatever its owner's place, its icon and buttons, and its text's length.
TEST_F(WindowPlacementTest, AMessageBoxOpensInTheMiddleOfTheScreenAtItsFinalSize) {
  QWidget owner;
  owner.setGeometry(10, 10, 200, 100);  // away from the middle
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const QString long_text =
      QStringLiteral("Ячейка 3 — это долг, целеустремлённость и интерес к точным наукам. ")
          .repeated(8);
  struct Case {
    const char* what;
    QMessageBox::Icon icon;
    QString text;
    QMessageBox::StandardButtons buttons;
  };
  const Case cases[] = {
      {"short, no icon", QMessageBox::NoIcon, QStringLiteral("Такой даты не бывает"),
       QMessageBox::Ok},
      {"long, no icon", QMessageBox::NoIcon, long_text, QMessageBox::Ok},
      {"long, warning", QMessageBox::Warning, long_text, QMessageBox::Ok},
      {"two lines, question", QMessageBox::Question,
       QStringLiteral("Ударение на букву \"А\"?\nВерно?"), QMessageBox::Yes | QMessageBox::No},
  };
  for (const Case& c : cases) {
    kit::CentredMessageBox box(c.icon, QStringLiteral("Confirm"), c.text, c.buttons, &owner);
    const SeenBox seen = ShowAndRead(box);
    ASSERT_TRUE(seen.shown) << c.what;
    EXPECT_LE(seen.off_centre.manhattanLength(), 2)
        << c.what << ": " << seen.off_centre.x() << ", " << seen.off_centre.y() << " at "
        << seen.size.width() << " x " << seen.size.height();
  }
  owner.close();
}

}  // namespace
