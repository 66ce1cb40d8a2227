#include "ulines.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "core/lines.h"
#include "core/squaretext.h"
#include "everydate.h"
#include "kit/accessibility.h"
#include "kit/testing/activations.h"
#include "kit/testing/controls.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/fakedesktop.h"
#include "kit/testing/qtprint.h"
#include "kit/testing/tabwalk.h"
#include "kit/testing/windowcheck.h"
#include "kit/testing/windowsizes.h"
#include "text.h"
#include "umain.h"
#include "widgets/bevelpanel.h"
#include "widgets/spinedit.h"

namespace {

using kit::testing::DarkTheme;
using kit::testing::DifferingPixels;
using kvadrel::Text;

// The lines view as the user reaches it: from the main window, by its button or by Ctrl+L.
class TflinesTest : public testing::Test {
 protected:
  void SetUp() override { MakeMainWindow(); }

  void TearDown() override {
    main.reset();
    kit::testing::ExpectNoWindowLeftOpen();
  }

  void MakeMainWindow() {
    main = std::make_unique<Tfmain>(desktop);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  }

  // The view's control of class T and that name, or window's where a window is given.
  template <typename T>
  T* Control(const char* name) {
    return kit::testing::Control<T>(View(), name);
  }
  template <typename T>
  T* Control(QWidget* window, const char* name) {
    return kit::testing::Control<T>(window, name);
  }
  Tflines* View() { return main->findChild<Tflines*>(); }

  // Computes a date in the main window and opens the view with Ctrl+L, then gives it the size it
  // opens at on a screen with room for it, such as 1280 × 1024 (the test's screen is smaller):
  // its designed size.
  void OpenFor(int day, int month, int year) {
    OpenOnTheTestScreen(day, month, year);
    if (View()->size() != kDesignedSize) {
      View()->resize(kDesignedSize);
      QApplication::processEvents();
    }
  }
  void OpenOnTheTestScreen(int day, int month, int year) {
    Control<QComboBox>(main.get(), "DAY")->setCurrentIndex(day - 1);
    Control<QComboBox>(main.get(), "MONTH")->setCurrentIndex(month - 1);
    Control<SpinEdit>(main.get(), "YEAR")->setValue(year);
    QTest::keyClick(Control<QComboBox>(main.get(), "DAY"), Qt::Key_Return);
    QTest::keyClick(Control<QComboBox>(main.get(), "DAY"), Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(View(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(View()));
  }

  static constexpr QSize kDesignedSize{1010, 772};

  // Types the second date with the keys a user presses and compares by Enter in the year field.
  void CompareWith(int day, int month, int year) {
    QComboBox* day_box = Control<QComboBox>("DAY2");
    day_box->setFocus();
    QTest::keyClick(day_box, Qt::Key_Home);
    for (int i = 1; i < day; ++i) QTest::keyClick(day_box, Qt::Key_Down);
    QTest::keyClick(day_box, Qt::Key_Tab);
    QWidget* month_box = QApplication::focusWidget();
    EXPECT_EQ(month_box->objectName(), "MONTH2");
    QTest::keyClick(month_box, Qt::Key_Home);
    for (int i = 1; i < month; ++i) QTest::keyClick(month_box, Qt::Key_Down);
    QTest::keyClick(month_box, Qt::Key_Tab);
    QWidget* year_field = QApplication::focusWidget();
    EXPECT_EQ(year_field->objectName(), "YEAR2");
    QTest::keyClick(year_field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(year_field, QString::number(year));
    QTest::keyClick(year_field, Qt::Key_Return);
  }

  QStringList Row(const char* table_name, int row) {
    QTableWidget* table = Control<QTableWidget>(table_name);
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
      texts.append(table->item(row, column)->text());
    }
    return texts;
  }

  kit::testing::FakeDesktop desktop;
  std::unique_ptr<Tfmain> main;
};

// Ctrl+L, a click on the button and Space on it all open the view on the square shown, with the
// keyboard in the first cell of the table; Escape and the close button close it.
TEST_F(TflinesTest, OpensByShortcutAndButtonOnTheSquareShown) {
  OpenFor(15, 7, 1985);
  EXPECT_EQ(View()->windowTitle(), "Линии квадрата");
  EXPECT_EQ(Control<QLabel>("FirstDate")->text(), "15.07.1985");
  EXPECT_EQ(QApplication::focusWidget(), Control<QTableWidget>("TableLines"));
  EXPECT_EQ(Control<QTableWidget>("TableLines")->currentRow(), 0);
  QTest::keyClick(View(), Qt::Key_Escape);
  EXPECT_FALSE(View()->isVisible());

  QToolButton* button = Control<QToolButton>(main.get(), "ButtonLines");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(View()->isVisible());
  QTest::mouseClick(Control<QToolButton>("ButtonClose"), Qt::LeftButton);
  EXPECT_FALSE(View()->isVisible());
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_TRUE(View()->isVisible());
  EXPECT_EQ(main->findChildren<Tflines*>().size(), 1) << "one view, opened again";
  EXPECT_TRUE(desktop.boxes.empty());
}

// A screen reader does not hear a closed date list change: each day and month the user picks
// with the keys is announced, in the main window and in the view alike.
TEST_F(TflinesTest, EveryDateListSaysTheItemPicked) {
  OpenFor(15, 7, 1985);
  for (QWidget* window : {static_cast<QWidget*>(main.get()), static_cast<QWidget*>(View())}) {
    const bool in_view = window == View();
    for (const char* name : {"DAY", "MONTH"}) {
      auto* list = Control<QComboBox>(window, in_view ? (std::string(name) + "2").c_str() : name);
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
      EXPECT_EQ(kit::LastAnnouncement(window), list->currentText()) << name << in_view;
      QTest::keyClick(list, Qt::Key_Up);
      EXPECT_EQ(kit::LastAnnouncement(window), list->currentText()) << name << in_view;
    }
  }
}

// Before anything is computed the view computes the date of the main window first; an impossible
// date is reported and opens nothing.
TEST_F(TflinesTest, OpeningBeforeAComputationComputesTheDateFirst) {
  Control<QComboBox>(main.get(), "DAY")->setCurrentIndex(30);
  Control<QComboBox>(main.get(), "MONTH")->setCurrentIndex(3);  // 31 April
  QTest::keyClick(Control<QComboBox>(main.get(), "DAY"), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(desktop.texts(), std::vector<QString>{"Такой даты не бывает"});
  EXPECT_EQ(View(), nullptr);

  Control<QComboBox>(main.get(), "DAY")->setCurrentIndex(0);
  Control<QComboBox>(main.get(), "MONTH")->setCurrentIndex(0);
  QTest::keyClick(Control<QComboBox>(main.get(), "DAY"), Qt::Key_L, Qt::ControlModifier);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(Control<BevelPanel>(main.get(), "Kvadrel_panel_4")->text(), "4444");
  EXPECT_EQ(Control<QLabel>("FirstDate")->text(), "01.01.2000");
}

// Each row holds a line, its cells, its strength with its band and its reading, in the usual
// order of the lines.
TEST_F(TflinesTest, TheTableHoldsEachLineWithCellsStrengthAndReading) {
  OpenFor(15, 7, 1985);
  const std::vector<QStringList> expected = {
      {"Цель (строка 1-4-7)", "111 4 777", "7, сильная"},
      {"Семья (строка 2-5-8)", "— 55 8", "3, слабая"},
      {"Стабильность (строка 3-6-9)", "33 66 99", "6, сильная"},
      {"Самооценка (столбец 1-2-3)", "111 — 33", "5, слабая"},
      {"Работа (столбец 4-5-6)", "4 55 66", "5, сильная"},
      {"Талант (столбец 7-8-9)", "777 8 99", "6, сильная"},
      {"Духовность (диагональ 1-5-9)", "111 55 99", "7, средняя"},
      {"Темперамент (диагональ 3-5-7)", "33 55 777", "7, сильная"}};
  QTableWidget* table = Control<QTableWidget>("TableLines");
  ASSERT_EQ(table->rowCount(), 8);
  for (int row = 0; row < 8; ++row) {
    const kvadrel::LineBand band = row == 1 || row == 3 ? kvadrel::LineBand::Weak
                                   : row == 6           ? kvadrel::LineBand::Middle
                                                        : kvadrel::LineBand::Strong;
    QStringList shown = expected[row];
    shown.append(Text(kvadrel::LineReading(row, band)));
    EXPECT_EQ(Row("TableLines", row), shown) << row;
  }
  // Every reading is read whole: the rows grow to their wrapped text.
  for (int row = 0; row < 8; ++row) {
    const QRect cell = table->visualItemRect(table->item(row, 3));
    const QRect needed = table->fontMetrics().boundingRect(
        QRect(0, 0, cell.width() - 8, 1000), Qt::TextWordWrap, table->item(row, 3)->text());
    EXPECT_GE(cell.height(), needed.height()) << row;
  }
}

// Every text of both tables is whole for every date: each line of the comparison's two-line cells
// fits its column in bold (as a picked-out line is drawn) and its row holds both lines, the lines
// table's wrapped texts their rows.
TEST_F(TflinesTest, EveryTextOfEveryDateIsWhole) {
  OpenFor(15, 7, 1985);
  QTableWidget* lines = Control<QTableWidget>("TableLines");
  QTableWidget* compare = Control<QTableWidget>("TableCompare");
  // The delegate keeps this much clear on either side of a cell's text.
  const int margins =
      2 * (compare->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, compare) + 1);
  QFont bold = compare->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  std::array<int, 4> widest = {};
  std::array<QString, 4> widest_text;
  const auto measure = [&](int column, const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    const int width = metrics.horizontalAdvance(text);
    if (width > widest[column]) {
      widest[column] = width;
      widest_text[column] = text;
    }
  };
  // A difference is at most the strongest line's strength.
  int strongest = 0;
  for (const kvadrel::SquareResult& square : kvadrel::SquaresOfEveryShape()) {
    const auto compared = kvadrel::CompareLines(square, square);
    const auto rows = kvadrel::ComparisonRows(square, square);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      measure(0, std::string(rows[i].Name));
      measure(1, rows[i].First.Strength);
      measure(1, rows[i].First.Cells);
      strongest = std::max(strongest, compared[i].First);
    }
  }
  EXPECT_EQ(strongest, 15);
  for (int difference = 0; difference <= strongest; ++difference) {
    measure(3, std::to_string(difference) + ", заметная");
  }
  widest[2] = widest[1];
  for (int column = 0; column < 4; ++column) {
    EXPECT_LE(widest[column] + margins, compare->columnWidth(column))
        << column << ": " << widest_text[column].toStdString();
  }
  EXPECT_EQ(compare->horizontalHeader()->length(), compare->viewport()->width());
  CompareWith(20, 2, 2000);
  for (int row = 0; row < 8; ++row) {
    EXPECT_GE(compare->rowHeight(row), 2 * metrics.lineSpacing()) << row << ": both lines";
  }

  // The lines table: the longest line texts wrap within their rows.
  for (const char* date : {"14.11.1111", "02.12.1122", "06.06.3666", "28.08.2222"}) {
    const QDate day = QDate::fromString(date, "dd.MM.yyyy");
    OpenFor(day.day(), day.month(), day.year());
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 4; ++column) {
        const QRect cell = lines->visualItemRect(lines->item(row, column));
        const QRect needed =
            lines->fontMetrics().boundingRect(QRect(0, 0, cell.width() - margins, 1000),
                                              Qt::TextWordWrap, lines->item(row, column)->text());
        EXPECT_GE(cell.height(), needed.height()) << date << ", " << row << ", " << column;
        EXPECT_LE(needed.width(), cell.width() - margins) << date << ", " << row << ", " << column;
      }
    }
    EXPECT_EQ(lines->verticalScrollBar()->maximum(), 0) << date << ": every row in sight";
  }
}

// The notes show every sentence without scrolling, up to all eight lines picked out (09.09.0066
// against 02.12.0022, the longest notes of any two dates), six (11.11.1111 against 15.07.1985)
// and seven (15.07.1985 against 20.02.2000); the window keeps its size.
TEST_F(TflinesTest, TheNotesShowEverySentenceWithoutScrolling) {
  struct Pair {
    QDate first, second;
    int picked;
  };
  const Pair pairs[] = {{QDate(66, 9, 9), QDate(22, 12, 2), 8},
                        {QDate(1111, 11, 11), QDate(1985, 7, 15), 6},
                        {QDate(1985, 7, 15), QDate(2000, 2, 20), 7}};
  for (const Pair& pair : pairs) {
    OpenFor(pair.first.day(), pair.first.month(), pair.first.year());
    const QSize size = View()->size();
    CompareWith(pair.second.day(), pair.second.month(), pair.second.year());
    auto* notes = Control<QPlainTextEdit>("NotesCompare");
    const QStringList shown = notes->toPlainText().split('\n');
    EXPECT_EQ(shown.size(), 1 + pair.picked + 1) << pair.second.toString().toStdString();
    EXPECT_TRUE(shown.back().contains("не предсказание"));
    QTextCursor end(notes->document());
    end.movePosition(QTextCursor::End);
    EXPECT_EQ(notes->verticalScrollBar()->maximum(), 0)
        << pair.first.toString().toStdString() << " and " << pair.second.toString().toStdString();
    EXPECT_LE(notes->cursorRect(end).bottom(), notes->viewport()->height())
        << "the last line whole";
    EXPECT_EQ(View()->size(), size);
  }
}

// A new result in the main window shows in the open view at once.
TEST_F(TflinesTest, TheViewFollowsANewResultOfTheMainWindow) {
  OpenFor(15, 7, 1985);
  CompareWith(20, 2, 2000);
  Control<QComboBox>(main.get(), "DAY")->setCurrentIndex(0);
  Control<QComboBox>(main.get(), "MONTH")->setCurrentIndex(0);
  Control<SpinEdit>(main.get(), "YEAR")->setValue(2000);
  QTest::mouseClick(Control<QToolButton>(main.get(), "SpeedButton1"), Qt::LeftButton);
  EXPECT_EQ(Control<QLabel>("FirstDate")->text(), "01.01.2000");
  EXPECT_EQ(Control<QTableWidget>("TableLines")->accessibleName(),
            "Линии первой даты 01.01.2000, их сила и значение");
  EXPECT_EQ(Row("TableLines", 0).mid(1, 2), (QStringList{"11 4444 —", "6, средняя"}));
  EXPECT_EQ(Row("TableCompare", 1), (QStringList{"Семья", "сила 3, слабая\n2 — 88",
                                                 "сила 7, сильная\n22222 — 88", "4, заметная"}));
}

// A second date typed with the keys puts both squares' lines side by side. Lines 3 or more apart
// are picked out in colour and in words, each with its sentence; the keyboard goes to the first
// of them, and the table's name sums the result up for a screen reader.
TEST_F(TflinesTest, ASecondDatePicksOutTheLinesThatDiffer) {
  OpenFor(15, 7, 1985);
  QTableWidget* table = Control<QTableWidget>("TableCompare");
  for (int row = 0; row < 8; ++row) {
    EXPECT_TRUE(Row("TableCompare", row)[3].isEmpty()) << "nothing compared yet, row " << row;
    EXPECT_EQ(table->item(row, 0)->background(), QBrush()) << row;
  }

  CompareWith(20, 2, 2000);
  EXPECT_TRUE(desktop.boxes.empty());
  // 7 3 6 5 5 6 7 7 against 0 7 2 5 2 2 0 0: all but самооценка differ by 3 or more; each side
  // with its strength in words over its cells.
  const std::vector<QStringList> expected = {
      {"Цель", "сила 7, сильная\n111 4 777", "сила 0, слабая\n— — —", "7, заметная"},
      {"Семья", "сила 3, слабая\n— 55 8", "сила 7, сильная\n22222 — 88", "4, заметная"},
      {"Стабильность", "сила 6, сильная\n33 66 99", "сила 2, слабая\n— 66 —", "4, заметная"},
      {"Самооценка", "сила 5, слабая\n111 — 33", "сила 5, слабая\n— 22222 —", "0"},
      {"Работа", "сила 5, сильная\n4 55 66", "сила 2, слабая\n— — 66", "3, заметная"},
      {"Талант", "сила 6, сильная\n777 8 99", "сила 2, слабая\n— 88 —", "4, заметная"},
      {"Духовность", "сила 7, средняя\n111 55 99", "сила 0, слабая\n— — —", "7, заметная"},
      {"Темперамент", "сила 7, сильная\n33 55 777", "сила 0, слабая\n— — —", "7, заметная"}};
  // The sentence of each line picked out names the date of its stronger side first.
  const auto sentence = [](int row, const char* stronger, const char* weaker) {
    return QString::fromUtf8(kvadrel::kLines[row].Name.data(), kvadrel::kLines[row].Name.size()) +
           ": " + QString::fromStdString(kvadrel::LineDifferenceMeaning(row, stronger, weaker));
  };
  const QStringList sentences = {
      sentence(0, "15.07.1985", "20.02.2000"), sentence(1, "20.02.2000", "15.07.1985"),
      sentence(2, "15.07.1985", "20.02.2000"), sentence(4, "15.07.1985", "20.02.2000"),
      sentence(5, "15.07.1985", "20.02.2000"), sentence(6, "15.07.1985", "20.02.2000"),
      sentence(7, "15.07.1985", "20.02.2000")};
  const QStringList pane = Control<QPlainTextEdit>("NotesCompare")->toPlainText().split('\n');
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(Row("TableCompare", row), expected[row]) << row;
    const bool picked = row != 3;
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(table->item(row, column)->background().color() == QColor(0xff, 0xd8, 0xd0), picked)
          << row << ", " << column;
      EXPECT_EQ(table->item(row, column)->font().bold(), picked) << row << ", " << column;
    }
  }
  EXPECT_EQ(sentences[1],
            "Семья: Родившемуся 20.02.2000 нужны дом и близость, родившемуся 15.07.1985 — больше "
            "свободы, и о том, чем для двоих станет семья, лучше говорить заранее.");
  const QString summary =
      "Вторая дата 20.02.2000. Заметные различия: цель, семья, стабильность, работа, талант, "
      "духовность, темперамент.";
  // The summary, the sentences in the order of the lines, the caveat.
  EXPECT_EQ(pane,
            QStringList{summary} + sentences + QStringList{Text(kvadrel::ComparisonCaveat())});
  EXPECT_EQ(table->accessibleName(), "Сравнение линий. " + summary);
  EXPECT_EQ(QApplication::focusWidget(), table);
  EXPECT_EQ(table->currentRow(), 0);
  EXPECT_EQ(table->currentColumn(), 3);

  // One line picked out: the summary names it alone.
  CompareWith(15, 3, 1980);
  EXPECT_EQ(table->accessibleName(),
            "Сравнение линий. Вторая дата 15.03.1980. Заметные различия: семья.");

  // A date much like the first: nothing picked out, and it says so.
  CompareWith(15, 7, 1985);
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(Row("TableCompare", row)[3], "0") << row;
    EXPECT_FALSE(table->item(row, 0)->font().bold()) << row;
  }
  EXPECT_EQ(table->accessibleName(),
            "Сравнение линий. Вторая дата 15.07.1985: заметных различий в линиях нет.");
}

// The button compares as Enter does, from each date control; an impossible second date is
// reported from each of them, with the date list left closed.
TEST_F(TflinesTest, TheButtonAndEnterCompareFromEveryDateControl) {
  OpenFor(15, 7, 1985);
  CompareWith(20, 2, 2000);
  Control<QComboBox>("DAY2")->setCurrentIndex(30);
  Control<QComboBox>("MONTH2")->setCurrentIndex(3);  // 31 April
  for (const char* name : {"DAY2", "MONTH2", "YEAR2"}) {
    desktop.boxes.clear();
    QTest::keyClick(Control<QWidget>(name), Qt::Key_Return);
    EXPECT_EQ(desktop.texts(), std::vector<QString>{"Такой даты не бывает"}) << name;
    EXPECT_FALSE(Control<QComboBox>("DAY2")->view()->isVisible()) << name;
  }
  desktop.boxes.clear();
  QTest::mouseClick(Control<QToolButton>("ButtonCompare"), Qt::LeftButton);
  EXPECT_EQ(desktop.texts(), std::vector<QString>{"Такой даты не бывает"});
  EXPECT_TRUE(Row("TableCompare", 1)[2].isEmpty());

  Control<QComboBox>("DAY2")->setCurrentIndex(0);
  Control<QComboBox>("MONTH2")->setCurrentIndex(0);
  Control<SpinEdit>("YEAR2")->setValue(2000);
  for (const char* name : {"DAY2", "MONTH2", "YEAR2"}) {
    Control<QTableWidget>("TableCompare")->item(1, 2)->setText(QString());
    QTest::keyClick(Control<QWidget>(name), Qt::Key_Return);
    EXPECT_EQ(Row("TableCompare", 1)[2], "сила 3, слабая\n2 — 88") << name;
  }
  Control<QTableWidget>("TableCompare")->item(1, 2)->setText(QString());
  QTest::mouseClick(Control<QToolButton>("ButtonCompare"), Qt::LeftButton);
  EXPECT_EQ(Row("TableCompare", 1)[2], "сила 3, слабая\n2 — 88");
}

// Enter, keypad Enter and Space press each button of the view, and the main window's «Линии...»,
// while it has the focus.
TEST_F(TflinesTest, EnterAndSpacePressEveryButton) {
  OpenFor(15, 7, 1985);
  View()->close();
  const auto press = [](const auto& key, QWidget* button) {
    button->setFocus();
    key(button);
  };
  for (const auto& [what, key] : kit::testing::kButtonKeys) {
    press(key, Control<QToolButton>(main.get(), "ButtonLines"));
    ASSERT_TRUE(View()->isVisible()) << what;
    Control<QComboBox>("DAY2")->setCurrentIndex(19);
    Control<QComboBox>("MONTH2")->setCurrentIndex(1);
    Control<SpinEdit>("YEAR2")->setValue(2000);
    Control<QTableWidget>("TableCompare")->item(0, 3)->setText(QString());
    press(key, Control<QToolButton>("ButtonCompare"));
    EXPECT_EQ(Row("TableCompare", 0)[3], "7, заметная") << what;
    EXPECT_EQ(View()->focusWidget(), Control<QTableWidget>("TableCompare")) << what;
    press(key, Control<QToolButton>("ButtonClose"));
    EXPECT_FALSE(View()->isVisible()) << what;
  }
  EXPECT_TRUE(desktop.boxes.empty());
}

// Tab walks the date controls, the button, both tables, the notes and the close button and comes
// round; Shift+Tab the other way. Arrows move within a table, Tab leaves it.
TEST_F(TflinesTest, TabReachesEveryControlBothWays) {
  OpenFor(15, 7, 1985);
  const QStringList order = {"DAY2",       "MONTH2",       "YEAR2",        "ButtonCompare",
                             "TableLines", "TableCompare", "NotesCompare", "ButtonClose"};
  kit::testing::ExpectTabOrderBothWays(Control<QWidget>("DAY2"), order);
  QTableWidget* table = Control<QTableWidget>("TableLines");
  table->setFocus();
  table->setCurrentCell(0, 0);
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Right);
  EXPECT_EQ(table->currentRow(), 1);
  EXPECT_EQ(table->currentColumn(), 1);
}

// The keyboard's place is seen: the table with the focus shows its current cell selected, the
// other none; a button with the focus looks different from one without.
TEST_F(TflinesTest, TheFocusIsSeen) {
  OpenFor(15, 7, 1985);
  CompareWith(20, 2, 2000);
  QTableWidget* lines = Control<QTableWidget>("TableLines");
  QTableWidget* compared = Control<QTableWidget>("TableCompare");
  EXPECT_TRUE(lines->selectedItems().isEmpty());
  EXPECT_EQ(compared->selectedItems().size(), 1);
  lines->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(lines->selectedItems().size(), 1);
  EXPECT_TRUE(compared->selectedItems().isEmpty());

  for (const char* name : {"ButtonCompare", "ButtonClose"}) {
    QWidget* button = Control<QWidget>(name);
    lines->setFocus();
    const QImage without = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    EXPECT_GE(DifferingPixels(button->grab().toImage(), without), 20) << name;
  }
}

// A screen reader meets the view as a frame with named controls and tables whose cells it reads
// with their column headers.
TEST_F(TflinesTest, ScreenReadersReadTheTablesCellByCell) {
  OpenFor(15, 7, 1985);
  CompareWith(20, 2, 2000);
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(View());
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Линии квадрата");
  const std::pair<const char*, const char*> names[] = {
      {"DAY2", "День второй даты"},
      {"MONTH2", "Месяц второй даты"},
      {"YEAR2", "Год второй даты"},
      {"ButtonCompare", "Сравнить"},
      {"ButtonClose", "Закрыть"},
      {"TableLines", "Линии первой даты 15.07.1985, их сила и значение"},
      {"TableCompare",
       "Сравнение линий. Вторая дата 20.02.2000. Заметные различия: цель, семья, стабильность, "
       "работа, талант, духовность, темперамент."},
      {"NotesCompare", "Что значат различия"}};
  for (const auto& [object, name] : names) {
    EXPECT_EQ(Control<QWidget>(object)->accessibleName(), QString::fromUtf8(name)) << object;
  }
  QAccessibleTableInterface* table =
      QAccessible::queryAccessibleInterface(Control<QWidget>("TableLines"))->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 8);
  EXPECT_EQ(table->columnCount(), 4);
  EXPECT_EQ(table->columnDescription(3), "Толкование");
  // A row is read whole, cell by cell: the line's name once, the cells in words.
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "Цель (строка 1-4-7)");
  EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name),
            "три единицы, одна четвёрка, три семёрки");
  EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), "пусто, две пятёрки, одна восьмёрка");
  EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), "сила 3, слабая");
  EXPECT_EQ(table->cellAt(2, 3)->text(QAccessible::Name),
            Text(kvadrel::LineReading(2, kvadrel::LineBand::Strong)));
  QAccessibleTableInterface* compared =
      QAccessible::queryAccessibleInterface(Control<QWidget>("TableCompare"))->tableInterface();
  ASSERT_NE(compared, nullptr);
  // Each side says which date it is.
  const std::vector<QString> row = {
      "Семья", "первая дата, сила 3, слабая: пусто, две пятёрки, одна восьмёрка",
      "вторая дата, сила 7, сильная: пять двоек, пусто, две восьмёрки", "разница 4, заметная"};
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(compared->cellAt(1, column)->text(QAccessible::Name), row[column]) << column;
  }
  EXPECT_EQ(compared->cellAt(3, 3)->text(QAccessible::Name), "разница 0");

  // The first date is heard where the keyboard is when the window opens, and once, labelled by
  // its caption. The second date's day box is heard by its day: no label names it.
  EXPECT_EQ(Control<QWidget>("TableLines")->accessibleName(),
            "Линии первой даты 15.07.1985, их сила и значение");
  QAccessibleInterface* date = QAccessible::queryAccessibleInterface(Control<QWidget>("FirstDate"));
  EXPECT_EQ(date->text(QAccessible::Name), "15.07.1985");
  const auto labels = date->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0].first->text(QAccessible::Name), "первая дата");
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(Control<QWidget>("DAY2"))
                  ->relations(QAccessible::Label)
                  .isEmpty());

  // The hidden row headers say nothing; no row number is offered.
  for (const char* name : {"TableLines", "TableCompare"}) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Control<QWidget>(name));
    for (int i = 0; i < view->childCount(); ++i) {
      QAccessibleInterface* child = view->child(i);
      if (child->role() == QAccessible::RowHeader) {
        EXPECT_TRUE(child->text(QAccessible::Name).isEmpty())
            << name << ": " << child->text(QAccessible::Name).toStdString();
      }
    }
  }
}

// The window says how both squares were counted, for comparing them with squares counted
// elsewhere: the working numbers and digits of each date, and how the third number is counted
// here. The longest such text of any date is shown whole, at the window's smallest size too.
TEST_F(TflinesTest, TheWindowSaysHowBothSquaresWereCounted) {
  OpenFor(15, 7, 1985);
  auto* counting = Control<QLabel>("LabelCounting");
  const QString note = Text(kvadrel::ThirdNumberNote());
  const QString first =
      "15.07.1985. Рабочие числа: 36, 9, 34, 7, 70, 16; цифры квадрата: 150719853693477016.";
  EXPECT_EQ(counting->text(), first + "\n\n" + note);
  CompareWith(5, 3, 99);
  EXPECT_EQ(counting->text(), first +
                                  "\n05.03.0099. Рабочие числа: 26, 8, 26, 8, 52, 16; цифры "
                                  "квадрата: 050300992682685216.\n" +
                                  note);
  CompareWith(31, 4, 2000);
  EXPECT_EQ(counting->text(), first + "\n\n" + note) << "nothing compared";

  // The longest line of any date: a date of 20 digits, the most any date has (the square's
  // tests check it), whose working numbers hold all but the date's 8 of them. Both dates alike;
  // the label wraps what its width does not hold.
  const kvadrel::SquareResult most = kvadrel::ComputeSquare(29, 9, 9999);
  ASSERT_EQ(most.Digits.size(), 20u);
  const std::string longest = kvadrel::CountingLine(most);
  const QString widest = "29.09.9999. " + QString::fromStdString(longest);
  for (const QSize size : {View()->minimumSize(), kDesignedSize}) {
    View()->resize(size);
    counting->setText(widest + '\n' + widest + '\n' + note);
    QApplication::processEvents();
    EXPECT_GE(counting->height(), counting->heightForWidth(counting->width()))
        << ::testing::PrintToString(size) << ": " << widest.toStdString();
    EXPECT_TRUE(View()->rect().contains(QRect(counting->pos(), counting->size())));
  }
  // Digits are drawn equally wide, so the line with most characters is the widest.
  const QFontMetrics metrics(counting->font());
  for (char digit = '1'; digit <= '9'; ++digit) {
    EXPECT_EQ(metrics.horizontalAdvance(QChar(digit)), metrics.horizontalAdvance(u'0')) << digit;
  }
}

// A comparison gives the keyboard to the first line picked out and tells screen readers of that
// cell after the table, so that it is heard after the summary, also when the same cell was the
// current one already (the button pressed again); Down then goes on to the next line.
TEST_F(TflinesTest, TheFirstLinePickedOutIsHeardAfterTheSummary) {
  OpenFor(15, 7, 1985);
  QTableWidget* table = Control<QTableWidget>("TableCompare");
  // A view tells screen readers of a new current cell only while it has the focus.
  std::vector<QModelIndex> told;
  QObject::connect(table->selectionModel(), &QItemSelectionModel::currentChanged,
                   [&](const QModelIndex& current) {
                     if (table->hasFocus() && current.isValid()) told.push_back(current);
                   });
  CompareWith(15, 3, 1980);  // only семья is picked out
  const QModelIndex family = table->model()->index(1, 3);
  EXPECT_EQ(QApplication::focusWidget(), table);
  EXPECT_EQ(told, std::vector<QModelIndex>{family});
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  EXPECT_TRUE(cells->cellAt(1, 3)->state().focused);

  told.clear();
  QTest::mouseClick(Control<QToolButton>("ButtonCompare"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), table);
  EXPECT_EQ(told, std::vector<QModelIndex>{family}) << "told again";
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(table->currentRow(), 2);
  EXPECT_TRUE(cells->cellAt(2, 3)->state().focused);
}

// Only the cell with the keyboard reports itself focused: a table the keyboard leaves has no
// focused cell, and gets its place back when the keyboard returns.
TEST_F(TflinesTest, OnlyTheCellWithTheKeyboardIsFocused) {
  OpenFor(15, 7, 1985);
  CompareWith(20, 2, 2000);
  QTableWidget* compared = Control<QTableWidget>("TableCompare");
  QAccessibleTableInterface* cells =
      QAccessible::queryAccessibleInterface(compared)->tableInterface();
  ASSERT_TRUE(cells->cellAt(0, 3)->state().focused);
  QTest::keyClick(compared, Qt::Key_Down);
  ASSERT_TRUE(cells->cellAt(1, 3)->state().focused);
  QTest::keyClick(compared, Qt::Key_Tab);
  EXPECT_EQ(View()->focusWidget(), Control<QWidget>("NotesCompare"));
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_FALSE(cells->cellAt(row, column)->state().focused) << row << ", " << column;
    }
  }
  QTest::keyClick(Control<QWidget>("NotesCompare"), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(View()->focusWidget(), compared);
  EXPECT_EQ(compared->currentRow(), 1);
  EXPECT_EQ(compared->currentColumn(), 3);
  EXPECT_TRUE(cells->cellAt(1, 3)->state().focused);
  EXPECT_EQ(compared->selectedItems().size(), 1);
}

// The notes are fitted to their pane as it is on screen: closing the window and opening it again,
// by the buttons or by Escape and Space on «Линии...», keeps their letters at the size they had.
TEST_F(TflinesTest, ReopeningTheWindowKeepsTheNotesAtTheirSize) {
  OpenFor(15, 7, 1985);
  CompareWith(1, 1, 2000);
  auto* notes = Control<QPlainTextEdit>("NotesCompare");
  EXPECT_EQ(notes->font().pixelSize(), 15);
  QToolButton* lines = Control<QToolButton>(main.get(), "ButtonLines");
  for (int again = 1; again <= 2; ++again) {
    QTest::mouseClick(Control<QToolButton>("ButtonClose"), Qt::LeftButton);
    ASSERT_FALSE(View()->isVisible());
    QTest::mouseClick(lines, Qt::LeftButton);
    ASSERT_TRUE(View()->isVisible());
    EXPECT_EQ(notes->font().pixelSize(), 15) << "opened again, " << again;
  }
  QTest::keyClick(View(), Qt::Key_Escape);
  lines->setFocus();
  QTest::keyClick(lines, Qt::Key_Space);
  ASSERT_TRUE(View()->isVisible());
  EXPECT_EQ(notes->font().pixelSize(), 15) << "opened again by the keys";
}

// An impossible second date is reported and clears the comparison, so that nothing stays shown
// compared with a date the controls no longer show; the controls keep the impossible date for
// the user to correct, and a possible one compares again.
TEST_F(TflinesTest, AnImpossibleSecondDateClearsTheComparison) {
  OpenFor(15, 7, 1985);
  CompareWith(20, 2, 2000);
  QTableWidget* table = Control<QTableWidget>("TableCompare");
  const QString prompt = QStringLiteral(
      "Выберите вторую дату и нажмите «Сравнить»: линии двух дат встанут рядом, заметные "
      "различия будут выделены.");
  CompareWith(31, 4, 2000);
  EXPECT_EQ(desktop.texts(), std::vector<QString>{"Такой даты не бывает"});
  EXPECT_EQ(Control<QComboBox>("DAY2")->currentText(), "31");
  EXPECT_EQ(Control<QComboBox>("MONTH2")->currentText(), "Апреля");
  for (int row = 0; row < 8; ++row) {
    EXPECT_TRUE(Row("TableCompare", row)[2].isEmpty()) << row;
    EXPECT_TRUE(Row("TableCompare", row)[3].isEmpty()) << row;
    EXPECT_EQ(table->item(row, 0)->background(), QBrush()) << row;
    EXPECT_FALSE(table->item(row, 0)->font().bold()) << row;
  }
  EXPECT_EQ(Control<QPlainTextEdit>("NotesCompare")->toPlainText(), prompt);
  EXPECT_EQ(table->accessibleName(), "Сравнение линий. " + prompt);

  desktop.boxes.clear();
  CompareWith(1, 1, 2000);
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Row("TableCompare", 2)[3], "6, заметная");
}

// The window opens inside the available area of its screen and can be made smaller, down to a
// minimum size, and larger: at its smallest, at the size it gets on a screen of 1024 × 768 with a
// 40 pixel taskbar (1008 × 682 inside a frame of 8, 38, 8, 8) and at its designed size, every
// control is in sight, inside the window and clear of the others.
TEST_F(TflinesTest, TheWindowOpensInsideTheScreenAndKeepsEveryControlInSightWhenResized) {
  OpenOnTheTestScreen(15, 7, 1985);
  CompareWith(20, 2, 2000);
  EXPECT_TRUE(View()->screen()->availableGeometry().contains(View()->frameGeometry()))
      << ::testing::PrintToString(View()->frameGeometry()) << " on "
      << ::testing::PrintToString(View()->screen()->availableGeometry());
  EXPECT_LE(View()->minimumWidth(), 800);
  EXPECT_LE(View()->minimumHeight(), 560);
  kit::testing::ExpectEveryControlInSight(
      View(),
      {"LabelFirst", "FirstDate", "LabelSecond", "DAY2", "MONTH2", "YEAR2", "ButtonCompare",
       "ButtonClose", "LabelCounting", "TableLines", "TableCompare", "NotesCompare"},
      {View()->minimumSize(), kit::testing::kSmallScreenWindow, kDesignedSize});
}

// The view keeps its classic colours under a dark desktop theme, like the main window.
TEST_F(TflinesTest, ADarkDesktopThemeChangesNothingInTheView) {
  kit::testing::ExpectTheSameUnderADarkTheme([this](const std::function<void()>& darken) {
    darken();
    OpenFor(15, 7, 1985);
    CompareWith(20, 2, 2000);
    const QImage image = View()->grab().toImage();
    main.reset();
    QApplication::processEvents();
    MakeMainWindow();
    return image;
  });
}

}  // namespace
