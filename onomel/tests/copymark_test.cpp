#include "core/letters/copymark.h"

#include <gtest/gtest.h>

#include "text.h"

namespace onomel {
namespace {

TEST(CopyMarkTest, MarksOnlySelectionsLongerThanFifteenCharacters) {
  const std::string marker = "< (c) Onomel >";
  const struct {
    const char* what;
    const char* selection;
    const char* copied;
  } cases[] = {
      {"the welcome line, before its first blank", "Имена: Происхождение,",
       "Имена:< (c) Onomel > Происхождение,"},
      {"before the first of several blanks", "значение. Число имени.",
       "значение.< (c) Onomel > Число имени."},
      {"exactly fifteen characters stay as they are", "Число имени: 15", "Число имени: 15"},
      {"sixteen without a blank: at the start", "Психоэмоциональн",
       "< (c) Onomel >Психоэмоциональн"},
      {"a leading blank: at the start", " восприятие имени.", "< (c) Onomel > восприятие имени."},
      {"a line break counts as two: 14 letters and one break are 16", "абвгдеж\nзийклмн",
       "< (c) Onomel >абвгдеж\nзийклмн"},
      {"13 letters and one break are 15", "абвгдеж\nзийклм", "абвгдеж\nзийклм"},
      {"a blank after a line break", "СПРАВОЧНИК.\nИмена: Происхождение,",
       "СПРАВОЧНИК.\nИмена:< (c) Onomel > Происхождение,"},
      {"an empty selection", "", ""},
      {"a single blank", " ", " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8(MarkCopiedText(Cp(c.selection), marker)), c.copied);
  }
}

TEST(CopyMarkTest, TheFourMarkersOfTheDraw) {
  EXPECT_EQ(Utf8(CopyMarker(0)), "/Ономель-Софт/");
  EXPECT_EQ(CopyMarker(1), "< (c) Onomel >");
  EXPECT_EQ(CopyMarker(2), "> onomel.html <");
  EXPECT_EQ(CopyMarker(3), "");
  EXPECT_EQ(CopyMarker(4), "");
  EXPECT_EQ(CopyMarker(-1), "");

  const std::string selection = Cp("Психоэмоциональное восприятие");
  EXPECT_EQ(MarkCopiedText(selection, CopyMarker(3)), selection) << "draw 3 changes nothing";
  EXPECT_EQ(Utf8(MarkCopiedText(selection, CopyMarker(2))),
            "Психоэмоциональное> onomel.html < восприятие");
}

}  // namespace
}  // namespace onomel
