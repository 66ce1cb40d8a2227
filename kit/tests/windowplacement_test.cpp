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

// A window the user may resize goes inside the room its screen leaves: at its wanted size where
// there is room for it and its frame, else as large as the room allows, never below its minimum,
// centred; a window larger than the room keeps its frame's top left corner in it.
TEST_F(WindowPlacementTest, AResizableWindowIsPlacedInsideTheRoomOfItsScreen) {
  struct Case {
    const char* what;
    QRect room;
    QSize wanted, minimum;
    QRect placed;
  };
  const QMargins frame(8, 38, 8, 8);
  const Case cases[] = {
      {"1280 x 1024, room to spare", QRect(0, 0, 1280, 1024), QSize(1010, 772), QSize(760, 560),
       QRect(135, 141, 1010, 772)},
      {"1024 x 768 less a 40 pixel taskbar", QRect(0, 0, 1024, 728), QSize(1010, 772),
       QSize(760, 560), QRect(8, 38, 1008, 682)},
      {"a taskbar on the left", QRect(60, 0, 964, 768), QSize(1010, 772), QSize(760, 560),
       QRect(68, 38, 948, 722)},
      // Too low for the minimum height with the frame: from the top.
      {"800 x 600 less a taskbar", QRect(0, 0, 800, 560), QSize(1010, 772), QSize(760, 560),
       QRect(8, 38, 784, 560)},
      // 616 x 446 with the frame, centred on the second screen.
      {"a second screen to the right", QRect(1280, 0, 1024, 728), QSize(600, 400), QSize(300, 200),
       QRect(1280 + 204 + 8, 141 + 38, 600, 400)},
  };
  for (const Case& c : cases) {
    const QRect placed = kit::PlaceInside(c.room, c.wanted, c.minimum, frame);
    EXPECT_EQ(placed, c.placed) << c.what << ": " << placed.x() << ", " << placed.y() << ", "
                                << placed.width() << " x " << placed.height();
  }
}

// A window opened beside another stands on its right, else on its left, else at the right edge
// of the room, inside the room with its frame: a resizable one narrower or lower where that lets
// it, never below its minimum; a fixed one (minimum = wanted) at its size.
TEST_F(WindowPlacementTest, AWindowBesideAnotherStaysInsideTheRoom) {
  struct Case {
    const char* what;
    QRect room, other;
    QSize wanted, minimum;
    QRect placed;
  };
  const QMargins frame(8, 38, 8, 8);
  const QSize search(900, 480), smallest(640, 400);
  const Case cases[] = {
      {"room on the right", QRect(0, 0, 1280, 1024), QRect(10, 100, 300, 329), search, smallest,
       QRect(10 + 300 + 8 + 8, 100 + 38, 900, 480)},
      // 1280 - 373 - 16 = 891 wide beside it.
      {"a little less room on the right: narrower", QRect(0, 0, 1280, 1024),
       QRect(10, 100, 355, 329), QSize(920, 480), smallest, QRect(381, 138, 891, 480)},
      {"room on the left only", QRect(0, 0, 1280, 1024), QRect(900, 50, 355, 329), search, smallest,
       QRect(900 - 8 - 8 - 876, 88, 876, 480)},
      {"no room beside a centred window at 1024 x 768 less a taskbar: the right edge",
       QRect(0, 0, 1024, 728), QRect(234, 199, 555, 329), search, smallest,
       QRect(1024 - 8 - 900, 199 + 38, 900, 480)},
      {"too low: the window's bottom rests on the taskbar", QRect(0, 0, 1024, 728),
       QRect(0, 500, 300, 200), search, smallest, QRect(316, 728 - 8 - 480, 700, 480)},
      {"a screen lower than the window: as high as it allows", QRect(0, 0, 1280, 500),
       QRect(0, 0, 300, 200), search, smallest, QRect(316, 38, 900, 454)},
      {"wider than the room: its left edge in it", QRect(0, 0, 800, 600), QRect(0, 0, 300, 200),
       search, QSize(900, 400), QRect(8, 38, 900, 480)},
      {"a fixed window keeps its size", QRect(0, 0, 1024, 728), QRect(0, 0, 400, 300),
       QSize(500, 300), QSize(500, 300), QRect(416, 38, 500, 300)},
      {"a second screen to the right", QRect(1280, 0, 1024, 728), QRect(1290, 10, 300, 200), search,
       smallest, QRect(1290 + 300 + 8 + 8, 48, 690, 480)},
  };
  for (const Case& c : cases) {
    const QRect placed = kit::PlaceBesideIn(c.room, c.other, c.wanted, c.minimum, frame, 8);
    EXPECT_EQ(placed, c.placed) << c.what << ": " << placed.x() << ", " << placed.y() << ", "
                                << placed.width() << " x " << placed.height();
    const bool wider_than_room = c.minimum.width() + 16 > c.room.width();
    EXPECT_TRUE(c.room.contains(placed.marginsAdded(frame)) || wider_than_room) << c.what;
  }
}

// A window whose content grows grows with it where it stands, as far as the room allows, moved
// only as far as it must be to stay inside; it never shrinks.
TEST_F(WindowPlacementTest, AWindowGrowsInsideTheRoom) {
  struct Case {
    const char* what;
    QRect geometry;
    QSize wanted;
    QRect grown;
  };
  const QRect room(0, 0, 1024, 728);
  const QMargins frame(8, 38, 8, 8);
  const Case cases[] = {
      {"room below", QRect(100, 50, 560, 500), QSize(560, 600), QRect(100, 50, 560, 600)},
      {"moved up to keep its bottom in", QRect(100, 100, 560, 500), QSize(560, 640),
       QRect(100, 728 - 8 - 640, 560, 640)},
      {"as high as the room allows", QRect(100, 100, 560, 500), QSize(560, 772),
       QRect(100, 38, 560, 682)},
      {"moved left to keep its right edge in", QRect(600, 50, 300, 300), QSize(500, 300),
       QRect(1024 - 8 - 500, 50, 500, 300)},
      {"never shrunk", QRect(100, 50, 560, 500), QSize(400, 400), QRect(100, 50, 560, 500)},
  };
  for (const Case& c : cases) {
    const QRect grown = kit::GrownInside(room, c.geometry, c.wanted, frame);
    EXPECT_EQ(grown, c.grown) << c.what << ": " << ::testing::PrintToString(grown);
  }
}

// On its screen, a window larger than the room opens inside it, smaller than its form but no
// smaller than its minimum, and the user can still resize it; a small one keeps its size and
// opens in the middle.
TEST_F(WindowPlacementTest, AResizableWindowOpensInsideItsScreen) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QSize designed : {room.size() + QSize(200, 150), QSize(400, 300)}) {
    QWidget window;
    window.resize(designed);
    window.setMinimumSize(320, 240);
    kit::FitAndCentre(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(room.contains(window.frameGeometry()))
        << designed.width() << " x " << designed.height();
    EXPECT_EQ(window.size(), designed.boundedTo(room.size().shrunkBy(kit::kAssumedFrame)));
    EXPECT_LE(OffCentre(&window).manhattanLength(), 40) << designed.width();
    window.resize(window.size() - QSize(50, 50));
    EXPECT_EQ(window.size(),
              designed.boundedTo(room.size().shrunkBy(kit::kAssumedFrame)) - QSize(50, 50))
        << "resizable";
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
