/*
 * Drives the window that keeps a list of people and their birth dates, through simulated keys and
 * mouse clicks on a real main window. A person goes in by choosing a date in the main window,
 * pressing Ctrl+D and typing a name; the tests then check the table, the file on disk, the
 * announcement for a screen reader and where the keyboard focus went. Message boxes and file
 * choices go through a fake desktop, which gathers the texts shown and supplies the paths. Focus
 * carries over from one helper to the next, so the order of the calls matters.
 */
#include "upeople.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUuid>
#include <functional>

#include "kit/accessibility.h"
#include "kit/keptlist.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/fakedesktop.h"
#include "kit/testing/qtprint.h"
#include "kit/testing/shownwindow.h"
#include "kit/testing/tabwalk.h"
#include "kit/testing/typing.h"
#include "ulines.h"
#include "umain.h"
#include "widgets/bevelpanel.h"
#include "widgets/spinedit.h"

namespace {

using kit::testing::Key;
using kit::testing::TypeInto;

// Types a text a character at a time, a character outside the basic plane (an emoji) as one key
// as a keyboard sends it, not as two halves.
void TypeText(QWidget* widget, const QString& text) {
  // The step at the end of the body adds to the loop's own. The emoji 👶🏽 is four UTF-16 units, two
  // surrogate pairs, and so goes out as two key events. A high surrogate that ends the text is
  // sent alone, so nothing is read past the end.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
    i += length - 1;
  }
}

// The main window with a data folder of the test's own. The folder is named after the
// application, which is named anew for each test: on Windows the roaming application data folder
// stands where it stands, and the tests, run side by side, would share one list there. On Linux
// the data folder is the test's own as well.
class TfpeopleTest : public kit::testing::ShownWindowTest<Tfmain, kit::testing::FakeDesktop> {
 protected:
  // The environment and the application name are set before the base class's set-up, so that
  // whatever it starts already sees this test's folder and not the user's own.
  void SetUp() override {
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    application_name_ = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("kvadrel-people-test-") +
                                         QUuid::createUuid().toString(QUuid::WithoutBraces));
    ShownWindowTest::SetUp();
  }
  void TearDown() override {
    ShownWindowTest::TearDown();
    // The path depends on the application name, so the folder is found and removed while the
    // test's name is still in force; the old name comes back only afterwards.
    const QFileInfo folder(QFileInfo(ListPath()).absolutePath());
    // The removal is recursive, so it goes ahead only when the folder bears this test's unique
    // name. A path that came out differently is left alone.
    if (folder.fileName() == QCoreApplication::applicationName()) {
      QDir(folder.filePath()).removeRecursively();
    }
    QCoreApplication::setApplicationName(application_name_);
    qunsetenv("XDG_DATA_HOME");
  }

  QString ListPath() const { return kit::KeptListPath(QStringLiteral("people.json")); }
  // Null until the window has been opened once, so a test opens it before using In() or Table().
  // Closing only hides it: it is still found afterwards.
  Tfpeople* People() { return window->findChild<Tfpeople*>(); }
  template <typename T>
  T* In(const char* name) {
    return Control<T>(People(), QString::fromLatin1(name));
  }
  QTableWidget* Table() { return In<QTableWidget>("TablePeople"); }

  // Chooses the date in the main window by keys: the day and month lists walked with Down, the
  // year typed.
  void ChooseDate(int day, int month, int year) {
    // The people window may be the active one after an earlier Remember(), so the main window is
    // brought to the front and waited for before keys are sent.
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    // Home goes to the first entry, so the number of Down presses is one less than the day or
    // month: 15 July takes 14 and 6. The two lists are walked independently, which lets a test
    // choose an impossible date such as 31 April.
    for (const auto& [name, steps] : {std::pair{"DAY", day - 1}, std::pair{"MONTH", month - 1}}) {
      auto* list = Control<QComboBox>(name);
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Home);
      for (int i = 0; i < steps; ++i) QTest::keyClick(list, Qt::Key_Down);
    }
    auto* year_field = Control<SpinEdit>("YEAR");
    year_field->setFocus();
    // The old year is selected and deleted first, or the new digits would be added to it. The
    // focus stays in this field, and Remember() presses Ctrl+D there.
    QTest::keyClick(year_field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(year_field, Qt::Key_Delete);
    TypeInto(year_field, QString::number(year));
  }

  // Keeps the date under the name as a user does: Ctrl+D in the main window, the name, Enter.
  void Remember(int day, int month, int year, const QString& name) {
    ChooseDate(day, month, year);
    Key(Qt::Key_D, Qt::ControlModifier);  // in the year field
    // A failed ASSERT leaves only this helper, not the test that called it. The waits are needed
    // because the name is typed into whichever widget has the focus, and that has to be the new
    // window's name field.
    ASSERT_NE(People(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(People()));
    QTRY_COMPARE(QApplication::activeWindow(), People());
    ASSERT_EQ(QApplication::focusWidget(), In<QLineEdit>("EditNewName"));
    TypeText(QApplication::focusWidget(), name);
    Key(Qt::Key_Return);
  }

  // The rows of the list as "name date note", top to bottom.
  QStringList Rows() {
    QStringList rows;
    for (int row = 0; row < Table()->rowCount(); ++row) {
      QStringList cells;
      // Each of the three cells must have an item, even for an empty note, as the text is read
      // through its pointer. An empty note leaves the row ending in a bar.
      for (int column = 0; column < 3; ++column) cells.append(Table()->item(row, column)->text());
      rows.append(cells.join(u'|'));
    }
    return rows;
  }

  // What a fresh copy of the program reads from the list's file, as "name|date|note".
  QStringList OnDisk() {
    // A separate list object loads the file afresh, so the result shows what was really saved and
    // not what the window holds in memory.
    kit::KeptList list(kvadrel::PeopleKind(), ListPath());
    EXPECT_EQ(list.Load(), QString());
    QStringList people;
    for (const kit::KeptItem& item : list.items()) {
      // An entry that cannot be read as a person becomes a blank one instead of being skipped, so
      // it spoils the comparison in the test.
      const kvadrel::Person person = kvadrel::PersonOf(item.fields).value_or(kvadrel::Person());
      people.append(person.name + u'|' + kvadrel::BirthText(person) + u'|' + person.note);
    }
    // Sorted here so that the expected text does not depend on the order of the entries in the
    // file.
    people.sort();
    return people;
  }

  void SelectRow(int row) {
    Table()->setFocus();
    // Ctrl+Home goes to the first cell from wherever the keyboard was, then one Down is pressed
    // per row. The focus stays in the table, so a key pressed next, such as Enter or Delete, acts
    // on this row.
    QTest::keyClick(Table(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < row; ++i) QTest::keyClick(Table(), Qt::Key_Down);
    ASSERT_EQ(Table()->currentRow(), row);
  }

  // Serves as the data home while the test runs and is deleted with its contents when the fixture
  // is destroyed.
  QTemporaryDir data_;
  QString application_name_;
};

TEST_F(TfpeopleTest, KeepsNothingUntilSomeoneIsRemembered) {
  // With Shift the shortcut only opens the list; without it, Ctrl+D also keeps the date shown.
  QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_NE(People(), nullptr);
  EXPECT_TRUE(People()->isVisible());
  EXPECT_EQ(Table()->rowCount(), 0);
  EXPECT_EQ(Table()->accessibleName(), QStringLiteral("Люди: список пуст"));
  People()->close();
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(ListPath()).absolutePath()))
      << "a user who keeps nobody gets no folder and no file";
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(TfpeopleTest, RemembersTheDateShownUnderTheNameTyped) {
  Remember(15, 7, 1985, QStringLiteral("Анна Ивановна 👶🏽"));
  EXPECT_EQ(People()->windowTitle(), QStringLiteral("Люди"));
  EXPECT_EQ(In<QLabel>("AddDate")->text(), QStringLiteral("15.07.1985"));
  EXPECT_EQ(Rows(),
            QStringList({QStringLiteral("Анна Ивановна 👶🏽|15.07.1985|")}));
  EXPECT_EQ(
      kit::LastAnnouncement(People()),
      QStringLiteral(
          "Добавлено в список: Анна Ивановна 👶🏽, 15.07.1985"));
  EXPECT_EQ(OnDisk(),
            QStringList({QStringLiteral("Анна Ивановна 👶🏽|15.07.1985|")}));
  EXPECT_EQ(QApplication::focusWidget(), Table()) << "the keyboard goes to the person kept";

  // A name the user did not type is asked for; the date alone is not kept.
  In<QLineEdit>("EditNewName")->setFocus();
  // Enter with the name field empty brings up one message that quotes the date, and the row count
  // below stays at one.
  Key(Qt::Key_Return);
  EXPECT_EQ(desktop.texts(),
            std::vector<QString>{QStringLiteral("Напишите имя того, кто родился 15.07.1985.")});
  EXPECT_EQ(Table()->rowCount(), 1);

  // An impossible date in the main window is not kept.
  desktop.boxes.clear();
  // April has 30 days. The boxes were cleared just before because texts() is compared as a whole,
  // and the earlier request for a name would still be in it. The main window must stay active
  // after the refusal.
  ChooseDate(31, 4, 2000);
  Key(Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(window->isActiveWindow());
  EXPECT_EQ(desktop.texts(), std::vector<QString>{QStringLiteral("Такой даты не бывает")});
}

TEST_F(TfpeopleTest, OpensAPersonInTheMainWindow) {
  Remember(15, 7, 1985, QStringLiteral("Анна"));
  Remember(1, 1, 2000, QStringLiteral("Борис"));
  // Rows are ordered by name, so Анна is row 0. The main window still holds 01.01.2000 from the
  // second Remember(), so day, month and year all have to change for the checks below to pass.
  SelectRow(0);
  Key(Qt::Key_Return);
  EXPECT_EQ(Control<QComboBox>("DAY")->currentText(), QStringLiteral("15"));
  EXPECT_EQ(Control<QComboBox>("MONTH")->currentText(), QStringLiteral("Июля"));
  EXPECT_EQ(Control<SpinEdit>("YEAR")->value(), 1985);
  // Checked besides the date fields, which could change while the square stayed that of the
  // earlier date.
  EXPECT_EQ(Control<BevelPanel>("Kvadrel_panel_1")->text(), QStringLiteral("111"));
  EXPECT_EQ(kit::LastAnnouncement(People()), QStringLiteral("Открыт квадрат: Анна, 15.07.1985"));

  QTest::mouseClick(In<QPushButton>("ButtonOpen"), Qt::LeftButton);  // the same by the mouse
  SelectRow(1);
  QTest::mouseClick(In<QPushButton>("ButtonOpen"), Qt::LeftButton);
  EXPECT_EQ(Control<SpinEdit>("YEAR")->value(), 2000);
  EXPECT_EQ(Control<BevelPanel>("Kvadrel_panel_4")->text(), QStringLiteral("4444"));
}

TEST_F(TfpeopleTest, ComparesAnyTwoInTheLinesWindow) {
  Remember(15, 7, 1985, QStringLiteral("Анна"));
  Remember(20, 2, 2000, QStringLiteral("Борис"));
  Remember(3, 3, 1970, QStringLiteral("Вера"));
  SelectRow(0);  // Анна
  auto* with = In<QComboBox>("ComboCompare");
  // The selected person is left out, so the list holds Борис and then Вера, and one Down from the
  // first entry reaches Вера.
  EXPECT_EQ(with->count(), 2) << "everyone but Анна";
  with->setFocus();
  QTest::keyClick(with, Qt::Key_Down);
  EXPECT_EQ(with->currentText(), QStringLiteral("Вера, 03.03.1970"));
  EXPECT_EQ(kit::LastAnnouncement(People()), QStringLiteral("Вера, 03.03.1970"))
      << "the one chosen, which Orca does not say of a list box";
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);  // «Сравнить»
  auto* lines = window->findChild<Tflines*>();
  ASSERT_NE(lines, nullptr);
  EXPECT_TRUE(lines->isVisible());
  // The date last entered in the main window was 03.03.1970, so 15.07.1985 here has to come from
  // the row selected in the table.
  EXPECT_EQ(Control<QLabel>(lines, "FirstDate")->text(), QStringLiteral("15.07.1985"));
  EXPECT_EQ(Control<QComboBox>(lines, "DAY2")->currentText(), QStringLiteral("3"));
  EXPECT_EQ(Control<QComboBox>(lines, "MONTH2")->currentText(), QStringLiteral("Марта"));
  EXPECT_EQ(Control<SpinEdit>(lines, "YEAR2")->value(), 1970);
  EXPECT_TRUE(Control<QTableWidget>(lines, "TableCompare")
                  ->accessibleName()
                  .startsWith(QStringLiteral("Сравнение линий. Вторая дата 03.03.1970")));
  lines->close();
}

TEST_F(TfpeopleTest, RenamesAndKeepsANote) {
  Remember(15, 7, 1985, QStringLiteral("Анна"));
  // The person just kept is already the selected one, so the name field is filled without touching
  // the table.
  auto* name = In<QLineEdit>("EditName");
  EXPECT_EQ(name->text(), QStringLiteral("Анна"));
  kit::testing::ClearAndType(name, QStringLiteral("Анна Петровна"));
  Key(Qt::Key_Return);
  auto* note = In<QPlainTextEdit>("EditNote");
  // The semicolon and the quotation marks must come back unchanged from the file.
  TypeInto(note, QStringLiteral("сестра; любит \"Мастера\""));
  // A plain text editor by default takes Tab as a character. Here it must move on to the button,
  // or a keyboard user could not leave the note.
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), In<QPushButton>("ButtonNote"));
  Key(Qt::Key_Space);
  EXPECT_EQ(Rows(),
            QStringList({QStringLiteral("Анна Петровна|15.07.1985|сестра; любит \"Мастера\"")}));
  EXPECT_EQ(OnDisk(),
            QStringList({QStringLiteral("Анна Петровна|15.07.1985|сестра; любит \"Мастера\"")}));
  EXPECT_EQ(kit::LastAnnouncement(People()),
            QStringLiteral("Заметка сохранена: Анна Петровна, 15.07.1985"));
}

TEST_F(TfpeopleTest, RemovesAndPutsBackTheLastRemoved) {
  Remember(15, 7, 1985, QStringLiteral("Анна"));
  Remember(1, 1, 2000, QStringLiteral("Борис"));
  SelectRow(0);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Rows(), QStringList({QStringLiteral("Борис|01.01.2000|")}));
  EXPECT_EQ(OnDisk(), QStringList({QStringLiteral("Борис|01.01.2000|")}));
  EXPECT_EQ(kit::LastAnnouncement(People()),
            QStringLiteral("Удалено из списка: Анна, 15.07.1985. Вернуть: «Отменить», Ctrl+Z."));
  // The focus must stay in the table after the removal, so that Ctrl+Z or another Delete can
  // follow at once.
  EXPECT_EQ(QApplication::focusWidget(), Table());
  // Борис has the row the keyboard was on: a screen reader reads that cell alone, so it says the
  // whole row.
  EXPECT_EQ(
      kit::testing::Accessible(Table())->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
      QStringLiteral("Борис, 01.01.2000"));
  EXPECT_TRUE(In<QPushButton>("ButtonUndo")->isEnabled());

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Rows(),
            QStringList({QStringLiteral("Анна|15.07.1985|"), QStringLiteral("Борис|01.01.2000|")}));
  EXPECT_EQ(OnDisk(),
            QStringList({QStringLiteral("Анна|15.07.1985|"), QStringLiteral("Борис|01.01.2000|")}));
  EXPECT_EQ(kit::LastAnnouncement(People()),
            QStringLiteral("Возвращено в список: Анна, 15.07.1985"));
  EXPECT_FALSE(In<QPushButton>("ButtonUndo")->isEnabled()) << "only the last removal is undone";

  // By the mouse.
  SelectRow(1);
  QTest::mouseClick(In<QPushButton>("ButtonRemove"), Qt::LeftButton);
  QTest::mouseClick(In<QPushButton>("ButtonUndo"), Qt::LeftButton);
  EXPECT_EQ(Table()->rowCount(), 2);
  // Neither removing nor restoring asks for confirmation; undo takes the place of a question.
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(TfpeopleTest, SortsByNameOrByDate) {
  // The three are chosen so that the order of entry (вера, Анна, Борис), the order by name (Анна,
  // Борис, вера) and the order by date (1970, 1985, 2000) all differ. A list left unsorted cannot
  // pass either check.
  Remember(15, 7, 1985, QStringLiteral("вера"));
  Remember(1, 1, 2000, QStringLiteral("Анна"));
  Remember(3, 3, 1970, QStringLiteral("Борис"));
  EXPECT_EQ(Rows(),
            QStringList({QStringLiteral("Анна|01.01.2000|"), QStringLiteral("Борис|03.03.1970|"),
                         QStringLiteral("вера|15.07.1985|")}));
  auto* order = In<QComboBox>("ComboOrder");
  order->setFocus();
  QTest::keyClick(order, Qt::Key_Down);
  EXPECT_EQ(order->currentText(), QStringLiteral("по дате рождения"));
  EXPECT_EQ(Rows(),
            QStringList({QStringLiteral("Борис|03.03.1970|"), QStringLiteral("вера|15.07.1985|"),
                         QStringLiteral("Анна|01.01.2000|")}));
  EXPECT_EQ(
      kit::LastAnnouncement(People()),
      QStringLiteral("Список упорядочен по дате рождения, первая строка — «Борис, 03.03.1970»."));
  EXPECT_EQ(QApplication::focusWidget(), order) << "the keyboard stays on the order";
}

TEST_F(TfpeopleTest, ExportsAndImportsACsvFile) {
  Remember(15, 7, 1985, QStringLiteral("Анна; старшая"));
  QTemporaryDir folder;
  // The path is given without an extension, and the file is then looked for with .csv added.
  desktop.save_path = folder.filePath(QStringLiteral("мои люди"));
  QTest::mouseClick(In<QPushButton>("ButtonSaveAs"), Qt::LeftButton);
  EXPECT_EQ(desktop.suggested_names, std::vector<QString>{QStringLiteral("Люди.csv")});
  QFile saved(desktop.save_path + QStringLiteral(".csv"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
  // encoding, and its lines end in CR LF. The name is quoted because it contains the separator,
  // and the empty note leaves a semicolon at the end of the row.
  EXPECT_EQ(saved.readAll(), QByteArray("\xEF\xBB\xBFИмя;Дата рождения;Заметка\r\n"
                                        "\"Анна; старшая\";15.07.1985;\r\n"));

  const QString import = folder.filePath(QStringLiteral("из таблицы.csv"));
  QFile file(import);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "Имя;Дата рождения;Заметка\n"
      "Анна; старшая;15.07.1985;\n"
      "\"Анна; старшая\";15.07.1985;\n"
      "Борис;20.02.2000;друг\n"
      "Вера;31.04.2000;\n");
  // Closing writes out the buffered text, which the import would otherwise not find in the file.
  file.close();
  desktop.open_path = import;
  In<QPushButton>("ButtonImport")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(desktop.offered_open_filters, QStringLiteral("CSV (*.csv);;Все файлы (*)"));
  EXPECT_EQ(desktop.texts(),
            std::vector<QString>{
                QStringLiteral("Добавление из файла %1.\n"
                               "Принято строк: 1.\n"
                               "Не принято строк: 3.\n"
                               "Строка 2: в ней 4 поля, а нужно 3: Имя;Дата рождения;Заметка.\n"
                               "Строка 3: этот человек с этой заметкой уже есть в списке.\n"
                               "Строка 5: дата «31.04.2000» не в виде ДД.ММ.ГГГГ или такой даты "
                               "не бывает.")
                    .arg(import)});
  EXPECT_EQ(OnDisk(), QStringList({QStringLiteral("Анна; старшая|15.07.1985|"),
                                   QStringLiteral("Борис|20.02.2000|друг")}));
}

TEST_F(TfpeopleTest, TellsOfADamagedFileAndNeverWritesOverIt) {
  // The folder does not exist until someone is kept, and opening a file for writing does not
  // create it.
  QDir().mkpath(QFileInfo(ListPath()).absolutePath());
  QFile file(ListPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The JSON stops after the name, with the object and the array still open. It is 79 characters
  // but 83 bytes in UTF-8, as the four Cyrillic letters take two each; hence the byte 83 in the
  // message.
  file.write(R"({"format": "kvadrel-people", "version": 1, "items": [{"id": "a", "name": "Анна")");
  file.close();
  QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].kind, kit::testing::Box::Message);
  // The damaged file is kept under another name, so its contents can still be recovered although
  // the list starts empty.
  const QStringList aside = QFileInfo(ListPath()).absoluteDir().entryList({"people-unreadable-*"});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(desktop.texts().front().startsWith(
      QStringLiteral("Файл списка «Люди» «%1» не удалось прочитать: он обрывается на байте 83")
          .arg(QDir::toNativeSeparators(ListPath()))))
      << desktop.texts()[0].toStdString();
  EXPECT_TRUE(
      desktop.texts()[0].endsWith(QStringLiteral("Резервной копии нет, список начат заново.")));
  EXPECT_EQ(Table()->rowCount(), 0);
  People()->close();
}

// Every control of the window by Tab, each with a Russian name a screen reader says.
TEST_F(TfpeopleTest, EveryControlIsReachedByTabAndNamed) {
  // Three people are needed: after one is removed two remain, so the comparison still has someone
  // to offer besides the selected person. Disabled controls are passed over by Tab, which is why
  // undo must be available too.
  Remember(15, 7, 1985, QStringLiteral("Анна"));
  Remember(1, 1, 2000, QStringLiteral("Борис"));
  Remember(3, 3, 1970, QStringLiteral("Вера"));
  SelectRow(2);
  Key(Qt::Key_Delete);  // «Отменить» now has something to undo
  const QStringList order = {"EditNewName",  "ButtonAdd",    "TablePeople",   "ComboOrder",
                             "ButtonOpen",   "ComboCompare", "ButtonCompare", "EditName",
                             "ButtonRename", "EditNote",     "ButtonNote",    "ButtonRemove",
                             "ButtonUndo",   "ButtonSaveAs", "ButtonImport",  "ButtonClose"};
  kit::testing::ExpectTabOrderBothWays(In<QWidget>("EditNewName"), order);
  for (const QString& name : order) {
    const QString spoken =
        QAccessible::queryAccessibleInterface(In<QWidget>(name.toLatin1().constData()))
            ->text(QAccessible::Name);
    EXPECT_FALSE(spoken.isEmpty()) << name.toStdString();
    // The letters ё and Ё are listed apart because they lie outside the ranges а-я and А-Я.
    EXPECT_TRUE(spoken.contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]"))))
        << name.toStdString() << ": " << spoken.toStdString();
  }
  Key(Qt::Key_Escape);
  EXPECT_FALSE(People()->isVisible());
}

TEST_F(TfpeopleTest, FitsTheSmallScreenAndKeepsItsLookUnderADarkTheme) {
  Remember(15, 7, 1985, QStringLiteral("Анна"));
  const QRect frame = People()->frameGeometry();
  // With these allowances the window itself may be at most 1008 by 722.
  EXPECT_LE(People()->width() + 16, 1024);
  EXPECT_LE(People()->height() + 46, 768);
  EXPECT_TRUE(People()->screen()->availableGeometry().contains(frame));
  People()->close();
  // Each call opens the window anew, takes its picture and closes it again, so the next one starts
  // from the same state. The focus is put in the same field each time, since a focus mark
  // elsewhere would make the pictures differ.
  kit::testing::ExpectTheSameUnderADarkTheme([this](const std::function<void()>& darken) {
    darken();
    window->activateWindow();
    // EXPECT is used and not ASSERT, because ASSERT returns without a value and this function must
    // return an image.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(People()));
    In<QLineEdit>("EditNewName")->setFocus();
    const QImage image = People()->grab().toImage();
    People()->close();
    return image;
  });
}

}  // namespace
