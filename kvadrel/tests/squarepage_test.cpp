// The page of the square, as printed and saved, read back as its texts: what it says and where.
#include "squarepage.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <vector>

#include "core/square.h"
#include "kit/pagesave.h"
#include "kit/testing/textrecorder.h"

namespace {

using kit::testing::TextRecorder;

// The page holds all eight lines of the square down to the last, Темперамент, each named in bold
// below the one before, the last still on the page: so for a short page and for the one with the
// longest readings, which is drawn smaller to fit. (The name opens the line's bold title; what
// else the page says above the lines does not matter here.)
TEST(SquarePageTest, HoldsAllEightLinesDownToTheLastWithinThePage) {
  const char* const kLineNames[] = {"Цель",   "Семья",  "Стабильность", "Самооценка",
                                    "Работа", "Талант", "Духовность",   "Темперамент"};
  const struct {
    const char* date;
    int day, month, year;
  } dates[] = {{"15.07.1985", 15, 7, 1985}, {"09.09.0999, the longest", 9, 9, 999}};
  for (const auto& date : dates) {
    SCOPED_TRACE(date.date);
    const kvadrel::SquareResult square = kvadrel::ComputeSquare(date.day, date.month, date.year);
    TextRecorder page;
    ASSERT_TRUE(kit::PaintPage(page, [&square](QPainter& painter, const QRectF& area) {
      PaintSquarePage(painter, area, square);
    }));
    qreal above = 0;  // the baseline of the line named before
    for (const char* name : kLineNames) {
      const auto named = std::find_if(
          page.pieces().begin(), page.pieces().end(), [name](const TextRecorder::Piece& piece) {
            return piece.font.bold() && piece.text.startsWith(QString::fromUtf8(name));
          });
      ASSERT_NE(named, page.pieces().end()) << name << " is not on the page";
      EXPECT_GT(named->at.y(), above) << name << " below the line before";
      above = named->at.y();
    }
    EXPECT_LT(above, kit::kA4Page.height() - 40) << "Темперамент within the page's bottom margin";
    for (const TextRecorder::Piece& piece : page.pieces()) {
      EXPECT_LT(piece.at.y(), kit::kA4Page.height())
          << piece.text.toStdString() << ": off the page";
    }
  }
}

}  // namespace
