// The profile window, driven as a user drives it: opened from a name page and from the perception
// page with clicks and Ctrl+P, read row by row, reordered, compared, copied and saved.

#include "ProfileForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Unit1.h"
#include "Unit3.h"
#include "core/dictionary/lookup.h"
#include "core/letters/letters.h"
#include "core/perception/score.h"
#include "fakedesktop.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/tabwalk.h"
#include "kit/testing/windowcheck.h"
#include "mainwindowtest.h"
#include "tables.h"
#include "typing.h"
#include "widgets/cp1251text.h"
#include "widgets/pagecontrol.h"
#include "widgets/simplecombobox.h"

namespace {

using onomel::kScaleCount;

constexpr int kFemalePage = 1;
constexpr int kPerceptionPage = 3;

class ProfileFormTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (TProfileForm* form = Profile()) form->close();
    MainWindowTest::TearDown();
  }

  template <typename T>
  T* Control(QWidget* parent, const char* name) {
    T* control = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  TProfileForm* Profile() { return window->findChild<TProfileForm*>(); }
  QTableWidget* Table() { return Control<QTableWidget>(Profile(), "ProfileTable"); }

  // Ctrl+P in the main window, as a user presses it there; the profile window, once active.
  TProfileForm* PressCtrlP() {
    Activate(window.get());
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_P));
    if (Profile() && Profile()->isVisible()) Activate(Profile());
    return Profile();
  }
  // Where a window manager would activate a window shown by the user's action (the offscreen
  // platform leaves a dialog's owner active).
  static void Activate(QWidget* widget) {
    QApplication::setActiveWindow(widget);
    EXPECT_EQ(QApplication::activeWindow(), widget);
  }

  void ShowPage(int index) {
    Control<PageControl>(window.get(), "PageControl1")->setCurrentIndex(index);
  }

  // Types a female name into the list's edit line and presses Enter, as a user looks one up.
  void LookUpFemaleName(const QString& name) {
    ShowPage(kFemalePage);
    auto* list = Control<SimpleComboBox>(window.get(), "ComboBoxF");
    TypeInto(list->lineEdit(), name);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
  }

  // Runs action; if the stress dialog opens meanwhile, clicks the letter at stress and confirms,
  // or presses Escape for stress 0.
  void AnsweringTheStressDialog(int stress, const std::function<void()>& action) {
    QTimer::singleShot(0, window.get(), [&] {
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
    });
    action();
    QApplication::processEvents();
  }

  // The score column as a screen reader reads it, row by row.
  QStringList ScoreTexts() {
    QStringList texts;
    for (int row = 0; row < kScaleCount; ++row) texts << Table()->item(row, 1)->text();
    return texts;
  }

  // The scores of the perception tab for word with stress, as the profile's rows write them.
  static QStringList TabScores(const std::string& word, std::uint8_t stress) {
    QStringList texts;
    for (int scale = 0; scale < kScaleCount; ++scale) {
      texts << FromCp1251(onomel::ScoreText(onomel::ScorePerception(word, stress, scale)->score));
    }
    return texts;
  }

  bool asked = false;
};

TEST_F(ProfileFormTest, ANamePageOpensTheProfileOfTheRecordShownWithItsStoredStress) {
  ShowPage(kFemalePage);
  auto* button = Control<QPushButton>(window.get(), "ProfileButtonF");
  EXPECT_FALSE(button->isEnabled());  // the welcome text is no name
  PressCtrlP();
  EXPECT_EQ(Profile(), nullptr);

  LookUpFemaleName("Агата");
  ASSERT_TRUE(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_NE(Profile(), nullptr);
  Activate(Profile());
  EXPECT_TRUE(Profile()->isVisible());
  EXPECT_FALSE(asked);
  const onomel::NameRecord* agata =
      onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251("агата"));
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("агата"), agata->Stress));
  EXPECT_EQ(Control<QLabel>(Profile(), "TitleLabel")->accessibleName(),
            QStringLiteral("Профиль имени: Агата"));
  EXPECT_EQ(QApplication::focusWidget(), Table());
  EXPECT_EQ(Table()->accessibleDescription(),
            FromCp1251(onomel::SummaryLine(
                onomel::Utf8ToCp1251("Агата"),
                *onomel::ScoreAllScales(onomel::Utf8ToCp1251("агата"), agata->Stress))));

  // The shortcut on the male page follows that page's record; the same window shows it.
  TProfileForm* first = Profile();
  first->close();
  ShowPage(0);
  auto* list = Control<SimpleComboBox>(window.get(), "ComboBoxM");
  // Августин is stored with a trailing blank; Enter on the typed name shows Август before it.
  TypeInto(list->lineEdit(), "Августин");
  QTest::keyClick(list->lineEdit(), Qt::Key_Return);
  QTest::keyClick(list->lineEdit(), Qt::Key_Down);
  PressCtrlP();
  EXPECT_EQ(Profile(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Профиль имени: Августин"));  // no blank
}

TEST_F(ProfileFormTest, ThePerceptionPageOpensTheProfileForItsNameAskingTheStressAsQuestionMark) {
  ShowPage(kPerceptionPage);
  auto* edit = Control<QLineEdit>(window.get(), "EditName2");
  TypeInto(edit, "мария");

  // Cancelling the question opens nothing.
  AnsweringTheStressDialog(0, [&] { PressCtrlP(); });
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Profile() == nullptr || !Profile()->isVisible());

  asked = false;
  AnsweringTheStressDialog(4, [&] {
    QTest::mouseClick(Control<QPushButton>(window.get(), "ProfileButtonP"), Qt::LeftButton);
  });
  EXPECT_TRUE(asked);
  ASSERT_NE(Profile(), nullptr);
  Activate(Profile());
  EXPECT_EQ(QApplication::focusWidget(), Table());
  EXPECT_EQ(Profile()->windowTitle(), QStringLiteral("Профиль имени: Мария"));
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("мария"), 4));
  EXPECT_EQ(window->State().StressPosition, 4);  // "?" now scores without asking again

  // Where the letters settle the stress, nobody is asked.
  Profile()->close();
  TypeInto(edit, "Пётр");
  asked = false;
  AnsweringTheStressDialog(0, [&] { PressCtrlP(); });
  EXPECT_FALSE(asked);
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("пётр"), 2));

  // A refused name gets the perception tab's warning and no profile.
  Profile()->close();
  TypeInto(edit, "Anna");
  PressCtrlP();
  EXPECT_FALSE(Profile()->isVisible());
  ASSERT_FALSE(desktop.boxes.empty());
  EXPECT_EQ(desktop.boxes.back().kind, Box::Warning);
}

TEST_F(ProfileFormTest, OrderByStrengthPutsTheScalesFurthestFromTheMiddleFirst) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  const QStringList by_scale = ScoreTexts();
  QStringList names;
  for (int row = 0; row < kScaleCount; ++row) names << Table()->item(row, 0)->text();
  EXPECT_EQ(names.front(), QStringLiteral("Хороший - Плохой"));
  EXPECT_EQ(names.back(), QStringLiteral("Подвижный - Медлительный"));

  QTest::mouseClick(Control<QRadioButton>(Profile(), "ByStrengthButton"), Qt::LeftButton);
  double previous = 3.0;
  for (int row = 0; row < kScaleCount; ++row) {
    const double distance = std::abs(Table()->item(row, 1)->text().toDouble() - 3.0);
    if (row > 0) {
      EXPECT_LE(distance, previous) << row;
    }
    previous = distance;
  }
  QStringList sorted = ScoreTexts();
  EXPECT_NE(sorted, by_scale);
  // The keyboard brings the scale order back: arrow keys move between the two choices.
  Control<QRadioButton>(Profile(), "ByStrengthButton")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(Control<QRadioButton>(Profile(), "ByScaleButton")->isChecked());
  EXPECT_EQ(ScoreTexts(), by_scale);
}

TEST_F(ProfileFormTest, AComparisonPutsBothNamesOnTheBarsAndPicksOutOppositeScales) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  auto* edit = Control<QLineEdit>(Profile(), "CompareEdit");
  // Анна is in the dictionary: its stored stress is used, nobody is asked.
  TypeInto(edit, "анна");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(asked);
  EXPECT_EQ(edit->text(), QStringLiteral("Анна"));
  EXPECT_EQ(QApplication::focusWidget(), Table());

  const onomel::NameRecord* agata =
      onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251("агата"));
  const onomel::NameRecord* anna =
      onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251("анна"));
  const onomel::ScaleScores first =
      *onomel::ScoreAllScales(onomel::Utf8ToCp1251("агата"), agata->Stress);
  const onomel::ScaleScores second =
      *onomel::ScoreAllScales(onomel::Utf8ToCp1251("анна"), anna->Stress);
  const std::vector<int> opposite = onomel::OppositeScales(first, second);
  for (int scale = 0; scale < kScaleCount; ++scale) {
    EXPECT_EQ(Table()->item(scale, 1)->text(),
              QStringLiteral("Агата %1, Анна %2")
                  .arg(FromCp1251(onomel::ScoreText(first[scale])),
                       FromCp1251(onomel::ScoreText(second[scale]))));
    const bool picked =
        Table()->item(scale, 2)->text().endsWith(QStringLiteral(": противоположно"));
    EXPECT_EQ(picked, std::count(opposite.begin(), opposite.end(), scale) == 1) << scale;
  }
  const QString summary = Control<QLabel>(Profile(), "SummaryLabel")->text();
  EXPECT_EQ(summary.split('\n').size(), 3);
  EXPECT_TRUE(summary.split('\n')[1].startsWith(QStringLiteral("Анна: ")));
  EXPECT_EQ(Table()->accessibleDescription(), summary);

  // A name the dictionary lacks is asked for; an empty edit drops the comparison.
  TypeInto(edit, "Зарема");
  AnsweringTheStressDialog(4, [&] {
    QTest::mouseClick(Control<QPushButton>(Profile(), "CompareButton"), Qt::LeftButton);
  });
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Table()->item(0, 1)->text().contains(QStringLiteral("Зарема")));
  edit->clear();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("агата"), agata->Stress));

  // A refused name warns and leaves the profile as it is.
  QTest::keyClicks(edit, "R2D2");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_FALSE(desktop.boxes.empty());
  EXPECT_EQ(desktop.boxes.back().kind, Box::Warning);
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("агата"), agata->Stress));
}

TEST_F(ProfileFormTest, CtrlCAndTheCopyButtonCopyTheWholeProfileAsATable) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  QTest::keySequence(Table(), QKeySequence::Copy);
  ASSERT_EQ(desktop.clipboard.size(), 1u);
  const onomel::NameRecord* agata =
      onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251("агата"));
  EXPECT_EQ(desktop.clipboard[0],
            FromCp1251(onomel::ProfileAsTable(
                {onomel::Utf8ToCp1251("Агата"),
                 *onomel::ScoreAllScales(onomel::Utf8ToCp1251("агата"), agata->Stress)},
                std::nullopt)));
  QTest::mouseClick(Control<QPushButton>(Profile(), "CopyButton"), Qt::LeftButton);
  ASSERT_EQ(desktop.clipboard.size(), 2u);
  EXPECT_EQ(desktop.clipboard[1], desktop.clipboard[0]);
}

TEST_F(ProfileFormTest, SavesAPngOrAPdfPageWhereTheUserChooses) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  QTemporaryDir folder;
  const struct {
    const char* chosen;
    const char* filter;
    const char* written;
    QByteArray starts_with;
  } cases[] = {{"agata.png", "PDF (*.pdf)", "agata.png", "\x89PNG"},
               {"agata.PDF", "PNG (*.png)", "agata.PDF", "%PDF"},
               {"agata", "PNG (*.png)", "agata.png", "\x89PNG"},
               {"agata", "PDF (*.pdf)", "agata.pdf", "%PDF"}};
  for (const auto& c : cases) {
    desktop.save_path = folder.filePath(c.chosen);
    desktop.save_filter = c.filter;
    QTest::keySequence(Profile(), QKeySequence::Save);
    QFile file(folder.filePath(c.written));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.written;
    EXPECT_TRUE(file.readAll().startsWith(c.starts_with)) << c.written;
  }
  EXPECT_EQ(desktop.suggested_names.back(), QStringLiteral("Агата.pdf"));
  EXPECT_TRUE(desktop.boxes.empty());
  // An A4 page at 150 pixels an inch, not a blank one.
  const QImage saved(folder.filePath("agata.png"));
  EXPECT_EQ(saved.size(), QSize(1240, 1754));
  int painted = 0;
  for (int y = 0; y < saved.height(); y += 2) {
    for (int x = 0; x < saved.width(); x += 2) painted += saved.pixel(x, y) != 0xffffffff;
  }
  EXPECT_GT(painted, 20000);  // the title, the lines of the table, the bars and the texts

  // A folder that does not exist is an error, told; a cancelled question writes nothing.
  desktop.save_path = folder.filePath("missing/agata.png");
  QTest::mouseClick(Control<QPushButton>(Profile(), "SaveButton"), Qt::LeftButton);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].kind, Box::Error);
  desktop.save_path.clear();
  const auto files = QDir(folder.path()).entryList(QDir::Files).size();
  QTest::mouseClick(Control<QPushButton>(Profile(), "SaveButton"), Qt::LeftButton);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), files);
}

// Tab reaches every part of the window, each named in Russian; Escape closes it.
TEST_F(ProfileFormTest, TheKeyboardReachesEveryPartAndEscapeCloses) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  const QStringList reached = kit::testing::TabWalk(Table(), 8);
  EXPECT_EQ(reached, (QStringList{"ProfileTable", "ByScaleButton", "CompareEdit", "CompareButton",
                                  "SummaryLabel", "CopyButton", "SaveButton", "CloseButton",
                                  "ProfileTable"}));
  for (const QString& name : reached) {
    auto* control = Profile()->findChild<QWidget*>(name);
    const QString spoken = control->accessibleName().isEmpty()
                               ? control->property("text").toString()
                               : control->accessibleName();
    EXPECT_FALSE(spoken.isEmpty()) << name.toStdString();
  }
  QTest::keyClick(Table(), Qt::Key_Escape);
  EXPECT_FALSE(Profile()->isVisible());
}

// The saved picture and the window look the same under a dark desktop theme.
TEST_F(ProfileFormTest, KeepsItsLookUnderADarkTheme) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  auto* edit = Control<QLineEdit>(Profile(), "CompareEdit");
  TypeInto(edit, "Анна");
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();  // the window takes the size of the longer summary
  const QImage classic = Profile()->grab().toImage();
  const QImage picture = Profile()->RenderPage(794);
  {
    const kit::testing::DarkTheme theme;
    QApplication::processEvents();
    EXPECT_EQ(kit::testing::DifferingPixels(classic, Profile()->grab().toImage()), 0);
    EXPECT_EQ(kit::testing::DifferingPixels(picture, Profile()->RenderPage(794)), 0);
  }
}

}  // namespace

// Enter, keypad Enter and Space press each of the window's buttons while it has the focus.
TEST_F(ProfileFormTest, EnterAndSpacePressEveryButton) {
  const std::pair<const char*, std::function<void(QWidget*)>> keys[] = {
      {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }},
      {"keypad Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); }},
      {"Space", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }}};
  LookUpFemaleName("Агата");
  for (const auto& [what, press] : keys) {
    PressCtrlP();
    const auto key = [&, press = press](const char* name) {
      auto* button = Control<QAbstractButton>(Profile(), name);
      button->setFocus();
      press(button);
    };
    key("ByStrengthButton");
    EXPECT_TRUE(Control<QRadioButton>(Profile(), "ByStrengthButton")->isChecked()) << what;
    key("ByScaleButton");
    EXPECT_TRUE(Control<QRadioButton>(Profile(), "ByScaleButton")->isChecked()) << what;
    const QString title = Profile()->windowTitle();
    Control<QLineEdit>(Profile(), "CompareEdit")->setText(QStringLiteral("Анна"));
    key("CompareButton");
    EXPECT_NE(Profile()->windowTitle(), title) << what << ": compared with Анна";
    const std::size_t copies = desktop.clipboard.size();
    key("CopyButton");
    EXPECT_EQ(desktop.clipboard.size(), copies + 1) << what;
    const std::size_t asked_where = desktop.suggested_names.size();
    key("SaveButton");  // the fake desktop answers "cancelled"
    EXPECT_EQ(desktop.suggested_names.size(), asked_where + 1) << what;
    key("CloseButton");
    EXPECT_FALSE(Profile()->isVisible()) << what;
  }
}
