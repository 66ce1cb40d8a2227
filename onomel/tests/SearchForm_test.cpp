#include "SearchForm.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <set>

#include "ProfileForm.h"
#include "Unit1.h"
#include "core/perception/profile.h"
#include "core/perception/score.h"
#include "core/wholename/wholename.h"
#include "fakedesktop.h"
#include "kit/accessibility.h"
#include "kit/testing/activations.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/typing.h"
#include "kit/testing/windowcheck.h"
#include "kit/testing/windowsizes.h"
#include "mainwindowtest.h"
#include "tables.h"
#include "widgets/cp1251text.h"
#include "widgets/matchdelegate.h"
#include "widgets/memo.h"
#include "widgets/pagecontrol.h"
#include "widgets/panel.h"
#include "widgets/simplecombobox.h"
#include "widgets/statictext.h"

namespace {

using kit::testing::TypeInto;

// Scans the table from the front, comparing in CP1251, and returns the 1-based number of the first
// match. Record numbers start at 1, so 0 can only mean that the name is absent; check for it
// before passing the result to Record if the name might be missing.
int RecordNumber(const onomel::NameTable& table, const QString& name) {
  for (int number = 1; number <= table.Size(); ++number) {
    if (table.Record(number)->Name == ToCp1251(name)) return number;
  }
  return 0;
}

class SearchFormTest : public MainWindowTest {
 protected:
  template <typename T>
  T* Search(const QString& name) {
    return Control<T>(window->SearchForm(), name);
  }
  QListWidget* Results() { return Search<QListWidget>("ListResults"); }
  QLineEdit* Meaning() { return Search<QLineEdit>("EditMeaning"); }
  QLineEdit* Patronymic() { return Search<QLineEdit>("EditPatronymic"); }

  // The main window comes forward, as when the user clicks it.
  void ActivateMain() {
    window->activateWindow();
    // Activation is a request that completes through events. Without the wait, the keys that
    // follow could be sent while the search window still has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Ctrl+F where the keyboard is in the main window; true when the search window opened.
  bool PressCtrlF() {
    // A window's focusWidget() is the child that holds the focus within it, even while another
    // window is active. The window itself is the fallback when no child has been focused.
    QWidget* focused = window->focusWidget() ? window->focusWidget() : window.get();
    QTest::keyClick(focused, Qt::Key_F, Qt::ControlModifier);
    // The form is kept after it is closed, so a non-null pointer alone does not show that it
    // opened. For the same reason an answer of false means something only if the form was hidden
    // before the call.
    return window->SearchForm() != nullptr && window->SearchForm()->isVisible();
  }

  void OpenSearch() {
    // The shortcut works only on the two name pages; this relies on the main window starting on
    // the female one. Waiting for activation matters because QApplication::focusWidget() and Tab
    // movement depend on the active window.
    ASSERT_TRUE(PressCtrlF());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->SearchForm()));
  }

  QStringList ResultNames() {
    QStringList names;
    for (int row = 0; row < Results()->count(); ++row) {
      // The names come from the accessible text because the visible text also holds the list mark
      // and the first meaning line.
      names << Results()->item(row)->data(Qt::AccessibleTextRole).toString();
    }
    return names;
  }

  // The names the core finds for a query, as the results should list them.
  static QStringList CoreNames(const onomel::SearchQuery& query) {
    // Built on the first call and shared by the later ones, so the tables are indexed once for
    // this helper. The returned order is kept, so comparing with ResultNames checks the ranking as
    // well as the set of names.
    static const onomel::NameIndex index(onomel::Tables());
    QStringList names;
    for (const onomel::SearchHit& hit : index.Search(query)) {
      names << FromCp1251(index.Record(hit).Name.view()).trimmed();
    }
    return names;
  }

  // A click on a list choice's round mark.
  void ClickRadio(const char* name) {
    auto* radio = Search<QRadioButton>(name);
    // A point 8 pixels from the left edge hits the mark however wide the button is laid out. The
    // centre of a wide radio button can fall outside the part that reacts to clicks.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
  }

  QString CountText() { return Search<QLabel>("LabelCount")->text(); }

  // What a screen reader was last told in the search window, once the events of the keys pressed
  // so far have been handled.
  QString Announced() {
    QApplication::processEvents();
    return kit::LastAnnouncement(window->SearchForm());
  }

  // The parts of a result's text set off in bold.
  static QStringList BoldParts(const QListWidgetItem* item) {
    QStringList parts;
    for (const QVariant& range : item->data(Qt::UserRole + 2).toList()) {
      parts << item->text().mid(range.toPoint().x(), range.toPoint().y());
    }
    return parts;
  }

  static QString AccessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }

  QLabel* PatronymicForms() { return Search<QLabel>("LabelPatronymicForms"); }
  QCheckBox* CleanJunctions() { return Search<QCheckBox>("CheckCleanJunctions"); }
  QCheckBox* WholeNameOrder() { return Search<QCheckBox>("CheckWholeNameOrder"); }

  // The result of the record name (of the list given, when both are searched), or null.
  QListWidgetItem* ResultOf(const QString& name) {
    for (int row = 0; row < Results()->count(); ++row) {
      QListWidgetItem* item = Results()->item(row);
      if (RecordName(item) == name) return item;
    }
    return nullptr;
  }
  // The name of a result's record, whatever the result is heard by.
  static QString RecordName(const QListWidgetItem* item) {
    const onomel::NameTables& tables = onomel::Tables();
    const onomel::NameTable& table =
        item->data(Qt::UserRole).toBool() ? tables.FemaleNames : tables.MaleNames;
    return FromCp1251(table.Record(item->data(Qt::UserRole + 1).toInt())->Name.view()).trimmed();
  }
  QStringList RecordNames() {
    QStringList names;
    for (int row = 0; row < Results()->count(); ++row) names << RecordName(Results()->item(row));
    return names;
  }
  static QString Detail(const QListWidgetItem* item) {
    return item->data(MatchDelegate::kDetailRole).toString();
  }

  // Runs action; if the stress dialog opens meanwhile, clicks the letter at stress and confirms,
  // or presses Escape for stress 0. asked tells whether it opened.
  void AnsweringTheStressDialog(int stress, const std::function<void()>& action) {
    asked = false;
    QTimer::singleShot(0, window.get(), [this, stress] {
      auto* dialog = qobject_cast<TAccentDlg*>(QApplication::activeModalWidget());
      if (!dialog) return;
      asked = true;
      if (stress == 0) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
      }
      desktop.answers.push_back(true);
      QTest::mouseClick(
          dialog->findChild<QPushButton*>(QStringLiteral("LetterButton%1").arg(stress)),
          Qt::LeftButton);
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the stress dialog refused letter " << stress;
        QTest::keyClick(dialog, Qt::Key_Escape);
      }
    });
    action();
    QApplication::processEvents();
  }
  bool asked = false;
};

TEST_F(SearchFormTest, CtrlFOpensItFromEitherNamePageOnly) {
  // This has to run before the first shortcut, which creates the form.
  EXPECT_EQ(window->SearchForm(), nullptr) << "made when first asked for";
  ASSERT_EQ(Pages()->currentWidget()->objectName(), "TabSheetF");
  ASSERT_TRUE(PressCtrlF()) << "female page";
  ASSERT_TRUE(QTest::qWaitForWindowActive(window->SearchForm()));
  EXPECT_EQ(window->SearchForm()->windowTitle(), "Подбор имени");
  EXPECT_EQ(QApplication::focusWidget(), Meaning()) << "the keyboard is in the meaning edit";
  // Escape hides the form without destroying it, so the same pointer can be asked about its
  // visibility on the next line.
  QTest::keyClick(Meaning(), Qt::Key_Escape);
  EXPECT_FALSE(window->SearchForm()->isVisible());

  ActivateMain();
  ClickTab(0);
  EXPECT_TRUE(PressCtrlF()) << "male page";
  // Must be closed before the loop: PressCtrlF reports whether the form is visible, so one left
  // open would make the pages without a search look as if they had opened it.
  window->SearchForm()->close();

  for (int page : {2, 3}) {
    ActivateMain();
    ClickTab(page);
    EXPECT_FALSE(PressCtrlF()) << "page " << page;
  }
}

// The button sits in the free strip under the meaning panel, fully inside its page, and opens
// the window with a click or with the keyboard.
// Alt+З, the mnemonic of «Значение:», takes the keyboard back to the meaning edit from wherever
// it is in the window.
TEST_F(SearchFormTest, AltZeTakesTheKeyboardToTheMeaning) {
  ASSERT_TRUE(PressCtrlF());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window->SearchForm()));
  for (QWidget* from : std::initializer_list<QWidget*>{Results(), Search<QWidget>("ComboScale1"),
                                                       Search<QWidget>("RadioMale")}) {
    from->setFocus();
    ASSERT_TRUE(from->hasFocus()) << from->objectName().toStdString();
    // З, as a Russian keyboard sends it (QTest::keyClick takes ASCII keys only).
    QTest::sendKeyEvent(QTest::Click, from, static_cast<Qt::Key>(0x0417), QStringLiteral("з"),
                        Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Meaning()) << from->objectName().toStdString();
  }
  window->SearchForm()->close();
}

TEST_F(SearchFormTest, TheButtonOnEachNamePageOpensIt) {
  for (const char page : {'F', 'M'}) {
    if (page == 'M') ClickTab(0);
    auto* button = Control<QPushButton>(QString("ButtonSearch%1").arg(page));
    const QWidget* panel = Control<QWidget>(QString("Panel%1").arg(page));
    const QWidget* list = Control<QWidget>(QString("ComboBox%1").arg(page));
    EXPECT_EQ(button->text(), "Подбор имени…");
    EXPECT_EQ(button->accessibleName(), "Подбор имени");
    EXPECT_TRUE(button->isFlat());
    EXPECT_EQ(button->geometry(), QRect(171, 209, 109, 18));
    EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << page;
    EXPECT_FALSE(button->geometry().intersects(panel->geometry())) << page;
    EXPECT_FALSE(button->geometry().intersects(list->geometry())) << page;
    EXPECT_GE(button->width(), button->sizeHint().width()) << "the caption is not cut";
    EXPECT_EQ(panel->geometry(), QRect(195, 16, 297, 191)) << "the panel stays in its place";

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_NE(window->SearchForm(), nullptr);
    EXPECT_TRUE(window->SearchForm()->isVisible()) << page;
    window->SearchForm()->close();

    ActivateMain();
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(window->SearchForm()->isVisible()) << page << " by Space";
    window->SearchForm()->close();
  }
}

TEST_F(SearchFormTest, TypingAMeaningUpdatesTheResultsAndTheirCount) {
  OpenSearch();
  EXPECT_EQ(Results()->count(), 884) << "no criterion: every name";
  EXPECT_EQ(CountText(), "Найдено: 884");

  const QString typed = "побед";
  for (int length = 1; length <= typed.size(); ++length) {
    TypeInto(Meaning(), typed.mid(length - 1, 1));
    onomel::SearchQuery query;
    query.meaning = ToCp1251(typed.left(length));
    ASSERT_EQ(ResultNames(), CoreNames(query)) << typed.left(length).toStdString();
    ASSERT_EQ(CountText(), QString("Найдено: %1").arg(Results()->count()));
    // After every key the count of what the window shows, not the one before it.
    ASSERT_EQ(Announced(), CountText()) << typed.left(length).toStdString();
  }
  // победа in its forms first, then победитель, побеждающий, победоносец
  EXPECT_EQ(ResultNames(),
            QStringList({"Вероника", "Виктория", "Ника", "Зигмунд", "Зигфрид", "Андроник",
                         "Викентий", "Виктор", "Винсент", "Калина", "Никанор", "Никита", "Никифор",
                         "Никодим", "Николай", "Никон"}));
  EXPECT_EQ(Results()->accessibleDescription(), "Найдено: 16");

  // Each result: the name (with its list when both lists are searched) and the phrase of the
  // meaning the word was found in, whole, the word in bold; a screen reader hears the name, and
  // the list and the whole meaning as its description.
  const QListWidgetItem* viktoria = Results()->item(1);
  EXPECT_EQ(viktoria->text(), "Виктория (ж.) — победа");
  EXPECT_EQ(BoldParts(viktoria), QStringList({"победа"}));
  EXPECT_EQ(viktoria->data(Qt::AccessibleTextRole).toString(), "Виктория");
  EXPECT_EQ(viktoria->data(Qt::AccessibleDescriptionRole).toString(), "женское имя: победа");
  const QListWidgetItem* veronika = Results()->item(0);
  EXPECT_EQ(veronika->text(), "Вероника (ж.) — приносящая победу");
  EXPECT_EQ(BoldParts(veronika), QStringList({"победу"}));
  EXPECT_EQ(veronika->data(Qt::AccessibleDescriptionRole).toString(),
            "женское имя: приносящая победу; или (?) - (лат.) истинное изображение");
  const QListWidgetItem* viktor = Results()->item(7);
  EXPECT_EQ(viktor->text(), "Виктор (м.) — победитель");
  EXPECT_EQ(viktor->data(Qt::AccessibleDescriptionRole).toString(), "мужское имя: победитель");

  TypeInto(Meaning(), " ягненок");
  EXPECT_EQ(Results()->count(), 0);
  EXPECT_EQ(CountText(), "Найдено: 0");
  EXPECT_EQ(Announced(), "Найдено: 0");
  EXPECT_FALSE(Search<QPushButton>("ButtonOpen")->isEnabled()) << "nothing to open";
  Meaning()->selectAll();
  QTest::keyClick(Meaning(), Qt::Key_Backspace);
  EXPECT_EQ(Results()->count(), 884);
  EXPECT_EQ(Announced(), "Найдено: 884");
}

// The word being typed finds the words it begins, after the whole words: «почитающ» on its way
// to «почитающая».
TEST_F(SearchFormTest, TheWordBeingTypedFindsTheWordsItBegins) {
  OpenSearch();
  ClickRadio("RadioBoth");
  TypeInto(Meaning(), "почитающ");
  ASSERT_EQ(ResultNames(), QStringList({"Елизавета", "Тимофей"}));
  EXPECT_EQ(Results()->item(0)->text(), "Елизавета (ж.) — почитающая бога");
  EXPECT_EQ(BoldParts(Results()->item(0)), QStringList({"почитающая"}));
  EXPECT_EQ(Announced(), "Найдено: 2");
  TypeInto(Meaning(), " ");
  EXPECT_EQ(Results()->count(), 0) << "a blank finishes the word";
  EXPECT_EQ(Announced(), "Найдено: 0");
  Meaning()->clear();
  TypeInto(Meaning(), "бог почитающ");
  EXPECT_EQ(ResultNames(), QStringList({"Елизавета", "Тимофей"})) << "the last word being typed";
}

// A result shows the phrase of the meaning that a display line broke, whole, and every word the
// typed word matches in it in bold.
TEST_F(SearchFormTest, AResultShowsItsPhraseWholeWithEveryMatchedWord) {
  OpenSearch();
  const struct {
    const char* typed;
    const char* name;
    const char* text;
    QStringList bold;
  } cases[] = {
      {"свет", "Аэлита", "Аэлита (ж.) — видимый в последний раз свет звезды", {"свет"}},
      {"знатный", "Аделаида", "Аделаида (ж.) — благородная, из знатного рода", {"знатного"}},
      {"мир", "Рем", "Рем (м.) — революция, электрификация, мир", {"мир"}},
      {"благодать", "Юхан", "Юхан (м.) — божья благодать, божий дар", {"благодать"}},
      {"лев", "Леонид", "Леонид (м.) — подобный льву, сын льва", {"льву", "льва"}},
      {"ягненок", "Агния", "Агния (ж.) — агнец, ягненок", {"ягненок"}},
  };
  for (const auto& c : cases) {
    Meaning()->setText(QString(c.typed) + ' ');
    const int row = static_cast<int>(ResultNames().indexOf(c.name));
    ASSERT_GE(row, 0) << c.typed << ": " << c.name;
    EXPECT_EQ(Results()->item(row)->text(), c.text);
    EXPECT_EQ(BoldParts(Results()->item(row)), c.bold) << c.text;
  }
  // With nothing typed, the first phrase that says what the name means.
  Meaning()->clear();
  const int aelita = static_cast<int>(ResultNames().indexOf("Аэлита"));
  ASSERT_GE(aelita, 0);
  EXPECT_EQ(Results()->item(aelita)->text(), "Аэлита (ж.) — видимый в последний раз свет звезды");
  const int agnesa = static_cast<int>(ResultNames().indexOf("Агнеса"));
  ASSERT_GE(agnesa, 0);
  EXPECT_EQ(Results()->item(agnesa)->text(), "Агнеса (ж.) — чистая, непорочная");
}

// The origins in words, in the alphabet's order: typing the first letters in the list reaches
// one. Each tick says the count it leads to; beside the count the origins ticked are named.
TEST_F(SearchFormTest, OriginsAreFoundAndTickedWithTheKeyboard) {
  OpenSearch();
  auto* origins = Search<QListWidget>("ListOrigins");
  auto* ticked = Search<QLabel>("LabelOrigins");
  ASSERT_EQ(origins->count(), 51);
  EXPECT_EQ(origins->item(0)->text(), "английское — 13");
  EXPECT_EQ(origins->item(0)->data(Qt::AccessibleTextRole).toString(), "английское, имён: 13");
  EXPECT_EQ(origins->item(0)->toolTip(), "(англ.)") << "the mark as the records write it";
  EXPECT_EQ(origins->item(50)->text(), "эстонское/финское из древнееврейского — 1");
  EXPECT_LE(origins->sizeHintForColumn(0), origins->viewport()->width())
      << "every origin shown whole, its tick box too";
  EXPECT_EQ(ticked->text(), "Происхождение: любое");

  Meaning()->setFocus();
  QTest::keyClick(Meaning(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), origins);
  TypeInto(origins, "лат");
  ASSERT_NE(origins->currentItem(), nullptr);
  ASSERT_EQ(origins->currentItem()->text(), "латинское — 160");
  QTest::keyClick(origins, Qt::Key_Space);
  const int latin_row = origins->currentRow();
  ASSERT_EQ(origins->item(latin_row)->checkState(), Qt::Checked);
  EXPECT_EQ(Announced(), "Найдено: 160") << "the tick says the count";
  EXPECT_EQ(ticked->text(), "Происхождение: латинское");
  // A screen reader meets each origin as a check box, ticked or not.
  QAccessibleInterface* listed = QAccessible::queryAccessibleInterface(origins);
  ASSERT_EQ(listed->childCount(), origins->count());
  QAccessibleInterface* latin = listed->child(latin_row);
  EXPECT_EQ(latin->role(), QAccessible::CheckBox);
  EXPECT_EQ(latin->text(QAccessible::Name), "латинское, имён: 160");
  EXPECT_TRUE(latin->state().checkable);
  EXPECT_TRUE(latin->state().checked);
  EXPECT_TRUE(latin->state().focused) << "the current item of the focused list";
  EXPECT_EQ(listed->indexOfChild(latin), latin_row);
  EXPECT_EQ(latin->parent(), listed);
  EXPECT_FALSE(listed->child(0)->state().checked);
  EXPECT_FALSE(listed->child(0)->state().focused);
  onomel::SearchQuery query;
  query.origins = {ToCp1251("(лат.)")};
  EXPECT_EQ(ResultNames(), CoreNames(query));
  EXPECT_EQ(Results()->count(), 160) << "every name that writes (лат.)";

  QTest::qWait(QApplication::keyboardInputInterval() + 100);  // a new search in the list
  TypeInto(origins, "гр");                                    // греческое too: either mark
  ASSERT_EQ(origins->currentItem()->text(), "греческое — 279");
  QTest::keyClick(origins, Qt::Key_Space);
  query.origins.push_back(ToCp1251("(греч.)"));
  EXPECT_EQ(ResultNames(), CoreNames(query));
  EXPECT_EQ(CountText(), QString("Найдено: %1").arg(CoreNames(query).size()));
  EXPECT_EQ(Announced(), CountText());
  EXPECT_EQ(ticked->text(), "Происхождение: греческое, латинское");
  EXPECT_TRUE(listed->child(origins->currentRow())->state().checked);
  EXPECT_TRUE(listed->child(origins->currentRow())->state().focused);

  QTest::keyClick(origins, Qt::Key_Space);  // and греческое off again
  EXPECT_FALSE(listed->child(origins->currentRow())->state().checked);
  EXPECT_EQ(ticked->text(), "Происхождение: латинское");
  origins->setCurrentRow(latin_row);
  QTest::keyClick(origins, Qt::Key_Space);
  EXPECT_EQ(Results()->count(), 884);
  EXPECT_EQ(Announced(), "Найдено: 884");
  EXPECT_EQ(ticked->text(), "Происхождение: любое");
}

// The origins ticked are named whole on two lines at most: by name while they fit, else by
// their number.
TEST_F(SearchFormTest, TheOriginsTickedAreShownWhole) {
  OpenSearch();
  auto* origins = Search<QListWidget>("ListOrigins");
  auto* ticked = Search<QLabel>("LabelOrigins");
  const QFontMetrics metrics(ticked->font());
  QStringList named;
  for (int row = 0; row < origins->count(); ++row) {
    origins->scrollToItem(origins->item(row));
    QTest::mouseClick(origins->viewport(), Qt::LeftButton, {},
                      origins->visualItemRect(origins->item(row)).topLeft() + QPoint(8, 8));
    ASSERT_EQ(origins->item(row)->checkState(), Qt::Checked) << row;
    named << origins->item(row)->text().section(" — ", 0, 0);
    const QString text = ticked->text();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, ticked->width(), 1000), Qt::TextWordWrap, text);
    ASSERT_LE(needed.height(), ticked->height()) << text.toStdString();
    ASSERT_LE(needed.height(), 2 * metrics.lineSpacing()) << text.toStdString();
    if (text != "Происхождение: " + named.join(", ")) {
      ASSERT_GE(row, 2) << "two names fit: " << text.toStdString();
      ASSERT_EQ(text,
                QString("Происхождение: любое из %1 %2")
                    .arg(row + 1)
                    .arg((row + 1) % 10 == 1 && row + 1 != 11 ? "отмеченного" : "отмеченных"));
    }
  }
  EXPECT_EQ(ticked->text(), "Происхождение: любое из 51 отмеченного");
  EXPECT_EQ(Results()->count(), 842) << "every name that writes an origin mark";
}

// «Сбросить» clears every criterion at once and says the count.
TEST_F(SearchFormTest, TheResetButtonClearsEveryCriterion) {
  OpenSearch();
  TypeInto(Meaning(), "свет");
  auto* origins = Search<QListWidget>("ListOrigins");
  origins->setFocus();
  TypeInto(origins, "лат");
  QTest::keyClick(origins, Qt::Key_Space);
  auto* scale = Search<QComboBox>("ComboScale1");
  scale->setFocus();
  QTest::keyClick(scale, Qt::Key_Down);
  ClickRadio("RadioFemale");
  ASSERT_LT(Results()->count(), 884);

  auto* reset = Search<QPushButton>("ButtonReset");
  EXPECT_EQ(reset->text(), "Сбросить");
  QTest::mouseClick(reset, Qt::LeftButton);
  EXPECT_EQ(Meaning()->text(), "");
  for (int row = 0; row < origins->count(); ++row) {
    EXPECT_EQ(origins->item(row)->checkState(), Qt::Unchecked) << row;
  }
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(Search<QComboBox>(QString("ComboScale%1").arg(row))->currentIndex(), 0);
    EXPECT_FALSE(Search<QComboBox>(QString("ComboPole%1").arg(row))->isEnabled());
  }
  EXPECT_TRUE(Search<QRadioButton>("RadioBoth")->isChecked());
  EXPECT_EQ(Results()->count(), 884);
  EXPECT_EQ(CountText(), "Найдено: 884");
  EXPECT_EQ(Search<QLabel>("LabelOrigins")->text(), "Происхождение: любое");
  EXPECT_EQ(Announced(), "Условия сброшены. Найдено: 884");

  // From the keyboard: Tab after the list choice and the patronymic (whose options wait for a
  // patronymic) reaches it.
  TypeInto(Meaning(), "свет");
  auto* both = Search<QRadioButton>("RadioBoth");
  both->setFocus(Qt::TabFocusReason);
  QTest::keyClick(both, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Patronymic());
  QTest::keyClick(Patronymic(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), reset);
  QTest::keyClick(reset, Qt::Key_Space);
  EXPECT_EQ(Meaning()->text(), "");
  EXPECT_EQ(Results()->count(), 884);
}

// A sound criterion: a scale picked with the keys offers its two pole words; the results are
// the names beyond the neutral band on that side, the strongest first.
TEST_F(SearchFormTest, ASoundCriterionIsPickedWithTheKeyboard) {
  OpenSearch();
  auto* scale = Search<QComboBox>("ComboScale1");
  auto* pole = Search<QComboBox>("ComboPole1");
  EXPECT_FALSE(pole->isEnabled()) << "no scale, no pole";
  scale->setFocus();
  // The first entry of the scale list stands for no scale, so one Down selects the first real
  // scale.
  QTest::keyClick(scale, Qt::Key_Down);
  ASSERT_EQ(scale->currentText(), "Хороший - Плохой");
  ASSERT_TRUE(pole->isEnabled());
  ASSERT_EQ(pole->count(), 2);
  EXPECT_EQ(pole->itemText(0), "Хороший");
  EXPECT_EQ(pole->itemText(1), "Плохой");
  onomel::SearchQuery query;
  // The query counts scales from 0, while the combo box has the "no scale" entry in front: combo
  // index 1 is scale 0. The first pole word corresponds to Side::Left and the second to
  // Side::Right.
  query.sounds = {{0, onomel::Side::Left}};
  EXPECT_EQ(ResultNames(), CoreNames(query));
  // Guards against the comparison passing merely because the criterion was ignored on both sides
  // and every name came back.
  EXPECT_LT(Results()->count(), 884);

  // Tab skips disabled widgets, so the pole list is next only because a scale has been chosen.
  QTest::keyClick(scale, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), pole);
  QTest::keyClick(pole, Qt::Key_Down);
  ASSERT_EQ(pole->currentText(), "Плохой");
  query.sounds = {{0, onomel::Side::Right}};
  EXPECT_EQ(ResultNames(), CoreNames(query));

  // A second scale: both must hold.
  auto* second = Search<QComboBox>("ComboScale2");
  second->setFocus();
  // Five Downs from "no scale" reach combo index 5, which is scale 5 - 1 = 4, the number used in
  // the query below.
  for (int i = 0; i < 5; ++i) QTest::keyClick(second, Qt::Key_Down);
  ASSERT_EQ(second->currentText(), "Светлый - Тёмный");
  query.sounds.push_back({4, onomel::Side::Left});
  EXPECT_EQ(ResultNames(), CoreNames(query));

  // Back to no scale: the criterion is gone.
  scale->setFocus();
  // Home selects the first entry, "no scale". Both lists have to be reset, since either one alone
  // would still restrict the results.
  QTest::keyClick(scale, Qt::Key_Home);
  second->setFocus();
  QTest::keyClick(second, Qt::Key_Home);
  EXPECT_EQ(Results()->count(), 884);
}

TEST_F(SearchFormTest, TheListChoiceKeepsOneListOrBoth) {
  OpenSearch();
  ClickRadio("RadioMale");
  EXPECT_EQ(Results()->count(), 521);
  EXPECT_EQ(Announced(), "Найдено: 521") << "the choice says the count";
  EXPECT_EQ(Results()->item(0)->text(), "Аарон — горный, высокий") << "no list mark";
  ClickRadio("RadioFemale");
  EXPECT_EQ(Results()->count(), 363);
  EXPECT_EQ(ResultNames().front(), "Августа");
  ClickRadio("RadioBoth");
  EXPECT_EQ(Results()->count(), 884);

  // With the keyboard: Tab reaches the first choice, the arrows move through them.
  auto* female = Search<QRadioButton>("RadioFemale");
  female->setFocus(Qt::TabFocusReason);
  QTest::keyClick(female, Qt::Key_Space);
  EXPECT_EQ(Results()->count(), 363);
  EXPECT_EQ(Announced(), "Найдено: 363");
  QTest::keyClick(female, Qt::Key_Right);
  EXPECT_TRUE(Search<QRadioButton>("RadioMale")->isChecked());
  EXPECT_EQ(Results()->count(), 521);
  EXPECT_EQ(Announced(), "Найдено: 521");
}

// Opening a result shows it on its page as picking it in that page's list does.
TEST_F(SearchFormTest, EnterOrADoubleClickOpensTheRecordOnItsPage) {
  OpenSearch();
  TypeInto(Meaning(), "побед");
  QListWidget* results = Results();
  results->setFocus();
  for (int row = 1; row <= 7; ++row) QTest::keyClick(results, Qt::Key_Down);
  ASSERT_EQ(results->currentItem()->data(Qt::AccessibleTextRole).toString(), "Виктор");
  QTest::keyClick(results, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << "the main window comes forward";

  EXPECT_EQ(Pages()->currentWidget()->objectName(), "TabSheetM");
  auto* male = Control<SimpleComboBox>("ComboBoxM");
  const int viktor = male->itemIndex();
  ASSERT_GE(viktor, 0);
  EXPECT_EQ(male->item(viktor), "Виктор");
  EXPECT_EQ(male->text(), "Виктор");
  EXPECT_EQ(Control<StaticText>("StaticTextM")->text(), "Виктор");
  EXPECT_EQ(Control<Memo>("MemoM")->line(1), "(лат.)");
  EXPECT_EQ(Control<Memo>("MemoM")->line(2), "победитель");
  EXPECT_EQ(window->State().CurrentRecordIndex, viktor);
  EXPECT_EQ(QApplication::focusWidget(), male->lineEdit()) << "the keyboard in the page's list";
  EXPECT_TRUE(window->SearchForm()->isVisible()) << "the search stays open";

  // A double click on a female result: the female page, its list showing the name.
  const QListWidgetItem* nika = results->item(2);
  ASSERT_EQ(nika->data(Qt::AccessibleTextRole).toString(), "Ника");
  const QPoint at = results->visualItemRect(nika).center();
  // As a mouse sends it: a click, then the second press as a double click, and its release.
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(results->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(Pages()->currentWidget()->objectName(), "TabSheetF");
  auto* female = Control<SimpleComboBox>("ComboBoxF");
  EXPECT_EQ(female->text(), "Ника");
  EXPECT_EQ(female->item(female->itemIndex()), "Ника");
  EXPECT_EQ(Control<StaticText>("StaticTextF")->text(), "Ника");
  EXPECT_EQ(Control<Memo>("MemoF")->line(2), "победа; богиня победы");
  EXPECT_EQ(window->State().CurrentRecordIndex, female->itemIndex());
  // Leaving the male page carried its name, as leaving it by its tab does.
  EXPECT_EQ(Control<QLineEdit>("EditName1")->text(), "Виктор");

  // «Открыть» opens the current result too.
  results->setCurrentRow(0);
  QTest::mouseClick(Search<QPushButton>("ButtonOpen"), Qt::LeftButton);
  EXPECT_EQ(female->text(), "Вероника");
}

// «Профиль…» opens the profile of the current result, with the stress stored for it.
TEST_F(SearchFormTest, TheProfileButtonOpensTheProfileOfTheCurrentResult) {
  OpenSearch();
  TypeInto(Meaning(), "победитель");
  Results()->setCurrentRow(1);  // Виктор, male record
  QTest::mouseClick(Search<QPushButton>("ButtonProfile"), Qt::LeftButton);
  // Looked up by type among the main window's descendants, so this also requires the profile form
  // to be parented to the main window.
  auto* profile = window->findChild<TProfileForm*>();
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->isVisible());
  EXPECT_EQ(profile->windowTitle(), QStringLiteral("Профиль имени: Виктор"));
  const onomel::NameRecord* viktor =
      onomel::Tables().MaleNames.Record(RecordNumber(onomel::Tables().MaleNames, "Виктор"));
  auto* table = profile->findChild<QTableWidget*>(QStringLiteral("ProfileTable"));
  // The expected text is computed here from the lower-case name, the record's stored stress and
  // scale 0, and must equal the value column of the table's first row. It does not depend on a
  // number written into the test.
  EXPECT_EQ(table->item(0, 1)->text(), FromCp1251(onomel::ScoreText(*onomel::ScoreName(
                                           onomel::Utf8ToCp1251("виктор"), viktor->Stress, 0))));
  profile->close();
}

// Tab reaches every criterion and the results, each with a Russian name for screen readers.
// The arrows move between the list buttons (in a row) and check the one they reach; Tab then leaves
// the group and Shift+Tab comes back to the newly checked one.
TEST_F(SearchFormTest, TheListGroupIsReachedAtItsCheckedButton) {
  OpenSearch();
  auto* both = Search<QRadioButton>("RadioBoth");
  auto* male = Search<QRadioButton>("RadioMale");
  ASSERT_TRUE(both->isChecked());
  both->setFocus(Qt::TabFocusReason);
  QTest::keyClick(both, Qt::Key_Left);
  ASSERT_EQ(QApplication::focusWidget(), male);
  EXPECT_TRUE(male->isChecked());
  QTest::keyClick(male, Qt::Key_Tab);
  QWidget* const after = QApplication::focusWidget();
  EXPECT_EQ(qobject_cast<QRadioButton*>(after), nullptr) << "Tab leaves the group";
  QTest::keyClick(after, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), male);
}

TEST_F(SearchFormTest, TabReachesEveryCriterionWithARussianName) {
  OpenSearch();
  Search<QComboBox>("ComboScale1")->setCurrentIndex(1);  // its pole list becomes usable
  TypeInto(Patronymic(), "Сергеевич");                   // and the patronymic's options
  std::vector<QWidget*> reached;
  Meaning()->setFocus();
  for (int i = 0; i < 30; ++i) {
    QWidget* focused = QApplication::focusWidget();
    if (std::find(reached.begin(), reached.end(), focused) != reached.end()) break;
    reached.push_back(focused);
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  std::set<QString> names;
  for (QWidget* widget : reached) {
    names.insert(widget->objectName());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    const QString name = accessible->text(QAccessible::Name);
    EXPECT_TRUE(
        std::any_of(name.begin(), name.end(), [](QChar c) { return c >= u'А' && c <= u'я'; }))
        << widget->objectName().toStdString() << ": " << name.toStdString();
  }
  for (const char* control :
       {"EditMeaning", "ListOrigins", "ComboScale1", "ComboPole1", "ComboScale2", "ComboScale3",
        "RadioBoth", "EditPatronymic", "CheckCleanJunctions", "CheckWholeNameOrder", "ButtonReset",
        "ListResults", "ButtonOpen", "ButtonClose"}) {
    EXPECT_TRUE(names.contains(control)) << control << " in " << [&names] {
      std::string all;
      for (const QString& name : names) all += name.toStdString() + " ";
      return all;
    }();
  }
  EXPECT_FALSE(names.contains("RadioFemale")) << "Tab reaches the list group at its checked button";
  EXPECT_FALSE(names.contains("RadioMale"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Results())->role(), QAccessible::List);
}

// Each scale box and pole box is heard by its own name and what it shows, which is its value too.
TEST_F(SearchFormTest, TheScaleAndPoleBoxesSayTheirNamesAndItems) {
  OpenSearch();
  for (int row = 1; row <= 3; ++row) {
    auto* scale = Search<QComboBox>(QString("ComboScale%1").arg(row));
    auto* pole = Search<QComboBox>(QString("ComboPole%1").arg(row));
    QAccessibleInterface* scale_accessible = QAccessible::queryAccessibleInterface(scale);
    EXPECT_EQ(scale_accessible->role(), QAccessible::ComboBox);
    EXPECT_EQ(AccessibleName(scale), QString("Шкала %1: (шкала не выбрана)").arg(row));
    EXPECT_EQ(AccessibleName(pole), QString("Полюс шкалы %1").arg(row)) << "no scale, no pole";
    EXPECT_EQ(scale_accessible->text(QAccessible::Value), "(шкала не выбрана)");
    scale->setFocus();
    for (int down = 0; down < row; ++down) QTest::keyClick(scale, Qt::Key_Down);
    EXPECT_EQ(AccessibleName(scale), QString("Шкала %1: ").arg(row) + scale->currentText())
        << "after a scale is picked";
    EXPECT_EQ(scale_accessible->text(QAccessible::Value), scale->currentText());
    ASSERT_EQ(scale_accessible->childCount(), 1) << "its drop-down list";
    EXPECT_EQ(scale_accessible->child(0)->object(), scale->view());
    EXPECT_EQ(AccessibleName(pole), QString("Полюс шкалы %1: ").arg(row) + pole->itemText(0));

    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Down);
    ASSERT_EQ(pole->currentIndex(), 1);
    EXPECT_EQ(AccessibleName(pole), QString("Полюс шкалы %1: ").arg(row) + pole->itemText(1))
        << "after a pole is picked";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pole)->text(QAccessible::Value),
              pole->currentText());
    EXPECT_EQ(Announced(), pole->currentText() + ". " + CountText()) << "the pick and its count";
  }
}

// Ctrl+F puts the keyboard in the meaning edit, its text selected, whether the window was
// closed or left open behind the main one; Enter there opens the current result, the first one
// unless the user picked another.
TEST_F(SearchFormTest, CtrlFPutsTheKeyboardInTheMeaningAndEnterThereOpensTheResult) {
  OpenSearch();
  TypeInto(Meaning(), "побед");
  Results()->setFocus();
  QTest::keyClick(Results(), Qt::Key_Down);
  ASSERT_EQ(QApplication::focusWidget(), Results());
  window->SearchForm()->close();

  ActivateMain();
  OpenSearch();
  EXPECT_EQ(QApplication::focusWidget(), Meaning()) << "reopened after closing";
  EXPECT_EQ(Meaning()->selectedText(), "побед");

  Results()->setFocus();
  ActivateMain();
  OpenSearch();
  EXPECT_EQ(QApplication::focusWidget(), Meaning()) << "brought forward while open";
  TypeInto(Meaning(), "победитель");  // replaces the selected word
  EXPECT_EQ(Meaning()->text(), "победитель");
  ASSERT_EQ(ResultNames().value(0), "Андроник");

  QTest::keyClick(Meaning(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(Pages()->currentWidget()->objectName(), "TabSheetM");
  EXPECT_EQ(Control<SimpleComboBox>("ComboBoxM")->text(), "Андроник") << "the first result";

  window->SearchForm()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window->SearchForm()));
  Results()->setFocus();
  QTest::keyClick(Results(), Qt::Key_Down);
  QTest::keyClick(Results(), Qt::Key_Down);
  const QString picked = Results()->currentItem()->data(Qt::AccessibleTextRole).toString();
  ASSERT_NE(picked, "Андроник");
  Meaning()->setFocus();
  QTest::keyClick(Meaning(), Qt::Key_Enter);
  EXPECT_EQ(Control<SimpleComboBox>("ComboBoxM")->text(), picked) << "the result picked";
}

// With several words, a result shows each phrase a word was found in, each word in bold.
TEST_F(SearchFormTest, AResultShowsThePhrasesItsWordsWereFoundIn) {
  OpenSearch();
  ClickRadio("RadioFemale");
  TypeInto(Meaning(), "истинное побед");
  ASSERT_EQ(ResultNames(), QStringList({"Вероника"}));
  const QListWidgetItem* veronika = Results()->item(0);
  EXPECT_EQ(veronika->text(), "Вероника — истинное изображение … приносящая победу");
  EXPECT_EQ(BoldParts(veronika), QStringList({"истинное", "победу"}));
  EXPECT_EQ(veronika->data(Qt::AccessibleDescriptionRole).toString(),
            "приносящая победу; или (?) - (лат.) истинное изображение")
      << "one list: no list in the description";
}

// Every result's text is drawn whole in its row, its bold words too: for every record, with no
// word typed and with a word of each of its phrases typed, in a search of both lists.
TEST_F(SearchFormTest, EveryResultFitsItsRow) {
  OpenSearch();
  QListWidget* results = Results();
  QFont bold_font = results->font();
  bold_font.setBold(true);
  const QFontMetrics plain(results->font()), bold(bold_font);
  int checked = 0;
  const auto check_rows = [&](const QString& typed) {
    for (int row = 0; row < results->count(); ++row) {
      const QListWidgetItem* item = results->item(row);
      const QString text = item->text();
      int width = plain.horizontalAdvance(text);
      for (const QString& part : BoldParts(item)) {
        width += bold.horizontalAdvance(part) - plain.horizontalAdvance(part);
      }
      const QRect cell = results->visualItemRect(item);
      ASSERT_LE(width + 4, cell.width()) << typed.toStdString() << ": " << text.toStdString();
      ASSERT_LE(width + 4, results->viewport()->width()) << text.toStdString();
      ++checked;
    }
  };
  check_rows(QString());
  const onomel::NameTables& tables = onomel::Tables();
  const std::vector<std::string> names = onomel::ListNames(tables);
  for (const onomel::NameTable* table : {&tables.FemaleNames, &tables.MaleNames}) {
    for (int number = 1; number <= table->Size(); ++number) {
      std::set<int> phrases;
      for (const onomel::MeaningWord& word : onomel::MeaningWords(*table->Record(number), names)) {
        if (!phrases.insert(word.phrase).second) continue;
        const QString typed = FromCp1251(word.text);
        Meaning()->setText(typed);
        check_rows(typed);
        if (HasFatalFailure()) return;
      }
    }
  }
  EXPECT_GT(checked, 2000);
}

// The window fits a screen of 1024 × 768 with a taskbar and can be resized: lower, down to a
// minimum, and larger, where the results take the room; at each size every control is in sight
// and clear of the others.
TEST_F(SearchFormTest, TheWindowFitsASmallScreenAndKeepsEveryControlInSightWhenResized) {
  OpenSearch();
  TSearchForm* form = window->SearchForm();
  const QSize smallest = form->minimumSize();
  EXPECT_LE(smallest.width(), kit::testing::kSmallScreenWindow.width());
  EXPECT_LE(smallest.height(), 480);
  const QSize large(1260, 900);
  // A patronymic not in the dictionary: the longest text beside its edit.
  TypeInto(Patronymic(), "Анемподистовиче");
  ASSERT_EQ(PatronymicForms()->text(), "Нет в словаре: нажмите Enter, чтобы принять");
  kit::testing::ExpectEveryControlInSight(
      form, {"LabelMeaning",   "EditMeaning",          "ListOrigins",         "ComboScale1",
             "ComboPole1",     "ComboScale2",          "ComboPole2",          "ComboScale3",
             "ComboPole3",     "RadioFemale",          "RadioMale",           "RadioBoth",
             "EditPatronymic", "LabelPatronymicForms", "CheckCleanJunctions", "CheckWholeNameOrder",
             "LabelCount",     "LabelOrigins",         "ButtonReset",         "ListResults",
             "ButtonOpen",     "ButtonProfile",        "ButtonClose"},
      {smallest, kit::testing::kSmallScreenWindow, large});
  const QSize results_large = Results()->size();
  form->resize(smallest);
  QApplication::processEvents();
  EXPECT_GT(results_large.width(), Results()->width() + 300) << "the results take the room";
  EXPECT_GT(results_large.height(), Results()->height() + 300);
  // The text beside the patronymic whole, at the smallest size too.
  const QLabel* forms = PatronymicForms();
  EXPECT_LE(forms->heightForWidth(forms->width()), forms->height());
}

TEST_F(SearchFormTest, ClosingTheProgramClosesIt) {
  OpenSearch();
  window->close();
  // Closing the main window does not destroy it, so the search form can still be reached through
  // it here.
  EXPECT_FALSE(window->SearchForm()->isVisible());
}

// A patronymic typed key by key: every name is heard with the form of its list, the whole name
// under the name, with its junction; the forms are shown beside the edit and said once, when they
// appear, before the count.
TEST_F(SearchFormTest, APatronymicTypedHearsEveryNameWithTheFormOfItsList) {
  OpenSearch();
  TypeInto(Meaning(), "побед ");
  const QString typed = "андреевна";
  for (int length = 1; length <= typed.size(); ++length) {
    TypeInto(Patronymic(), typed.mid(length - 1, 1));
    ASSERT_EQ(Results()->count(), 16) << "a patronymic finds no fewer names";
    if (length < typed.size()) {
      ASSERT_EQ(Detail(Results()->item(0)), "") << typed.left(length).toStdString();
    }
  }
  EXPECT_EQ(Patronymic()->text(), "андреевна");
  EXPECT_EQ(PatronymicForms()->text(), "Андреевна (ж.), Андреевич (м.)");
  EXPECT_EQ(Patronymic()->accessibleDescription(), "Андреевна (ж.), Андреевич (м.)");
  EXPECT_EQ(Announced(), "Андреевна (ж.), Андреевич (м.). Найдено: 16");

  const struct {
    const char* name;
    const char* detail;
    const char* heard_as;
    const char* description;
  } cases[] = {
      {"Ника", "Ника Андреевна — на стыке: две гласные «а А», та же гласная", "Ника Андреевна",
       "На стыке имени и отчества встречаются две гласные: «а А». Имя кончается той же гласной, "
       "с которой начинается отчество: «а А». Женское имя: победа; богиня победы"},
      {"Вероника",
       "Вероника Андреевна — на стыке: две гласные «а А», та же гласная, оба слова длинные",
       "Вероника Андреевна",
       "На стыке имени и отчества встречаются две гласные: «а А». Имя кончается той же гласной, "
       "с которой начинается отчество: «а А». В имени четыре слога, в отчестве четыре слога: оба "
       "слова длинные. Женское имя: приносящая победу; или (?) - (лат.) истинное изображение"},
      {"Виктория",
       "Виктория Андреевна — на стыке: две гласные «я А», ударение на том же слоге от конца, "
       "оба слова длинные",
       "Виктория Андреевна",
       "На стыке имени и отчества встречаются две гласные: «я А». И в имени, и в отчестве "
       "ударение падает на третий слог от конца. В имени четыре слога, в отчестве четыре слога: "
       "оба слова длинные. Женское имя: победа"},
      {"Виктор", "Виктор Андреевич — на стыке ничего не сталкивается", "Виктор Андреевич",
       "На стыке имени и отчества ничего не сталкивается. Мужское имя: победитель"},
  };
  for (const auto& c : cases) {
    const QListWidgetItem* item = ResultOf(c.name);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(Detail(item), c.detail);
    EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), c.heard_as);
    EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString(), c.description);
  }
  EXPECT_TRUE(ResultOf("Ника")->text().startsWith("Ника (ж.) — ")) << "the name's own line stays";

  // Erased: the names alone again, said once.
  while (!Patronymic()->text().isEmpty()) QTest::keyClick(Patronymic(), Qt::Key_Backspace);
  EXPECT_EQ(Detail(ResultOf("Ника")), "");
  EXPECT_EQ(ResultOf("Ника")->data(Qt::AccessibleTextRole).toString(), "Ника");
  EXPECT_EQ(PatronymicForms()->text(), "");
  EXPECT_EQ(Announced(), "Найдено: 16");
}

// The father's name gives the patronymics too; a single list shows its own results with its
// form; on a scale the whole name's score is shown, «не» before the pole it falls short of.
TEST_F(SearchFormTest, TheFathersNameGivesThePatronymicAndTheScoresAreTheWholeNames) {
  OpenSearch();
  ClickRadio("RadioMale");
  TypeInto(Meaning(), "победитель ");
  TypeInto(Patronymic(), "Илья");
  EXPECT_EQ(PatronymicForms()->text(), "Ильинична (ж.), Ильич (м.)");
  auto* scale = Search<QComboBox>("ComboScale1");
  scale->setFocus();
  QTest::keyClick(scale, Qt::Key_Down);  // Хороший - Плохой, the pole Хороший
  ASSERT_EQ(RecordNames(), CoreNames([] {
              onomel::SearchQuery query;
              query.meaning = onomel::Utf8ToCp1251("победитель ");
              query.sounds = {{0, onomel::Side::Left}};
              query.lists = onomel::NameLists::Male;
              return query;
            }()));
  ASSERT_GT(Results()->count(), 1);
  for (int row = 0; row < Results()->count(); ++row) {
    const QListWidgetItem* item = Results()->item(row);
    const onomel::NameRecord& record =
        *onomel::Tables().MaleNames.Record(item->data(Qt::UserRole + 1).toInt());
    const std::vector<onomel::NameWord> words{
        onomel::MakeNameWord(onomel::WordRole::FirstName, record.Name.view(), record.Stress),
        onomel::MakeNameWord(onomel::WordRole::Patronymic, onomel::Utf8ToCp1251("Ильич"), 4)};
    const int score = *onomel::ScoreWholeName(words, 0);
    const QString verdict = score < 2650 ? "хорошее" : score <= 3350 ? "нейтральное" : "плохое";
    const QString pole = "Хороший: " + FromCp1251(onomel::ScoreText(score)) + ", " + verdict;
    EXPECT_TRUE(Detail(item).startsWith(RecordName(item) + " Ильич — " + pole + "; на стыке"))
        << Detail(item).toStdString();
    EXPECT_TRUE(item->data(Qt::AccessibleDescriptionRole).toString().startsWith(pole + ". "))
        << item->data(Qt::AccessibleDescriptionRole).toString().toStdString();
  }
}

// «без столкновений на стыке», ticked with a click or Space, keeps the names that meet the
// patronymic cleanly and says the count; it waits for a patronymic.
TEST_F(SearchFormTest, WithoutClashesAtTheJunctionKeepsTheCleanJunctions) {
  OpenSearch();
  EXPECT_FALSE(CleanJunctions()->isEnabled()) << "no patronymic yet";
  EXPECT_FALSE(WholeNameOrder()->isEnabled());
  TypeInto(Patronymic(), "Андреевна");
  ASSERT_TRUE(CleanJunctions()->isEnabled());
  EXPECT_EQ(CleanJunctions()->text(), "без столкновений на стыке");
  QTest::mouseClick(CleanJunctions(), Qt::LeftButton, {},
                    QPoint(8, CleanJunctions()->height() / 2));
  ASSERT_TRUE(CleanJunctions()->isChecked());
  const int clean = Results()->count();
  EXPECT_LT(clean, 884);
  EXPECT_GT(clean, 100);
  EXPECT_EQ(Announced(), QString("Найдено: %1").arg(clean));
  EXPECT_EQ(ResultOf("Ника"), nullptr);
  EXPECT_NE(ResultOf("Виктор"), nullptr);
  EXPECT_NE(ResultOf("Любовь"), nullptr) << "в and А: nothing meets";
  for (int row = 0; row < Results()->count(); ++row) {
    ASSERT_TRUE(Detail(Results()->item(row)).endsWith(" — на стыке ничего не сталкивается"))
        << Detail(Results()->item(row)).toStdString();
  }
  onomel::SearchQuery query;
  query.patronymic = onomel::PatronymicReader(onomel::Tables().MaleNames)
                         .Read(onomel::Utf8ToCp1251("Андреевна"), 0)
                         .pair;
  query.clean_junctions = true;
  EXPECT_EQ(RecordNames(), CoreNames(query));

  CleanJunctions()->setFocus();
  QTest::keyClick(CleanJunctions(), Qt::Key_Space);
  EXPECT_FALSE(CleanJunctions()->isChecked());
  EXPECT_EQ(Results()->count(), 884);
  EXPECT_EQ(Announced(), "Найдено: 884");

  // Ticked, then the patronymic erased: every name, the box waiting for the next patronymic.
  QTest::keyClick(CleanJunctions(), Qt::Key_Space);
  ASSERT_EQ(Results()->count(), clean);
  Patronymic()->clear();
  EXPECT_EQ(Results()->count(), 884);
  EXPECT_FALSE(CleanJunctions()->isEnabled());
}

// «по звучанию с отчеством» orders the names by how the whole name sounds on the chosen scales;
// it waits for a patronymic and a scale.
TEST_F(SearchFormTest, TheResultsCanBeOrderedByTheWholeNamesSound) {
  OpenSearch();
  TypeInto(Patronymic(), "Сергеевич");
  EXPECT_FALSE(WholeNameOrder()->isEnabled()) << "no scale yet";
  auto* scale = Search<QComboBox>("ComboScale1");
  scale->setFocus();
  QTest::keyClick(scale, Qt::Key_Down);
  ASSERT_TRUE(WholeNameOrder()->isEnabled());
  onomel::SearchQuery query;
  query.sounds = {{0, onomel::Side::Left}};
  query.patronymic = onomel::PatronymicReader(onomel::Tables().MaleNames)
                         .Read(onomel::Utf8ToCp1251("Сергеевич"), 0)
                         .pair;
  const QStringList by_name = RecordNames();
  EXPECT_EQ(by_name, CoreNames(query)) << "the name's own sound first";

  WholeNameOrder()->setFocus();
  QTest::keyClick(WholeNameOrder(), Qt::Key_Space);
  ASSERT_TRUE(WholeNameOrder()->isChecked());
  query.order = onomel::SoundOrder::WholeName;
  EXPECT_EQ(RecordNames(), CoreNames(query));
  EXPECT_NE(RecordNames(), by_name);
  EXPECT_EQ(Announced(), CountText());
  // The first result is the one whose whole name lies farthest on the Хороший side.
  EXPECT_TRUE(Detail(Results()->item(0)).contains(", хорошее;"))
      << Detail(Results()->item(0)).toStdString();
  EXPECT_FALSE(Detail(Results()->item(Results()->count() - 1)).contains(", хорошее;"))
      << Detail(Results()->item(Results()->count() - 1)).toStdString();

  QTest::mouseClick(WholeNameOrder(), Qt::LeftButton, {},
                    QPoint(8, WholeNameOrder()->height() / 2));
  EXPECT_EQ(RecordNames(), by_name);
}

// A word the dictionary does not know counts once the user takes it with Enter; its stress is
// asked then, once: typed again, it is heard at once. A dialog cancelled takes nothing.
TEST_F(SearchFormTest, AWordNotInTheDictionaryIsTakenWithEnterItsStressAskedOnce) {
  OpenSearch();
  TypeInto(Meaning(), "победитель ");
  // Typed key by key: what the text is said each time it changes, and the count after each key.
  const QString typed = "ахмедович";
  QStringList said;
  for (const QChar letter : typed) {
    TypeInto(Patronymic(), letter);
    said << Announced();
  }
  EXPECT_EQ(said, QStringList({"От такого имени отчество не образуется. Найдено: 16", "Найдено: 16",
                               "Нет в словаре: нажмите Enter, чтобы принять. Найдено: 16",
                               "Найдено: 16", "Найдено: 16", "Найдено: 16", "Найдено: 16",
                               "Найдено: 16", "Найдено: 16"}));
  EXPECT_EQ(PatronymicForms()->text(), "Нет в словаре: нажмите Enter, чтобы принять");
  EXPECT_EQ(Detail(ResultOf("Виктор")), "") << "not yet taken";

  AnsweringTheStressDialog(0, [&] { QTest::keyClick(Patronymic(), Qt::Key_Return); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(Detail(ResultOf("Виктор")), "") << "cancelled";
  EXPECT_EQ(PatronymicForms()->text(), "Нет в словаре: нажмите Enter, чтобы принять");

  AnsweringTheStressDialog(4, [&] { QTest::keyClick(Patronymic(), Qt::Key_Enter); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(PatronymicForms()->text(), "Ахмедовна (ж.), Ахмедович (м.)");
  EXPECT_EQ(Announced(), "Ахмедовна (ж.), Ахмедович (м.). Найдено: 16");
  EXPECT_EQ(Detail(ResultOf("Виктор")), "Виктор Ахмедович — на стыке ничего не сталкивается");
  EXPECT_TRUE(window->SearchForm()->isVisible()) << "Enter there opens no result";

  // Erased and typed again: taken already, with its stress.
  Patronymic()->clear();
  AnsweringTheStressDialog(1, [&] { TypeInto(Patronymic(), "Ахмедович"); });
  EXPECT_FALSE(asked);
  EXPECT_EQ(PatronymicForms()->text(), "Ахмедовна (ж.), Ахмедович (м.)");
  AnsweringTheStressDialog(1, [&] { QTest::keyClick(Patronymic(), Qt::Key_Return); });
  EXPECT_FALSE(asked) << "nothing more to take";

  // A father's name gets its stress asked the same way; one whose letters settle it does not.
  Patronymic()->clear();
  TypeInto(Patronymic(), "Хома");
  AnsweringTheStressDialog(4, [&] { QTest::keyClick(Patronymic(), Qt::Key_Return); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(PatronymicForms()->text(), "Хоминична (ж.), Хомич (м.)");
  Patronymic()->clear();
  TypeInto(Patronymic(), "Курт");
  AnsweringTheStressDialog(1, [&] { QTest::keyClick(Patronymic(), Qt::Key_Return); });
  EXPECT_FALSE(asked);
  EXPECT_EQ(PatronymicForms()->text(), "Куртовна (ж.), Куртович (м.)");
  EXPECT_EQ(Detail(ResultOf("Виктор")), "Виктор Куртович — на стыке ничего не сталкивается");
}

// Text that is no patronymic and no name says why beside the edit, and no name is heard with it;
// the edit takes no more than fifteen letters.
TEST_F(SearchFormTest, TextThatIsNoPatronymicSaysWhy) {
  OpenSearch();
  const struct {
    const char* typed;
    const char* status;
    const char* said;
  } cases[] = {
      {"Sergeevich", "Использование в имени латинских букв не допускается",
       "Использование в имени латинских букв не допускается. Найдено: 884"},
      {"Сергеевич2", "Использование в имени цифр не допускается",
       "Использование в имени цифр не допускается. Найдено: 884"},
      {"Ибн-Сина", "В имени могут быть только русские буквы.",
       "В имени могут быть только русские буквы. Найдено: 884"},
      {"Ъь", "От такого имени отчество не образуется.",
       "От такого имени отчество не образуется. Найдено: 884"},
  };
  for (const auto& c : cases) {
    Patronymic()->clear();
    AnsweringTheStressDialog(1, [&] {
      TypeInto(Patronymic(), c.typed);
      QTest::keyClick(Patronymic(), Qt::Key_Return);
    });
    EXPECT_FALSE(asked) << c.typed;
    EXPECT_EQ(PatronymicForms()->text(), c.status);
    EXPECT_EQ(Announced(), c.said) << "Enter says it again";
    EXPECT_EQ(Detail(Results()->item(0)), "") << c.typed;
    EXPECT_FALSE(CleanJunctions()->isEnabled()) << c.typed;
  }
  Patronymic()->clear();
  TypeInto(Patronymic(), "Анемподистовичей");
  EXPECT_EQ(Patronymic()->text(), "Анемподистовиче");
}

// Alt+О, the mnemonic of «Отчество», takes the keyboard to the patronymic from wherever it is.
TEST_F(SearchFormTest, AltOTakesTheKeyboardToThePatronymic) {
  OpenSearch();
  for (QWidget* from :
       std::initializer_list<QWidget*>{Meaning(), Results(), Search<QWidget>("ComboScale2")}) {
    from->setFocus();
    QTest::sendKeyEvent(QTest::Click, from, static_cast<Qt::Key>(0x041E), QStringLiteral("о"),
                        Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Patronymic()) << from->objectName().toStdString();
  }
  EXPECT_EQ(AccessibleName(Patronymic()), "Отчество");
  EXPECT_EQ(Search<QGroupBox>("GroupPatronymic")->title(), "&Отчество");
}

// «Сбросить» clears the two options with the criteria; the patronymic, which the names are heard
// with, stays.
TEST_F(SearchFormTest, TheResetButtonKeepsThePatronymic) {
  OpenSearch();
  TypeInto(Patronymic(), "Сергеевич");
  auto* scale = Search<QComboBox>("ComboScale1");
  scale->setFocus();
  QTest::keyClick(scale, Qt::Key_Down);
  CleanJunctions()->setFocus();
  QTest::keyClick(CleanJunctions(), Qt::Key_Space);
  WholeNameOrder()->setFocus();
  QTest::keyClick(WholeNameOrder(), Qt::Key_Space);
  ASSERT_LT(Results()->count(), 884);
  // Tab from the patronymic reaches both options, then «Сбросить».
  Patronymic()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Patronymic(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), CleanJunctions());
  QTest::keyClick(CleanJunctions(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), WholeNameOrder());
  QTest::keyClick(WholeNameOrder(), Qt::Key_Tab);
  auto* reset = Search<QPushButton>("ButtonReset");
  ASSERT_EQ(QApplication::focusWidget(), reset);
  QTest::keyClick(reset, Qt::Key_Space);
  EXPECT_FALSE(CleanJunctions()->isChecked());
  EXPECT_FALSE(WholeNameOrder()->isChecked());
  EXPECT_EQ(Patronymic()->text(), "Сергеевич");
  EXPECT_EQ(Results()->count(), 884);
  EXPECT_TRUE(Detail(ResultOf("Денис")).startsWith("Денис Сергеевич — на стыке: "));
  EXPECT_EQ(Announced(), "Условия сброшены. Найдено: 884");
}

// Every result heard with a patronymic keeps its text whole: the name's line on one line, and
// the whole name with its scores and junction wrapped under it, the row as high as both, at the
// smallest and a large size of the window, with the longest patronymic: on three scales of long
// pole words (Величественный, Мужественный, Красивый), and on one scale that keeps half the
// names.
TEST_F(SearchFormTest, EveryResultHeardWithAPatronymicFitsItsRow) {
  OpenSearch();
  TSearchForm* form = window->SearchForm();
  TypeInto(Patronymic(), "Анемподистовна");
  QListWidget* results = Results();
  QFont bold_font = results->font();
  bold_font.setBold(true);
  const QFontMetrics plain(results->font()), bold(bold_font);
  const auto check_rows = [&](const char* scales) {
    ASSERT_GT(results->count(), 5) << scales;
    int wrapped = 0;
    for (const QSize size : {form->minimumSize(), QSize(1260, 900)}) {
      form->resize(size);
      QApplication::processEvents();
      const int room = results->viewport()->width();
      for (int row = 0; row < results->count(); ++row) {
        const QListWidgetItem* item = results->item(row);
        int width = plain.horizontalAdvance(item->text());
        for (const QString& part : BoldParts(item)) {
          width += bold.horizontalAdvance(part) - plain.horizontalAdvance(part);
        }
        const QRect cell = results->visualItemRect(item);
        ASSERT_LE(width + 4, room) << item->text().toStdString();
        ASSERT_LE(width + 4, cell.width()) << item->text().toStdString();
        // The detail in lines no wider than the row leaves after its indent: at least so many.
        const QString detail = Detail(item);
        ASSERT_FALSE(detail.isEmpty()) << item->text().toStdString();
        QTextLayout layout(detail, results->font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrap);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
          line.setLineWidth(room - MatchDelegate::kDetailIndent);
          ++lines;
        }
        layout.endLayout();
        if (size == form->minimumSize() && lines > 1) ++wrapped;
        ASSERT_GE(cell.height(), (1 + lines) * plain.lineSpacing())
            << detail.toStdString() << " in " << ::testing::PrintToString(size);
      }
    }
    EXPECT_GT(wrapped, 0) << scales << ": some details wrap in the smallest window";
  };
  Search<QComboBox>("ComboScale1")->setCurrentIndex(16);
  Search<QComboBox>("ComboScale2")->setCurrentIndex(4);
  Search<QComboBox>("ComboPole2")->setCurrentIndex(1);
  Search<QComboBox>("ComboScale3")->setCurrentIndex(11);
  check_rows("three scales");
  for (const char* name : {"ComboScale1", "ComboScale2", "ComboScale3"}) {
    Search<QComboBox>(name)->setCurrentIndex(0);
  }
  Search<QComboBox>("ComboScale1")->setCurrentIndex(1);
  check_rows("one scale");
}

// Under a dark desktop theme the window looks as under the default one.
TEST_F(SearchFormTest, KeepsItsLookUnderADarkTheme) {
  kit::testing::ExpectTheSameUnderADarkTheme([](const std::function<void()>& darken) {
    darken();
    FakeOnomelDesktop desktop;
    TSearchForm form(desktop, onomel::Tables());
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QLineEdit*>("EditMeaning")->setText("свет");
    form.findChild<QComboBox*>("ComboScale1")->setCurrentIndex(3);
    form.findChild<QLineEdit*>("EditPatronymic")->setText("Сергеевна");  // rows of two lines
    form.findChild<QCheckBox*>("CheckWholeNameOrder")->setChecked(true);
    if (QWidget* focused = form.focusWidget()) focused->clearFocus();  // no blinking caret
    const QImage shot = form.grab().toImage();
    form.close();
    return shot;
  });
}

}  // namespace

// Enter, keypad Enter and Space press each of the window's buttons while it has the focus.
TEST_F(SearchFormTest, EnterAndSpacePressEveryButton) {
  for (const auto& [what, press] : kit::testing::kButtonKeys) {
    ActivateMain();
    OpenSearch();
    Meaning()->clear();
    TypeInto(Meaning(), "победитель");
    const auto key = [&, press = press](const char* name) {
      auto* button = Search<QAbstractButton>(name);
      button->setFocus();
      press(button);
    };
    key("RadioMale");
    EXPECT_TRUE(Search<QRadioButton>("RadioMale")->isChecked()) << what;
    key("RadioBoth");
    EXPECT_TRUE(Search<QRadioButton>("RadioBoth")->isChecked()) << what;
    // The patronymic's options, with a patronymic and a scale to work on.
    Patronymic()->setText("Сергеевич");
    Search<QComboBox>("ComboScale1")->setCurrentIndex(1);
    for (const char* option : {"CheckCleanJunctions", "CheckWholeNameOrder"}) {
      key(option);
      EXPECT_TRUE(Search<QCheckBox>(option)->isChecked()) << what << ": " << option;
      Search<QCheckBox>(option)->setChecked(false);
    }
    Search<QComboBox>("ComboScale1")->setCurrentIndex(0);
    Patronymic()->clear();
    Results()->setCurrentRow(1);
    ASSERT_NE(Results()->currentItem(), nullptr) << what;
    const QString chosen = Results()->currentItem()->data(Qt::AccessibleTextRole).toString();
    key("ButtonProfile");
    auto* profile = window->findChild<TProfileForm*>();
    ASSERT_NE(profile, nullptr) << what;
    EXPECT_TRUE(profile->isVisible()) << what;
    EXPECT_EQ(profile->windowTitle(), QStringLiteral("Профиль имени: ") + chosen) << what;
    profile->close();
    QApplication::setActiveWindow(window->SearchForm());
    key("ButtonOpen");
    EXPECT_EQ(Pages()->currentWidget()->objectName(), "TabSheetM")
        << what << ": " << chosen.toStdString();
    OpenSearch();
    key("ButtonClose");
    EXPECT_FALSE(window->SearchForm()->isVisible()) << what;
  }
}
