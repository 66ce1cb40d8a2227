// The whole-name window «Имя и отчество», driven as a user drives it: opened from a name page,
// the perception page and the profile with Ctrl+O and the buttons, a father's name typed and
// completed, the patronymic's forms chosen, a surname typed, every stress asked that the window
// cannot know, the results read, reordered, copied, saved and printed.

#include "WholeNameForm.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <string>
#include <vector>

#include "ProfileForm.h"
#include "core/dictionary/lookup.h"
#include "core/letters/letters.h"
#include "core/perception/profile.h"
#include "core/wholename/wholename.h"
#include "fakedesktop.h"
#include "kit/accessibility.h"
#include "kit/testing/activations.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/tabwalk.h"
#include "kit/testing/typing.h"
#include "kit/testing/windowsizes.h"
#include "kit/windowplacement.h"
#include "mainwindowtest.h"
#include "tables.h"
#include "widgets/cp1251text.h"
#include "widgets/pagecontrol.h"
#include "widgets/profilebars.h"
#include "widgets/simplecombobox.h"

namespace {

using kit::testing::ClearAndType;
using kit::testing::TypeInto;
using onomel::kScaleCount;
using onomel::NameWord;
using onomel::WordRole;

constexpr int kMalePage = 0;
constexpr int kFemalePage = 1;
constexpr int kNumberPage = 2;
constexpr int kPerceptionPage = 3;

class WholeNameFormTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (TWholeNameForm* form = WholeName()) form->close();
    if (auto* profile = window->findChild<TProfileForm*>()) profile->close();
    MainWindowTest::TearDown();
  }

  TWholeNameForm* WholeName() { return window->WholeNameForm(); }
  QTableWidget* Table() { return Control<QTableWidget>(WholeName(), "WholeTable"); }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(WholeName(), name); }
  QRadioButton* Form(int number) {
    return Control<QRadioButton>(WholeName(), QStringLiteral("PatronymicButton%1").arg(number));
  }
  QString Status() { return Control<QLabel>(WholeName(), "StatusLabel")->text(); }
  QString Results() { return Control<QTextEdit>(WholeName(), "ResultText")->toPlainText(); }

  // Where a window manager would activate a window shown by the user's action (the offscreen
  // platform leaves a dialog's owner active).
  static void Activate(QWidget* widget) {
    QApplication::setActiveWindow(widget);
    EXPECT_EQ(QApplication::activeWindow(), widget);
  }

  // Ctrl+O in the main window, as a user presses it there; the whole-name window, once active.
  TWholeNameForm* PressCtrlO() {
    Activate(window.get());
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_O));
    if (WholeName() && WholeName()->isVisible()) Activate(WholeName());
    return WholeName();
  }

  void ShowPage(int index) {
    Control<PageControl>(window.get(), "PageControl1")->setCurrentIndex(index);
  }

  // Types a name into a name list's edit line and presses Enter, as a user looks one up.
  void LookUp(int page, const QString& name) {
    ShowPage(page);
    auto* list =
        Control<SimpleComboBox>(window.get(), page == kFemalePage ? "ComboBoxF" : "ComboBoxM");
    ClearAndType(list->lineEdit(), name);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
  }

  // Types text into the edit of the window, in place of what it held; the father's name's
  // completion list, if it opens, is closed again with Escape.
  void Type(const char* edit, const QString& text) {
    ClearAndType(Edit(edit), text);
    if (QCompleter* completer = Edit(edit)->completer();
        completer && completer->popup()->isVisible()) {
      QTest::keyClick(completer->popup(), Qt::Key_Escape);
    }
    KeepActive();
  }
  // Types text into the edit of the window, in place of what it held, and presses Enter there.
  void Enter(const char* edit, const QString& text) {
    Type(edit, text);
    PressReturn(Edit(edit));
  }
  void PressReturn(QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_Return);
    KeepActive();
  }
  // A window manager leaves the window active while the completion list is open, and after it;
  // the offscreen platform makes the list the active window, and none once it is closed, and
  // activates the window again a moment later.
  void KeepActive() {
    QApplication::processEvents();
    if (QApplication::activeWindow() != WholeName() && !QApplication::activeModalWidget()) {
      QApplication::setActiveWindow(WholeName());
    }
  }

  // The patronymic's forms as the window offers them, the chosen one marked with a star.
  QStringList Forms() {
    QStringList forms;
    for (int number = 1; number <= 4; ++number) {
      if (!Form(number)->isVisible()) continue;
      forms << Form(number)->text() + (Form(number)->isChecked() ? QStringLiteral("*") : QString());
    }
    return forms;
  }

  // The score cells as a screen reader reads them, row by row.
  QStringList ScoreTexts() {
    QStringList texts;
    for (int row = 0; row < kScaleCount; ++row) texts << Table()->item(row, 1)->text();
    return texts;
  }

  // The score cells of the whole name and its words on every scale, as the table writes them,
  // from the core's scores of the words.
  static QStringList ExpectedScores(const std::vector<NameWord>& words, const QStringList& names) {
    QStringList texts;
    for (int scale = 0; scale < kScaleCount; ++scale) {
      QString text = QStringLiteral("полное имя ") +
                     FromCp1251(onomel::ScoreText(*onomel::ScoreWholeName(words, scale)));
      for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i == 0 ? QStringLiteral("; ") : QStringLiteral(", ")) + names[i] +
                QLatin1Char(' ') +
                FromCp1251(onomel::ScoreText(*onomel::ScoreWordAlone(words[i], scale)));
      }
      texts << text;
    }
    return texts;
  }
  static NameWord Word(WordRole role, const char* utf8, std::uint8_t stress) {
    return onomel::MakeNameWord(role, onomel::Utf8ToCp1251(utf8), stress);
  }
  // Types a name into the profile's comparison edit and presses Enter there.
  void CompareWith(TProfileForm* profile, const QString& name) {
    auto* edit = Control<QLineEdit>(profile, "CompareEdit");
    ClearAndType(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  static std::uint8_t StoredStress(const char* word) {
    return onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251(word))->Stress;
  }
};

// A female name of its page: Ctrl+O takes it with its stored stress, the keyboard waits in the
// father's name, and Enter there forms the patronymic in the female form, the male one beside
// it; the whole name is shown, heard, and its table has the keyboard.
TEST_F(WholeNameFormTest, ANamePageOpensItWithTheRecordAndTheFittingPatronymic) {
  LookUp(kFemalePage, "Анна");
  ASSERT_NE(PressCtrlO(), nullptr);
  EXPECT_TRUE(WholeName()->isVisible());
  EXPECT_EQ(Edit("FirstNameEdit")->text(), "Анна");
  EXPECT_EQ(QApplication::focusWidget(), Edit("FatherEdit"));
  EXPECT_EQ(Forms(), QStringList());
  EXPECT_FALSE(Control<QPushButton>(WholeName(), "CopyButton")->isEnabled());

  AnswerStressDialogs({}, [&] { Enter("FatherEdit", "сергей"); });
  EXPECT_EQ(asked_words, QStringList()) << "both names are in the dictionary";
  EXPECT_EQ(Edit("FatherEdit")->text(), "Сергей");
  EXPECT_EQ(Forms(), (QStringList{"Сергеевич", "Сергеевна*"}));
  EXPECT_EQ(Form(2)->accessibleName(), "Отчество: Сергеевна");
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевна");
  EXPECT_EQ(Control<QLabel>(WholeName(), "TitleLabel")->accessibleName(),
            "Имя и отчество: Анна Сергеевна");
  EXPECT_TRUE(Control<QLabel>(WholeName(), "TitleLabel")
                  ->text()
                  .contains(QStringLiteral("А\u0301нна Серге\u0301евна")));
  const std::vector<NameWord> words{Word(WordRole::FirstName, "анна", StoredStress("анна")),
                                    Word(WordRole::Patronymic, "сергеевна", 5)};
  EXPECT_EQ(ScoreTexts(), ExpectedScores(words, {"Анна", "Сергеевна"}));
  EXPECT_EQ(Table()->accessibleName(), "Звучание имени Анна Сергеевна");
  EXPECT_EQ(QApplication::focusWidget(), Table());
  EXPECT_EQ(Table()->currentRow(), 0);

  // 14 and 42 make 56, which reduces to 11; Анна alone 5, Сергеевна 6.
  const QString results = Results();
  EXPECT_TRUE(results.contains("Число полного имени: 11 (Анна — 5, Сергеевна — 6)."))
      << results.toStdString();
  EXPECT_TRUE(results.contains("Чрезвычайно благоприятное число. Носители его")) << "the reading";
  EXPECT_TRUE(results.contains("В звучании имени Анна Сергеевна слышится "));
  EXPECT_TRUE(results.contains("На стыке имени и отчества ничего не сталкивается."))
      << results.toStdString();
  const QString heard = kit::LastAnnouncement(WholeName());
  EXPECT_TRUE(heard.startsWith("Анна Сергеевна. В звучании имени Анна Сергеевна слышится"))
      << heard.toStdString();
  EXPECT_TRUE(heard.contains("Число полного имени: 11")) << heard.toStdString();
  EXPECT_FALSE(heard.contains("правило программы")) << "the note is read in the pane, not heard";

  // The other form is a click away, and heard; the keyboard stays on it.
  QTest::mouseClick(Form(1), Qt::LeftButton);
  EXPECT_EQ(Forms(), (QStringList{"Сергеевич*", "Сергеевна"}));
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевич");
  EXPECT_EQ(QApplication::focusWidget(), Form(1));
  EXPECT_TRUE(kit::LastAnnouncement(WholeName()).startsWith("Анна Сергеевич. "));
  // The arrows go back to the other form, as between any radio buttons.
  QTest::keyClick(Form(1), Qt::Key_Right);
  EXPECT_EQ(Forms(), (QStringList{"Сергеевич", "Сергеевна*"}));
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевна");
}

// A male name takes the male form; a father's name with a second pair in use offers it too.
TEST_F(WholeNameFormTest, AMaleNameTakesTheMaleFormAndASecondPairIsOffered) {
  LookUp(kMalePage, "Денис");
  PressCtrlO();
  EXPECT_EQ(Edit("FirstNameEdit")->text(), "Денис");
  Enter("FatherEdit", "Юрий");
  EXPECT_EQ(Forms(), (QStringList{"Юрьевич*", "Юрьевна", "Юриевич", "Юриевна"}));
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Денис Юрьевич");
  QTest::mouseClick(Form(3), Qt::LeftButton);
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Денис Юриевич");
  // Денис: 5+6+6+1+1 = 19; Юриевич: 3+9+1+6+3+1+7 = 30; 49 gives 13, then 4.
  EXPECT_TRUE(Results().contains("Число полного имени: 4 (Денис — 1, Юриевич — 3)."))
      << Results().toStdString();

  // Another first name, typed: the choice of the form follows it while it is the fitting one.
  Enter("FirstNameEdit", "мария");
  EXPECT_EQ(Edit("FirstNameEdit")->text(), "Мария");
  EXPECT_EQ(Forms(), (QStringList{"Юрьевич", "Юрьевна*", "Юриевич", "Юриевна"}));
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Мария Юрьевна");
}

// The perception page hands over its name with the stress "?" settled for it; a name and a
// father's name that the dictionary lacks are asked for once, and their stresses kept while they
// stay the same.
TEST_F(WholeNameFormTest, StressesOutsideTheDictionaryAreAskedOnceAndKept) {
  ShowPage(kPerceptionPage);
  auto* name = Control<QLineEdit>(window.get(), "EditName2");
  ClearAndType(name, "Мария");
  AnswerStressDialogs({2}, [&] {
    QTest::mouseClick(Control<QPushButton>(window.get(), "Button2"), Qt::LeftButton);
  });
  ASSERT_EQ(window->State().StressPosition, 2);
  AnswerStressDialogs({}, [&] {
    QTest::mouseClick(Control<QPushButton>(window.get(), "WholeNameButtonP"), Qt::LeftButton);
  });
  ASSERT_NE(WholeName(), nullptr);
  Activate(WholeName());
  AnswerStressDialogs({}, [&] { Enter("FatherEdit", "Лев"); });
  EXPECT_EQ(Forms(), (QStringList{"Львович", "Львовна*"}));
  EXPECT_TRUE(Control<QLabel>(WholeName(), "TitleLabel")
                  ->text()
                  .contains(QStringLiteral("Ма\u0301рия Льво\u0301вна")))
      << "the perception page's stress, not the dictionary's";

  // Зарема and Ахмед are in neither list: each is asked for, the first name first.
  AnswerStressDialogs({4, 4}, [&] {
    Type("FirstNameEdit", "зарема");
    Enter("FatherEdit", "Ахмед");
  });
  EXPECT_EQ(asked_words, (QStringList{"Имя: зарема", "Имя: ахмед"}));
  EXPECT_EQ(Forms(), (QStringList{"Ахмедович", "Ахмедовна*"})) << "Зарема ends in а";
  const std::vector<NameWord> words{Word(WordRole::FirstName, "зарема", 4),
                                    Word(WordRole::Patronymic, "ахмедовна", 4)};
  EXPECT_EQ(ScoreTexts(), ExpectedScores(words, {"Зарема", "Ахмедовна"}));

  // Asked once: Enter again, or the same names typed again, asks nothing.
  AnswerStressDialogs({}, [&] {
    PressReturn(Edit("FatherEdit"));
    Enter("FirstNameEdit", "Зарема");
    Enter("FatherEdit", "ахмед");
  });
  EXPECT_EQ(asked_words, QStringList());
  EXPECT_EQ(ScoreTexts(), ExpectedScores(words, {"Зарема", "Ахмедовна"}));

  // A father's name in -а that the dictionary lacks cannot give a patronymic without its stress:
  // cancelled, the window says so and shows nothing.
  AnswerStressDialogs({0}, [&] { Enter("FatherEdit", "Закира"); });
  EXPECT_EQ(asked_words, QStringList{"Имя: закира"});
  EXPECT_EQ(Status(), "Ударение в имени отца не указано: от него зависит отчество.");
  EXPECT_EQ(kit::LastAnnouncement(WholeName()), Status());
  EXPECT_EQ(QApplication::focusWidget(), Edit("FatherEdit"));
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество");
  EXPECT_EQ(Forms(), QStringList());
  AnswerStressDialogs({4}, [&] { PressReturn(Edit("FatherEdit")); });
  EXPECT_EQ(Forms(), (QStringList{"Закирич", "Закирична*"}));
  EXPECT_TRUE(Status().isEmpty());
}

// The surname is optional; its stress is asked unless its letters settle it, kept while it stays
// the same, and can be changed with its button.
TEST_F(WholeNameFormTest, TheSurnamesStressIsAskedAndKeptWhileItStaysTheSame) {
  LookUp(kFemalePage, "Анна");
  PressCtrlO();
  Enter("FatherEdit", "Сергей");
  auto* stress = Control<QPushButton>(WholeName(), "SurnameStressButton");
  EXPECT_FALSE(stress->isEnabled()) << "no surname yet";
  AnswerStressDialogs({5}, [&] { Enter("SurnameEdit", "иванова"); });
  EXPECT_EQ(asked_words, QStringList{"Фамилия: иванова"});
  EXPECT_EQ(Edit("SurnameEdit")->text(), "Иванова");
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевна Иванова");
  const std::vector<NameWord> words{Word(WordRole::FirstName, "анна", StoredStress("анна")),
                                    Word(WordRole::Patronymic, "сергеевна", 5),
                                    Word(WordRole::Surname, "иванова", 5)};
  EXPECT_EQ(ScoreTexts(), ExpectedScores(words, {"Анна", "Сергеевна", "Иванова"}));
  // 14, 42 and 22: 78, 15, 6.
  EXPECT_TRUE(Results().contains("Число полного имени: 6 (Анна — 5, Сергеевна — 6, Иванова — 22)."))
      << Results().toStdString();
  EXPECT_TRUE(Results().contains("На стыке отчества и фамилии встречаются две гласные: «а И»."))
      << Results().toStdString();
  EXPECT_TRUE(stress->isEnabled());

  // Kept while the surname is the same, also typed anew; a change of it clears the results.
  AnswerStressDialogs({}, [&] { Enter("SurnameEdit", "ИВАНОВА"); });
  EXPECT_EQ(asked_words, QStringList());
  TypeInto(Edit("SurnameEdit"), "й");
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество");
  EXPECT_FALSE(stress->isEnabled());
  EXPECT_TRUE(ScoreTexts().join("").isEmpty()) << "nothing shown of other words";
  AnswerStressDialogs({3}, [&] { PressReturn(Edit("SurnameEdit")); });
  EXPECT_EQ(asked_words, QStringList{"Фамилия: ивановай"});

  // The button asks again, the stress known proposed.
  AnswerStressDialogs({7}, [&] { QTest::mouseClick(stress, Qt::LeftButton); });
  EXPECT_EQ(asked_words, QStringList{"Фамилия: ивановай"});
  EXPECT_TRUE(Control<QLabel>(WholeName(), "TitleLabel")
                  ->text()
                  .contains(QStringLiteral("Иванова\u0301й")));
  // Cancelled, it changes nothing.
  const QStringList before = ScoreTexts();
  AnswerStressDialogs({0}, [&] { QTest::mouseClick(stress, Qt::LeftButton); });
  EXPECT_EQ(ScoreTexts(), before);

  // One vowel, or ё, settle it: nothing asked.
  AnswerStressDialogs({}, [&] {
    Enter("SurnameEdit", "Блок");
    Enter("SurnameEdit", "Королёва");
  });
  EXPECT_EQ(asked_words, QStringList());
  EXPECT_TRUE(Control<QLabel>(WholeName(), "TitleLabel")
                  ->text()
                  .contains(QStringLiteral("Королё\u0301ва")));

  // Without a surname the whole name is the name and the patronymic again.
  Enter("SurnameEdit", "");
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевна");
}

// A surname of up to 30 letters, double with a hyphen, and the stress dialog asks about each of
// its letters; a 31st is not taken.
TEST_F(WholeNameFormTest, ASurnameTakesThirtyLetters) {
  LookUp(kMalePage, "Глеб");
  PressCtrlO();
  Enter("FatherEdit", "Иван");
  EXPECT_EQ(Control<QLabel>(WholeName(), "SurnameHint")->text(), "до 30 букв, можно не вводить");
  EXPECT_EQ(Edit("SurnameEdit")->accessibleDescription(), "до 30 букв, можно не вводить");
  const QString thirty = "Римский-Корсаковичеваливанский";
  ASSERT_EQ(thirty.size(), 30);
  AnswerStressDialogs({25}, [&] { Enter("SurnameEdit", thirty.toLower() + "й"); });
  EXPECT_EQ(Edit("SurnameEdit")->text(), thirty) << "capitalised at each part, cut at 30";
  EXPECT_EQ(asked_words, QStringList{"Фамилия: " + thirty.toLower()});
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Глеб Иванович " + thirty);
  EXPECT_TRUE(Results().contains("В число не входит знак «-».")) << Results().toStdString();

  // Pasted, too, it keeps 30.
  Edit("SurnameEdit")->clear();
  QApplication::clipboard()->setText(thirty + "ов");
  Edit("SurnameEdit")->paste();
  EXPECT_EQ(Edit("SurnameEdit")->text().size(), 30);
}

// What cannot be read is said where the keyboard is, and its edit takes the keyboard; nothing is
// shown until it is mended.
TEST_F(WholeNameFormTest, AWordThatCannotBeReadIsSaidInTheStatusLine) {
  LookUp(kFemalePage, "Анна");
  PressCtrlO();
  const struct {
    const char* edit;
    const char* typed;
    const char* said;
  } cases[] = {
      {"FatherEdit", "Ив4н", "Использование в имени цифр не допускается"},
      {"FatherEdit", "Ivan", "Использование в имени латинских букв не допускается"},
      {"FatherEdit", "Мкрт", "От такого имени отчество не образуется."},
      {"SurnameEdit", "Ivanova", "Использование в фамилии латинских букв не допускается."},
      {"SurnameEdit", "Иванова-", "Дефис может стоять только между частями фамилии."},
      {"SurnameEdit", "Мкртчн", "В фамилии нет ни одной гласной."},
      {"SurnameEdit", "Д'Арк", "В фамилии могут быть только русские буквы и дефис."},
      {"FirstNameEdit", "Anna", "Использование в имени латинских букв не допускается"},
      {"FirstNameEdit", "Мкрт", "Такое имя не оценивается: проверьте, как оно написано."},
      {"FirstNameEdit", "", "Введите имя."},
  };
  for (const auto& c : cases) {
    Type("FirstNameEdit", "Анна");
    Type("FatherEdit", "Сергей");
    Type("SurnameEdit", "Блок");
    AnswerStressDialogs({}, [&] { Enter(c.edit, c.typed); });
    EXPECT_EQ(Status(), c.said) << c.typed;
    EXPECT_EQ(kit::LastAnnouncement(WholeName()), c.said) << c.typed;
    EXPECT_EQ(QApplication::focusWidget(), Edit(c.edit)) << c.typed;
    EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество") << c.typed;
    EXPECT_FALSE(Control<QPushButton>(WholeName(), "SaveButton")->isEnabled()) << c.typed;
  }
  // Mended, the line is empty again.
  Enter("FirstNameEdit", "Анна");
  EXPECT_TRUE(Status().isEmpty());
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевна Блок");
  // Characters cp1251 lacks are no letters, never a fault.
  Edit("SurnameEdit")->clear();
  QApplication::clipboard()->setText("Блок😀");
  Edit("SurnameEdit")->paste();
  PressReturn(Edit("SurnameEdit"));
  EXPECT_EQ(Status(), "В фамилии могут быть только русские буквы и дефис.");
}

// The father's name is completed from the male names: its first letters typed, the list offers
// the names they begin, and a name picked from it is taken with Enter.
TEST_F(WholeNameFormTest, TheFathersNameIsCompletedFromTheMaleNames) {
  LookUp(kFemalePage, "Анна");
  PressCtrlO();
  QLineEdit* father = Edit("FatherEdit");
  QCompleter* completer = father->completer();
  ASSERT_NE(completer, nullptr);
  TypeInto(father, "свят");
  KeepActive();
  EXPECT_EQ(father->text(), "Свят");
  ASSERT_TRUE(completer->popup()->isVisible());
  QStringList offered;
  for (int row = 0; row < completer->completionCount(); ++row) {
    completer->setCurrentRow(row);
    offered << completer->currentCompletion();
  }
  EXPECT_EQ(offered, (QStringList{"Святополк", "Святослав"}));
  // Down, Down and Enter in the list: the name is taken, and Enter shows the whole name with it.
  QTest::keyClick(completer->popup(), Qt::Key_Down);
  QTest::keyClick(completer->popup(), Qt::Key_Down);
  QTest::keyClick(completer->popup(), Qt::Key_Return);
  KeepActive();
  EXPECT_FALSE(completer->popup()->isVisible());
  EXPECT_EQ(father->text(), "Святослав");
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Святославовна");

  // No female name is offered.
  Type("FatherEdit", "Анн");
  EXPECT_FALSE(completer->popup()->isVisible() && completer->completionCount() > 0 &&
               completer->currentCompletion() == "Анна");
}

// The fixture's whole name, shown: Анна Сергеевна Иванова, the surname stressed on its о.
class ShownWholeNameTest : public WholeNameFormTest {
 protected:
  void SetUp() override {
    WholeNameFormTest::SetUp();
    LookUp(kFemalePage, "Анна");
    PressCtrlO();
    Type("FatherEdit", "Сергей");
    AnswerStressDialogs({5}, [&] { Enter("SurnameEdit", "Иванова"); });
    ASSERT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевна Иванова");
    desktop.boxes.clear();  // the stress dialog's confirmation
  }
};

// Ctrl+C copies the table as shown, each word's score in a column of its own, and the texts under
// it, from wherever the focus is; a text selected in an edit or in the pane is left to them.
TEST_F(ShownWholeNameTest, CtrlCCopiesTheTableAndTheTextsFromAnywhere) {
  QTest::mouseClick(Control<QRadioButton>(WholeName(), "ByStrengthButton"), Qt::LeftButton);
  const QStringList reached = kit::testing::TabWalk(Table(), 12);
  for (const QString& name : reached) {
    auto* control = WholeName()->findChild<QWidget*>(name);
    control->setFocus();
    desktop.clipboard.clear();
    QTest::keySequence(control, QKeySequence::Copy);
    ASSERT_EQ(desktop.clipboard.size(), 1u) << name.toStdString();
  }
  EXPECT_EQ(kit::LastAnnouncement(WholeName()), "Имя и отчество скопированы как таблица.");
  desktop.clipboard.clear();
  QTest::mouseClick(Control<QPushButton>(WholeName(), "CopyButton"), Qt::LeftButton);
  ASSERT_EQ(desktop.clipboard.size(), 1u);
  const QStringList lines = desktop.clipboard[0].split('\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 1 + kScaleCount);
  EXPECT_EQ(lines[0],
            "Шкала\tОценка: Анна Сергеевна Иванова\tОценка: Анна\tОценка: Сергеевна\tОценка: "
            "Иванова\tЗвучание");
  for (int row = 0; row < kScaleCount; ++row) {
    const QStringList cells = lines[1 + row].split('\t');
    ASSERT_EQ(cells.size(), 6) << row;
    EXPECT_EQ(cells[0], Table()->item(row, 0)->text()) << row;
    // "2,726", "1,684", ...: the numbers the bar shows, with a decimal comma.
    EXPECT_EQ(QStringLiteral("%1 (%2, %3, %4)").arg(cells[1], cells[2], cells[3], cells[4]),
              Table()
                  ->item(row, 1)
                  ->data(ProfileBarDelegate::ShownScoreRole)
                  .toString()
                  .replace('.', ','))
        << row;
    EXPECT_EQ(cells[5], Table()->item(row, 2)->text()) << row;
  }
  EXPECT_EQ(lines[1 + kScaleCount],
            "В звучании имени Анна Сергеевна Иванова слышится что-то простое, светлое, надёжное "
            "и красивое.");
  EXPECT_EQ(lines[2 + kScaleCount],
            "Число полного имени: 6 (Анна — 5, Сергеевна — 6, Иванова — 22).");
  EXPECT_TRUE(lines.contains("На стыке отчества и фамилии встречаются две гласные: «а И»."));

  // A selected text in an edit is the edit's to copy.
  Edit("SurnameEdit")->setFocus();
  Edit("SurnameEdit")->selectAll();
  desktop.clipboard.clear();
  QTest::keySequence(Edit("SurnameEdit"), QKeySequence::Copy);
  EXPECT_TRUE(desktop.clipboard.empty());
}

// Ctrl+S and the save button save the page as the window paints it, suggesting the whole name;
// Ctrl+P and the print button show it in the preview and print it.
TEST_F(ShownWholeNameTest, SavesAndPrintsItsPage) {
  QTemporaryDir folder;
  desktop.save_path = folder.filePath("whole");  // the fake desktop picks PNG
  QTest::keySequence(WholeName(), QKeySequence::Save);
  EXPECT_EQ(desktop.suggested_names, std::vector<QString>{"Анна Сергеевна Иванова.pdf"});
  EXPECT_TRUE(desktop.boxes.empty());
  QImage saved(folder.filePath("whole.png"));
  ASSERT_FALSE(saved.isNull());
  saved.save(QStringLiteral("wholename-page.png"));  // left in the build folder, to be looked at
  EXPECT_EQ(kit::testing::DifferingPixels(saved, WholeName()->RenderPage(1240)), 0);
  saved = saved.convertToFormat(QImage::Format_RGB32);
  int red = 0, words[3] = {0, 0, 0};
  for (int y = 0; y < saved.height(); ++y) {
    for (int x = 0; x < saved.width(); ++x) {
      const QColor c = saved.pixelColor(x, y);
      red += c == ProfileBarDelegate::FirstColour();
      for (int word = 0; word < 3; ++word) words[word] += c == ProfileBarDelegate::WordColour(word);
    }
  }
  EXPECT_GT(red, 500) << "the whole name's marks";
  for (int word = 0; word < 3; ++word) EXPECT_GT(words[word], 300) << "word " << word;

  desktop.print_path = folder.filePath("printed.pdf");
  QTest::keySequence(WholeName(), QKeySequence::Print);
  QTest::mouseClick(Control<QPushButton>(WholeName(), "PrintButton"), Qt::LeftButton);
  EXPECT_EQ(desktop.printed_documents,
            std::vector<QString>(2, "Имя и отчество: Анна Сергеевна Иванова"));
  EXPECT_TRUE(QFile::exists(desktop.print_path));
  EXPECT_TRUE(desktop.boxes.empty());

  // A file that cannot be written is told in an error box.
  desktop.save_path = folder.filePath("missing/whole.png");
  QTest::mouseClick(Control<QPushButton>(WholeName(), "SaveButton"), Qt::LeftButton);
  EXPECT_EQ(desktop.boxes,
            (std::vector<Box>{{Box::Error, "Не удалось сохранить файл " +
                                               folder.filePath("missing/whole.png")}}));
}

// Order by strength puts the whole name's strongest scales first, and is heard; Down and Up
// choose the order as Right and Left do.
TEST_F(ShownWholeNameTest, TheOrderIsChosenAndHeard) {
  auto* by_scale = Control<QRadioButton>(WholeName(), "ByScaleButton");
  auto* by_strength = Control<QRadioButton>(WholeName(), "ByStrengthButton");
  by_scale->setFocus();
  QTest::keyClick(by_scale, Qt::Key_Down);
  ASSERT_TRUE(by_strength->isChecked());
  double previous = 3.0;
  for (int row = 0; row < kScaleCount; ++row) {
    const double whole =
        Table()->item(row, 1)->data(ProfileBarDelegate::FirstScoreRole).toInt() / 1000.0;
    EXPECT_LE(std::abs(whole - 3.0), previous) << row;
    previous = std::abs(whole - 3.0);
  }
  EXPECT_EQ(kit::LastAnnouncement(WholeName()),
            QStringLiteral("Таблица упорядочена по силе, первая строка — «%1».")
                .arg(Table()->item(0, 0)->text()));
  QTest::keyClick(by_strength, Qt::Key_Up);
  EXPECT_TRUE(by_scale->isChecked());
  EXPECT_EQ(Table()->item(0, 0)->text(), "Хороший - Плохой");
}

// Tab goes through the window in the order the words are given, each part named in Russian;
// Escape closes it.
TEST_F(ShownWholeNameTest, TheKeyboardReachesEveryPartInOrderAndEscapeCloses) {
  kit::testing::ExpectTabOrderBothWays(
      Edit("FirstNameEdit"),
      {"FirstNameEdit", "FatherEdit", "PatronymicButton2", "SurnameEdit", "SurnameStressButton",
       "ShowButton", "WholeTable", "ByScaleButton", "ResultText", "CopyButton", "PrintButton",
       "SaveButton", "CloseButton"});
  const QStringList names{"FirstNameEdit",     "FatherEdit",  "PatronymicButton1",
                          "PatronymicButton2", "SurnameEdit", "SurnameStressButton",
                          "ShowButton",        "WholeTable",  "ByScaleButton",
                          "ByStrengthButton",  "ResultText",  "TitleLabel",
                          "LegendLabel"};
  for (const QString& name : names) {
    auto* control = WholeName()->findChild<QWidget*>(name);
    EXPECT_FALSE(control->accessibleName().isEmpty()) << name.toStdString();
  }
  EXPECT_EQ(Control<QWidget>(WholeName(), "LegendLabel")->accessibleName(),
            "Отметки на шкалах: полное имя, Анна, Сергеевна, Иванова");
  EXPECT_EQ(Control<QWidget>(WholeName(), "ResultText")->accessibleName(),
            "Итоги: Анна Сергеевна Иванова");
  for (const char* button : {"CopyButton", "PrintButton", "SaveButton", "CloseButton"}) {
    EXPECT_FALSE(Control<QPushButton>(WholeName(), button)->text().isEmpty());
  }
  QTest::keyClick(Table(), Qt::Key_Escape);
  EXPECT_FALSE(WholeName()->isVisible());
}

// Enter, keypad Enter and Space press each of the window's buttons while it has the focus.
TEST_F(ShownWholeNameTest, EnterAndSpacePressEveryButton) {
  for (const auto& [what, press] : kit::testing::kButtonKeys) {
    const auto key = [&, press = press](const char* name) {
      auto* button = Control<QAbstractButton>(WholeName(), name);
      button->setFocus();
      press(button);
    };
    key("ByStrengthButton");
    EXPECT_TRUE(Control<QRadioButton>(WholeName(), "ByStrengthButton")->isChecked()) << what;
    key("ByScaleButton");
    EXPECT_TRUE(Control<QRadioButton>(WholeName(), "ByScaleButton")->isChecked()) << what;
    key("PatronymicButton1");
    EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевич Иванова") << what;
    key("PatronymicButton2");
    EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевна Иванова") << what;
    AnswerStressDialogs({5}, [&] { key("SurnameStressButton"); });
    EXPECT_EQ(asked_words, QStringList{"Фамилия: иванова"}) << what;
    Type("SurnameEdit", "Блок");
    key("ShowButton");
    EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Анна Сергеевна Блок") << what;
    // Another surname came between: Иванова is asked for again.
    Type("SurnameEdit", "Иванова");
    AnswerStressDialogs({5}, [&] { key("ShowButton"); });
    EXPECT_EQ(asked_words, QStringList{"Фамилия: иванова"}) << what;
    const std::size_t copies = desktop.clipboard.size();
    key("CopyButton");
    EXPECT_EQ(desktop.clipboard.size(), copies + 1) << what;
    const std::size_t asked_where = desktop.suggested_names.size();
    key("SaveButton");  // the fake desktop answers "cancelled"
    EXPECT_EQ(desktop.suggested_names.size(), asked_where + 1) << what;
    key("CloseButton");
    EXPECT_FALSE(WholeName()->isVisible()) << what;
    WholeName()->show();
    Activate(WholeName());
  }
}

// The window opens inside the available area of its screen and can be resized down to a
// minimum: at its smallest, at the size a screen of 1024 × 768 with a 40 pixel taskbar leaves and
// at the size of its content, every control is in sight and clear of the others, every text
// shown whole; on that small screen the whole table is in sight.
TEST_F(ShownWholeNameTest, TheWindowOpensInsideTheScreenAndKeepsEveryControlInSight) {
  // The tests' screen is 800 pixels wide, narrower than the window can be made: it opens at its
  // left edge, as high as its content.
  const QRect room = WholeName()->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(WholeName()->frameGeometry().topLeft()))
      << ::testing::PrintToString(WholeName()->frameGeometry());
  EXPECT_LE(WholeName()->frameGeometry().bottom(), room.bottom());
  const QSize content = WholeName()->sizeHint();
  EXPECT_EQ(WholeName()->size(), content) << "where the screen has room";
  // A screen of 1024 × 768 with a 40 pixel taskbar shows all of it.
  EXPECT_LE(content.width(), kit::testing::kSmallScreenWindow.width());
  EXPECT_LE(content.height(), kit::testing::kSmallScreenWindow.height());
  const QRect small_screen(0, 0, 1024, 728);
  const QRect placed =
      kit::PlaceInside(small_screen, content, WholeName()->minimumSize(), kit::kAssumedFrame);
  EXPECT_TRUE(small_screen.contains(placed.marginsAdded(kit::kAssumedFrame)))
      << ::testing::PrintToString(placed);
  EXPECT_EQ(placed.size(), content);
  const QSize smallest = WholeName()->minimumSize();
  EXPECT_LE(smallest.height(), kit::testing::kSmallScreenWindow.height() - 200);
  kit::testing::ExpectEveryControlInSight(
      WholeName(),
      {"FirstNameLabel",  "FirstNameEdit",       "FatherLabel",       "FatherEdit",   "ShowButton",
       "PatronymicLabel", "PatronymicButton1",   "PatronymicButton2", "SurnameLabel", "SurnameEdit",
       "SurnameHint",     "SurnameStressButton", "TitleLabel",        "LegendLabel",  "OrderLabel",
       "ByScaleButton",   "ByStrengthButton",    "WholeTable",        "ResultText",   "CopyButton",
       "PrintButton",     "SaveButton",          "CloseButton"},
      {smallest, QSize(smallest.width(), kit::testing::kSmallScreenWindow.height()), content});
  for (const QSize size : {smallest, content}) {
    WholeName()->resize(size);
    QApplication::processEvents();
    QStringList cut;
    for (QLabel* label : WholeName()->findChildren<QLabel*>()) {
      if (!label->isVisible()) continue;
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      if (!fits) cut << label->objectName();
    }
    for (QAbstractButton* button : WholeName()->findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->sizeHint().width() > button->width()) {
        cut << button->objectName();
      }
    }
    EXPECT_TRUE(cut.isEmpty()) << ::testing::PrintToString(size) << ": "
                               << cut.join(' ').toStdString();
  }
  // Small, the table shows its first rows, and the keyboard scrolls it to its last.
  WholeName()->resize(smallest);
  QApplication::processEvents();
  Table()->setFocus();
  QTest::keyClick(Table(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Table()->currentRow(), kScaleCount - 1);
  EXPECT_TRUE(Table()->viewport()->rect().contains(Table()->visualRect(Table()->currentIndex())));
}

// The longest words the window takes, of the widest letters, fit where they are written: the
// patronymic's forms, the title, the legend and the cells.
TEST_F(WholeNameFormTest, TheLongestWordsAreShownWhole) {
  LookUp(kFemalePage, "Анна");
  PressCtrlO();
  // Ж and Щ are among the widest letters; ё settles each stress.
  AnswerStressDialogs({}, [&] {
    Enter("FirstNameEdit", "Щюмжшщюмжшщюмжё");
    Type("FatherEdit", "Щюмжшщюмжшщюмё");
    Enter("SurnameEdit", "Щюмжшщюмжшщюмжшщюмжшщюмжшщюмё");
  });
  ASSERT_TRUE(Status().isEmpty()) << Status().toStdString();
  ASSERT_EQ(Forms().size(), 2);
  QStringList cut;
  for (QLabel* label : WholeName()->findChildren<QLabel*>()) {
    if (label->isVisible() && !label->wordWrap() && label->sizeHint().width() > label->width()) {
      cut << label->objectName();
    }
  }
  for (QAbstractButton* button : WholeName()->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->sizeHint().width() > button->width()) {
      cut << button->objectName();
    }
  }
  const auto* delegate = static_cast<const ProfileBarDelegate*>(Table()->itemDelegate());
  for (int row = 0; row < kScaleCount; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QModelIndex index = Table()->model()->index(row, column);
      QStyleOptionViewItem option;
      option.initFrom(Table()->viewport());
      option.font = Table()->font();
      option.rect = Table()->visualRect(index);
      for (const ProfileBarDelegate::DrawnText& text : delegate->Texts(option, index)) {
        if (QFontMetrics(text.font).horizontalAdvance(text.text) > text.box.width() ||
            !option.rect.contains(text.box)) {
          cut << QStringLiteral("%1:%2").arg(row).arg(column);
        }
      }
    }
  }
  EXPECT_TRUE(cut.isEmpty()) << cut.join(' ').toStdString();
}

// The window and its saved page look the same under a dark desktop theme.
TEST_F(ShownWholeNameTest, KeepsItsLookUnderADarkTheme) {
  kit::testing::ExpectTheSameUnderADarkTheme(
      [this](const std::function<void()>& darken) {
        darken();
        QApplication::processEvents();
        return kit::testing::Pictures{{"the window", WholeName()->grab().toImage()},
                                      {"the saved picture", WholeName()->RenderPage(794)}};
      },
      "switched to a dark theme");
}

// Ctrl+O in the profile, and its button, open the window with the profile's name and its stress;
// on the name-number page Ctrl+O does nothing.
TEST_F(WholeNameFormTest, TheProfileOpensItWithItsNameAndTheNumberPageDoesNot) {
  ShowPage(kNumberPage);
  EXPECT_EQ(PressCtrlO(), nullptr);

  LookUp(kFemalePage, "Мария");
  Activate(window.get());
  QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_P));
  auto* profile = window->findChild<TProfileForm*>();
  ASSERT_NE(profile, nullptr);
  Activate(profile);
  // The profile's stress changed to the first а: the whole name takes it.
  AnswerStressDialogs({2}, [&] {
    QTest::mouseClick(Control<QPushButton>(profile, "StressButton"), Qt::LeftButton);
  });
  QTest::keySequence(profile, QKeySequence(Qt::CTRL | Qt::Key_O));
  ASSERT_NE(WholeName(), nullptr);
  Activate(WholeName());
  EXPECT_EQ(Edit("FirstNameEdit")->text(), "Мария");
  Enter("FatherEdit", "Пётр");
  EXPECT_EQ(Forms(), (QStringList{"Петрович", "Петровна*"}));
  EXPECT_TRUE(Control<QLabel>(WholeName(), "TitleLabel")
                  ->text()
                  .contains(QStringLiteral("Ма\u0301рия Петро\u0301вна")));
  EXPECT_EQ(Control<QPushButton>(profile, "WholeNameButton")->text(), "Имя и &отчество…");

  // With a father's name given, a new first name shows the whole name at once; the button of the
  // profile does as Ctrl+O does.
  Activate(profile);
  CompareWith(profile, "Анна");
  QTest::mouseClick(Control<QPushButton>(profile, "WholeNameButton"), Qt::LeftButton);
  Activate(WholeName());
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Мария Петровна") << "the first name";
  LookUp(kMalePage, "Денис");
  PressCtrlO();
  EXPECT_EQ(WholeName()->windowTitle(), "Имя и отчество: Денис Петрович");
  EXPECT_EQ(QApplication::focusWidget(), Table());
}

// The main window's buttons: on each name page beside the search's and the profile's, on the
// perception page beside the profile's, all in the free space under the panels, none over
// another control, every caption whole; each opens the window.
TEST_F(WholeNameFormTest, TheButtonsStandInTheFreeSpaceOfTheirPages) {
  const struct {
    int page;
    const char* buttons[3];
    const char* controls[2];
  } pages[] = {
      {kFemalePage,
       {"ButtonSearchF", "ProfileButtonF", "WholeNameButtonF"},
       {"ComboBoxF", "PanelF"}},
      {kMalePage, {"ButtonSearchM", "ProfileButtonM", "WholeNameButtonM"}, {"ComboBoxM", "PanelM"}},
      {kPerceptionPage, {"ProfileButtonP", "WholeNameButtonP", nullptr}, {"PanelPsi", nullptr}},
  };
  for (const auto& page : pages) {
    ShowPage(page.page);
    QApplication::processEvents();
    std::vector<QRect> taken;
    for (const char* name : page.controls) {
      if (name) taken.push_back(Control<QWidget>(window.get(), name)->geometry());
    }
    for (const char* name : page.buttons) {
      if (!name) continue;
      auto* button = Control<QPushButton>(window.get(), name);
      EXPECT_TRUE(button->isVisible()) << name;
      EXPECT_TRUE(button->isFlat()) << name;
      EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << name;
      EXPECT_GE(button->width(), button->sizeHint().width()) << name << ": the caption is cut";
      for (const QRect& other : taken) EXPECT_FALSE(button->geometry().intersects(other)) << name;
      taken.push_back(button->geometry());
    }
    auto* whole =
        Control<QPushButton>(window.get(), page.page == kPerceptionPage ? "WholeNameButtonP"
                                           : page.page == kFemalePage   ? "WholeNameButtonF"
                                                                        : "WholeNameButtonM");
    EXPECT_EQ(whole->text(), "Имя и отчество…");
    EXPECT_EQ(whole->accessibleName(), "Имя и отчество");
    EXPECT_EQ(whole->accessibleDescription(),
              "Звучание и число имени с отчеством и фамилией. Ctrl+O");
  }
  // The design's controls stay where they are.
  EXPECT_EQ(Control<QWidget>(window.get(), "PanelF")->geometry(), QRect(195, 16, 297, 191));
  EXPECT_EQ(Control<QWidget>(window.get(), "PanelPsi")->geometry(), QRect(8, 16, 497, 193));

  // The button of the male page opens the window, with no record shown there: the first name is
  // left to be typed.
  ShowPage(kMalePage);
  QTest::mouseClick(Control<QPushButton>(window.get(), "WholeNameButtonM"), Qt::LeftButton);
  ASSERT_NE(WholeName(), nullptr);
  EXPECT_TRUE(WholeName()->isVisible());
  EXPECT_TRUE(Edit("FirstNameEdit")->text().isEmpty());
  Activate(WholeName());
  EXPECT_EQ(QApplication::focusWidget(), Edit("FirstNameEdit"));
}
}  // namespace
