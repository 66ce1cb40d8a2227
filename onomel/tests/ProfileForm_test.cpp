// The profile window, driven as a user drives it: opened from a name page and from the perception
// page with clicks and Ctrl+P, read row by row, reordered, compared, copied and saved.

#include "ProfileForm.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "Unit1.h"
#include "Unit3.h"
#include "core/dictionary/lookup.h"
#include "core/letters/letters.h"
#include "core/perception/score.h"
#include "fakedesktop.h"
#include "kit/accessibility.h"
#include "kit/testing/activations.h"
#include "kit/testing/darktheme.h"
#include "kit/testing/tabwalk.h"
#include "kit/testing/typing.h"
#include "kit/testing/windowcheck.h"
#include "kit/testing/windowsizes.h"
#include "mainwindowtest.h"
#include "tables.h"
#include "widgets/cp1251text.h"
#include "widgets/nameedit.h"
#include "widgets/pagecontrol.h"
#include "widgets/profilebars.h"
#include "widgets/simplecombobox.h"
#include "widgets/statictext.h"

namespace {

using kit::testing::ClearAndType;
using kit::testing::TypeInto;
using onomel::kScaleCount;

constexpr int kFemalePage = 1;
constexpr int kPerceptionPage = 3;

class ProfileFormTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (TProfileForm* form = Profile()) form->close();
    MainWindowTest::TearDown();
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
    ClearAndType(list->lineEdit(), name);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
  }

  // Types a name into the profile's comparison edit and presses Enter there, as a user compares.
  QLineEdit* CompareWith(const QString& name) {
    auto* edit = Control<QLineEdit>(Profile(), "CompareEdit");
    ClearAndType(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
    return edit;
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
      // A letter that cannot carry the stress leaves the dialog open: fail, and close it.
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the stress dialog refused letter " << stress;
        QTest::keyClick(dialog, Qt::Key_Escape);
      }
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

  // The option the table paints the cell at index with: its rect inside the grid, its font, and
  // whether it is selected.
  static QStyleOptionViewItem CellOption(QTableWidget* table, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.font = table->font();
    option.rect = table->visualRect(index);
    if (table->selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    return option;
  }

  // The texts of the window that do not fit where they are drawn: each text of each table cell
  // against its box and its cell, and every label and button against its own width.
  static QStringList CutTexts(TProfileForm* form) {
    QStringList cut;
    auto* table = form->findChild<QTableWidget*>(QStringLiteral("ProfileTable"));
    const auto* delegate = static_cast<const ProfileBarDelegate*>(table->itemDelegate());
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        const QModelIndex index = table->model()->index(row, column);
        const QStyleOptionViewItem option = CellOption(table, index);
        for (const ProfileBarDelegate::DrawnText& text : delegate->Texts(option, index)) {
          if (QFontMetrics(text.font).horizontalAdvance(text.text) > text.box.width() ||
              !option.rect.contains(text.box)) {
            cut << QStringLiteral("%1:%2 %3").arg(row).arg(column).arg(text.text);
          }
        }
      }
    }
    form->layout()->activate();
    for (QLabel* label : form->findChildren<QLabel*>()) {
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      if (!fits) cut << label->objectName() + QLatin1Char(' ') + label->text();
    }
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
      if (button->isVisible() && button->sizeHint().width() > button->width()) {
        cut << button->objectName() + QLatin1Char(' ') + button->text();
      }
    }
    return cut;
  }

  // The verdict cells and the summary's qualities whose words do not agree with «звучание» and
  // «что-то» (neuter: -ое, -ее).
  QStringList WordsNotAgreeing() {
    QStringList words;
    for (int row = 0; row < kScaleCount; ++row) {
      words << Table()->item(row, 2)->text().split(QStringLiteral(" / "));
    }
    for (const QString& line :
         Control<QLabel>(Profile(), "SummaryLabel")->text().split(QLatin1Char('\n'))) {
      const QString marker = QStringLiteral(" слышится что-то ");
      if (!line.startsWith(QStringLiteral("В звучании имени ")) || !line.contains(marker)) continue;
      QString qualities = line.section(marker, 1);
      qualities.chop(1);  // the full stop
      words << qualities.replace(QStringLiteral(" и "), QStringLiteral(", "))
                   .split(QStringLiteral(", "));
    }
    QStringList wrong;
    for (const QString& word : words) {
      if (!word.endsWith(QStringLiteral("ое")) && !word.endsWith(QStringLiteral("ее"))) {
        wrong << word;
      }
    }
    return wrong;
  }

  // Whether the table, as painted, has a pixel of colour inside rect.
  bool PaintedIn(const QRect& rect, const QColor& colour) {
    const QImage image = Table()->viewport()->grab().toImage();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        if (image.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }

  // Whether any cell of the table tells a screen reader that it has the focus.
  QStringList FocusedCells() {
    QStringList cells;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
    for (int row = 0; row < kScaleCount; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (table->tableInterface()->cellAt(row, column)->state().focused) {
          cells << QStringLiteral("%1:%2").arg(row).arg(column);
        }
      }
    }
    return cells;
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
  EXPECT_EQ(Control<QLabel>(Profile(), "SummaryLabel")->text(),
            FromCp1251(onomel::SummaryLine(
                onomel::Utf8ToCp1251("Агата"),
                *onomel::ScoreAllScales(onomel::Utf8ToCp1251("агата"), agata->Stress))));
  EXPECT_TRUE(Table()->accessibleDescription().isEmpty())
      << "the summary is read once, with the window's texts";
  EXPECT_EQ(Table()->currentRow(), 0) << "a screen reader reads the first row on opening";

  // The shortcut on the male page follows that page's record; the same window shows it.
  TProfileForm* first = Profile();
  first->close();
  ShowPage(0);
  auto* list = Control<SimpleComboBox>(window.get(), "ComboBoxM");
  // Августин is stored with a trailing blank; Enter on the typed name shows Август before it.
  ClearAndType(list->lineEdit(), "Августин");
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
  ClearAndType(edit, "мария");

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
  ClearAndType(edit, "Пётр");
  asked = false;
  AnsweringTheStressDialog(0, [&] { PressCtrlP(); });
  EXPECT_FALSE(asked);
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("пётр"), 2));

  // A refused name gets the perception tab's warning and no profile.
  Profile()->close();
  ClearAndType(edit, "Anna");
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
  // Анна is in the dictionary: its stored stress is used, nobody is asked.
  QLineEdit* edit = CompareWith("анна");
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
    const bool picked = Table()->item(scale, 2)->font().bold();
    EXPECT_EQ(picked, std::count(opposite.begin(), opposite.end(), scale) == 1) << scale;
    EXPECT_EQ(Table()->item(scale, 2)->text(),
              FromCp1251(onomel::ShortVerdict(scale, first[scale])) + QStringLiteral(" / ") +
                  FromCp1251(onomel::ShortVerdict(scale, second[scale])));
  }
  const QString summary = Control<QLabel>(Profile(), "SummaryLabel")->text();
  EXPECT_EQ(summary.split('\n').size(), 3);
  EXPECT_TRUE(summary.split('\n')[1].startsWith(QStringLiteral("В звучании имени Анна ")));
  EXPECT_EQ(kit::LastAnnouncement(Profile()), QString(summary).replace('\n', ' '))
      << "the comparison is heard";
  EXPECT_EQ(QApplication::focusWidget(), Table());
  EXPECT_EQ(Table()->currentRow(), 0);

  // A name the dictionary lacks is asked for; an empty edit drops the comparison.
  ClearAndType(edit, "Зарема");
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

// A screen reader meets the table by the names it shows: the one name, both once compared, the one
// again when the comparison goes.
TEST_F(ProfileFormTest, TheTableIsNamedAfterTheNamesItShows) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  EXPECT_EQ(Table()->accessibleName(), QStringLiteral("Профиль имени Агата"));
  QLineEdit* edit = CompareWith("Анна");
  EXPECT_EQ(Table()->accessibleName(), QStringLiteral("Профиль имени Агата и Анна"));
  edit->clear();
  EXPECT_EQ(Table()->accessibleName(), QStringLiteral("Профиль имени Агата"));
}

// The window never compares with a name other than the one the edit shows: a change of the edit
// drops the comparison, and a name that cannot be compared (its stress not given, or refused)
// brings none back; Enter on the name compares again.
TEST_F(ProfileFormTest, TheComparisonIsAlwaysWithTheNameTheEditShows) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  const QStringList alone = ScoreTexts();
  auto* title = Control<QLabel>(Profile(), "TitleLabel");
  auto* second_stress = Control<QPushButton>(Profile(), "SecondStressButton");
  const auto compared = [&](const char* name) {
    return Profile()->windowTitle() == QStringLiteral("Профиль имени: Агата и ") + name &&
           title->accessibleName() == QStringLiteral("Профиль имени: Агата и ") + name &&
           second_stress->isVisible() && Table()->item(0, 1)->text().contains(name) &&
           Control<QLabel>(Profile(), "SummaryLabel")->text().count('\n') == 2;
  };
  const auto single = [&] {
    return Profile()->windowTitle() == QStringLiteral("Профиль имени: Агата") &&
           !second_stress->isVisible() && ScoreTexts() == alone &&
           !Control<QLabel>(Profile(), "SummaryLabel")->text().contains('\n');
  };
  QLineEdit* edit = CompareWith("Ярослава");  // of the dictionary, with its stress
  ASSERT_TRUE(compared("Ярослава"));

  // A new name typed: the comparison with Ярослава goes at once; its stress dialog cancelled,
  // none comes back.
  ClearAndType(edit, "Гюльчатай");
  EXPECT_TRUE(single());
  asked = false;
  AnsweringTheStressDialog(0, [&] { QTest::keyClick(edit, Qt::Key_Return); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(edit->text(), QStringLiteral("Гюльчатай"));
  EXPECT_TRUE(single());

  // Back to Ярослава: compared again only on Enter.
  ClearAndType(edit, "Ярослава");
  EXPECT_TRUE(single());
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(compared("Ярослава"));

  // A refused name: warned of, and nothing compared beside it.
  edit->selectAll();
  QTest::keyClicks(edit, "R2D2");
  EXPECT_TRUE(single());
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_FALSE(desktop.boxes.empty());
  EXPECT_EQ(desktop.boxes.back().kind, Box::Warning);
  EXPECT_TRUE(single());
}

// What a user does in the window away from its table is said: the copy, and the new order of the
// rows, which Down and Up choose as Right and Left do.
TEST_F(ProfileFormTest, TheCopyAndTheOrderAreAnnouncedAndDownAndUpChooseTheOrder) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  QTest::keySequence(Table(), QKeySequence::Copy);
  ASSERT_EQ(desktop.clipboard.size(), 1u);
  EXPECT_EQ(kit::LastAnnouncement(Profile()), QStringLiteral("Профиль скопирован как таблица."));

  auto* by_scale = Control<QRadioButton>(Profile(), "ByScaleButton");
  auto* by_strength = Control<QRadioButton>(Profile(), "ByStrengthButton");
  QTest::keyClick(Table(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), by_scale);
  QTest::keyClick(by_scale, Qt::Key_Down);
  EXPECT_TRUE(by_strength->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), by_strength);
  const QString strongest = Table()->item(0, 0)->text();
  EXPECT_NE(strongest, QStringLiteral("Хороший - Плохой"));
  EXPECT_EQ(kit::LastAnnouncement(Profile()),
            QStringLiteral("Таблица упорядочена по силе, первая строка — «%1».").arg(strongest));
  QTest::keyClick(by_strength, Qt::Key_Up);
  EXPECT_TRUE(by_scale->isChecked());
  EXPECT_EQ(Table()->item(0, 0)->text(), QStringLiteral("Хороший - Плохой"));
  EXPECT_EQ(kit::LastAnnouncement(Profile()),
            QStringLiteral("Таблица упорядочена по шкалам, первая строка — «Хороший - Плохой»."));
}

// Ctrl+C copies the table as it is shown, in its order, from wherever the focus is; a text
// selected in the edit or the summary is left to their own copying.
TEST_F(ProfileFormTest, CtrlCFromAnywhereCopiesTheProfileAsItIsShown) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  QLineEdit* edit = CompareWith("Пётр");
  QTest::mouseClick(Control<QRadioButton>(Profile(), "ByStrengthButton"), Qt::LeftButton);

  // Every control the focus can rest on, the table first.
  const QStringList reached = kit::testing::TabWalk(Table(), 10);
  ASSERT_GE(reached.size(), 10);
  for (const QString& name : reached) {
    auto* control = Profile()->findChild<QWidget*>(name);
    control->setFocus();
    desktop.clipboard.clear();
    QTest::keySequence(control, QKeySequence::Copy);
    ASSERT_EQ(desktop.clipboard.size(), 1u) << name.toStdString();
  }
  desktop.clipboard.clear();
  QTest::mouseClick(Control<QPushButton>(Profile(), "CopyButton"), Qt::LeftButton);
  ASSERT_EQ(desktop.clipboard.size(), 1u);
  const QString copied = desktop.clipboard[0];
  EXPECT_FALSE(copied.contains(QLatin1Char('"')));

  const QStringList rows = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 1 + kScaleCount);
  EXPECT_EQ(rows[0], QStringLiteral("Шкала\tОценка: Агата\tОценка: Пётр\tЗвучание"));
  for (int row = 0; row < kScaleCount; ++row) {
    const QStringList cells = rows[1 + row].split(QLatin1Char('\t'));
    ASSERT_EQ(cells.size(), 4) << row;
    EXPECT_EQ(cells[0], Table()->item(row, 0)->text()) << row;
    // The scores with a decimal comma, as a spreadsheet in a Russian locale reads numbers; the
    // window keeps its point.
    EXPECT_EQ(cells[1] + QStringLiteral(" / ") + cells[2],
              Table()
                  ->item(row, 1)
                  ->data(ProfileBarDelegate::ShownScoreRole)
                  .toString()
                  .replace(QLatin1Char('.'), QLatin1Char(',')))
        << row;
    EXPECT_TRUE(cells[1].contains(QRegularExpression(QStringLiteral("^[1-5],\\d{3}$"))))
        << cells[1].toStdString();
    EXPECT_EQ(cells[3], Table()->item(row, 2)->text()) << row;
  }
  // Row by row, strongest scale of Агата first, each scale's own scores and verdicts.
  const onomel::ScaleScores agata = *onomel::ScoreAllScales(
      onomel::Utf8ToCp1251("агата"),
      onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251("агата"))->Stress);
  const onomel::ScaleScores petr = *onomel::ScoreAllScales(onomel::Utf8ToCp1251("пётр"), 2);
  int opposite = 0;
  for (int row = 0; row < kScaleCount; ++row) {
    const int scale = onomel::ScalesByStrength(agata)[row];
    const bool apart = onomel::OnOppositeSides(agata[scale], petr[scale]);
    opposite += apart;
    EXPECT_EQ(
        rows[1 + row],
        QStringList({FromCp1251(onomel::ScaleName(scale)),
                     FromCp1251(onomel::ScoreText(agata[scale])).replace('.', ','),
                     FromCp1251(onomel::ScoreText(petr[scale])).replace('.', ','),
                     FromCp1251(onomel::ShortVerdict(scale, agata[scale])) + QStringLiteral(" / ") +
                         FromCp1251(onomel::ShortVerdict(scale, petr[scale]))})
            .join(QLatin1Char('\t')))
        << row;
    // A picked-out row is shaded, the others are not.
    EXPECT_EQ(Table()->item(row, 2)->background().style() != Qt::NoBrush, apart) << row;
  }
  EXPECT_GT(opposite, 0);

  // A selected text in the edit is the edit's to copy; the profile is not copied.
  edit->setFocus();
  edit->selectAll();
  desktop.clipboard.clear();
  QTest::keySequence(edit, QKeySequence::Copy);
  EXPECT_TRUE(desktop.clipboard.empty());

  // Alone, in scale order: the shown verdict of the first scale.
  edit->clear();
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::mouseClick(Control<QRadioButton>(Profile(), "ByScaleButton"), Qt::LeftButton);
  QTest::keySequence(Control<QPushButton>(Profile(), "CloseButton"), QKeySequence::Copy);
  ASSERT_FALSE(desktop.clipboard.empty());
  const QStringList alone = desktop.clipboard.back().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(alone[0], QStringLiteral("Шкала\tОценка: Агата\tЗвучание"));
  EXPECT_EQ(alone[1], QStringLiteral("Хороший - Плохой\t") +
                          FromCp1251(onomel::ScoreText(agata[0])).replace('.', ',') +
                          QLatin1Char('\t') + FromCp1251(onomel::ShortVerdict(0, agata[0])));
}

// The window opens inside the available area of its screen, grows with a comparison as far as the
// screen allows, and can be resized down to a minimum: at its smallest, at the size a screen of
// 1024 × 768 with a 40 pixel taskbar leaves and at the size of its content, every control is in
// sight and clear of the others, and the table scrolls to the row with the keyboard.
TEST_F(ProfileFormTest, TheWindowOpensInsideTheScreenAndKeepsEveryControlInSightWhenResized) {
  LookUpFemaleName("Ярослава");
  PressCtrlP();
  const QRect room = Profile()->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(Profile()->frameGeometry()))
      << ::testing::PrintToString(Profile()->frameGeometry()) << " on "
      << ::testing::PrintToString(room);
  const int alone = Profile()->height();
  CompareWith("Анна");
  EXPECT_TRUE(room.contains(Profile()->frameGeometry()))
      << ::testing::PrintToString(Profile()->frameGeometry());
  const QSize content = Profile()->sizeHint();
  EXPECT_GT(Profile()->height(), alone) << "grows with the summary";
  EXPECT_EQ(Profile()->size(), content) << "where the screen has room";
  EXPECT_LE(Profile()->minimumHeight(), kit::testing::kSmallScreenWindow.height() - 120);

  const QSize smallest = Profile()->minimumSize();
  kit::testing::ExpectEveryControlInSight(
      Profile(),
      {"TitleLabel", "StressButton", "SecondStressButton", "OrderLabel", "ByScaleButton",
       "ByStrengthButton", "CompareLabel", "CompareEdit", "CompareButton", "ProfileTable",
       "SummaryLabel", "NoteLabel", "CopyButton", "PrintButton", "SaveButton", "WholeNameButton",
       "CloseButton"},
      {smallest, QSize(smallest.width(), kit::testing::kSmallScreenWindow.height()), content});
  for (const QSize size : {smallest, content}) {
    Profile()->resize(size);
    QApplication::processEvents();
    EXPECT_TRUE(CutTexts(Profile()).isEmpty())
        << ::testing::PrintToString(size) << ": " << CutTexts(Profile()).join(" | ").toStdString();
  }

  // Small, the table shows its first rows, and the keyboard scrolls it to its last.
  Profile()->resize(smallest);
  QApplication::processEvents();
  Table()->setFocus();
  QTest::keyClick(Table(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Table()->currentRow(), kScaleCount - 1);
  EXPECT_TRUE(Table()->viewport()->rect().contains(Table()->visualRect(Table()->currentIndex())));
}

// Every text of the window fits where it is drawn, for every record of both lists, alone and
// compared with the longest name of the dictionary.
TEST_F(ProfileFormTest, NoTextIsCutForAnyRecordAloneOrComparedWithALongName) {
  TProfileForm form(desktop, onomel::Tables(), window.get());
  form.show();
  auto* edit = form.findChild<QLineEdit*>(QStringLiteral("CompareEdit"));
  // As long as a name can be, of the widest letters; its ё settles the stress.
  const QString longest = QStringLiteral("Щюмжшщюмжшщюмжё");
  ASSERT_EQ(longest.size(), kNameLength);
  int shown = 0;
  int records = 0;
  for (const onomel::NamedTable& list : onomel::BothTables()) {
    records += list.table.Size();
    for (int number = 1; number <= list.table.Size(); ++number) {
      const onomel::ScoreSubject subject = onomel::SubjectOfRecord(*list.table.Record(number));
      if (!form.ShowName(subject)) continue;
      ++shown;
      QStringList cut = CutTexts(&form);
      edit->setText(longest);
      form.CompareButtonClick();
      ASSERT_FALSE(asked);
      ASSERT_TRUE(form.findChild<QPushButton*>(QStringLiteral("SecondStressButton"))->isVisible());
      cut << CutTexts(&form);
      ASSERT_TRUE(cut.isEmpty()) << list.what << ' ' << number << ": "
                                 << cut.join(QStringLiteral(" | ")).toStdString();
    }
  }
  EXPECT_EQ(shown, records);  // every record has sounds
}

// Each score is written beside its bar, both of a comparison, in the table's own text colour.
TEST_F(ProfileFormTest, EachScoreIsWrittenBesideItsBar) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  const QStringList alone =
      TabScores(onomel::Utf8ToCp1251("агата"),
                onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251("агата"))->Stress);
  const auto* delegate = static_cast<const ProfileBarDelegate*>(Table()->itemDelegate());
  const auto drawn = [&](int row) {
    const QModelIndex index = Table()->model()->index(row, 1);
    return delegate->Texts(CellOption(Table(), index), index);
  };
  for (int row = 0; row < kScaleCount; ++row) {
    const auto texts = drawn(row);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, alone[row]) << row;
  }
  // Row 1, not selected, shows its number in black.
  EXPECT_TRUE(PaintedIn(drawn(1)[0].box, Qt::black));

  CompareWith("Анна");
  const QStringList anna =
      TabScores(onomel::Utf8ToCp1251("анна"),
                onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251("анна"))->Stress);
  for (int row = 0; row < kScaleCount; ++row) {
    EXPECT_EQ(drawn(row)[0].text, alone[row] + QStringLiteral(" / ") + anna[row]) << row;
  }
}

// The summary and the verdicts agree with «звучание», so they are grammatical for a female and
// a male record and for a typed name whatever its gender; the verdict column holds adjectives only.
TEST_F(ProfileFormTest, TheWordsAgreeForFemaleAndMaleNamesAndTypedOnes) {
  LookUpFemaleName("Мария");
  PressCtrlP();
  const QString summary = Control<QLabel>(Profile(), "SummaryLabel")->text();
  EXPECT_TRUE(summary.startsWith(QStringLiteral("В звучании имени Мария слышится что-то ")))
      << summary.toStdString();
  EXPECT_EQ(WordsNotAgreeing(), QStringList());
  QStringList verdicts;
  for (int row = 0; row < kScaleCount; ++row) verdicts << Table()->item(row, 2)->text();
  EXPECT_TRUE(verdicts.contains(QStringLiteral("нейтральное")));
  EXPECT_FALSE(verdicts.contains(QStringLiteral("нейтрально")));
  EXPECT_EQ(Table()->horizontalHeaderItem(2)->text(), QStringLiteral("Звучание"));

  // A typed name of unknown gender, compared.
  auto* edit = Control<QLineEdit>(Profile(), "CompareEdit");
  ClearAndType(edit, "Зарема");
  AnsweringTheStressDialog(4, [&] { QTest::keyClick(edit, Qt::Key_Return); });
  EXPECT_TRUE(asked);
  const QStringList lines = Control<QLabel>(Profile(), "SummaryLabel")->text().split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("В звучании имени Зарема ")))
      << lines[1].toStdString();
  EXPECT_EQ(WordsNotAgreeing(), QStringList());

  Profile()->close();
  ShowPage(0);
  auto* list = Control<SimpleComboBox>(window.get(), "ComboBoxM");
  ClearAndType(list->lineEdit(), "Денис");
  QTest::keyClick(list->lineEdit(), Qt::Key_Return);
  PressCtrlP();
  EXPECT_TRUE(Control<QLabel>(Profile(), "SummaryLabel")
                  ->text()
                  .startsWith(QStringLiteral("В звучании имени Денис ")));
  EXPECT_EQ(WordsNotAgreeing(), QStringList());
}

// The scale names mark where each name prevails with its colour's mark, not with underlined blue
// words: every word is drawn in the table's text colour and none underlined.
TEST_F(ProfileFormTest, TheSecondNamesPoleWordsDoNotLookLikeLinks) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  CompareWith("Анна");
  const auto* delegate = static_cast<const ProfileBarDelegate*>(Table()->itemDelegate());
  int second_marks = 0;
  for (int row = 1; row < kScaleCount; ++row) {  // row 0 is selected
    const QModelIndex index = Table()->model()->index(row, 0);
    const QStyleOptionViewItem option = CellOption(Table(), index);
    const auto texts = delegate->Texts(option, index);
    ASSERT_EQ(texts.size(), 3u);  // the pole words and the hyphen between them
    for (const ProfileBarDelegate::DrawnText& text : texts) {
      EXPECT_FALSE(text.font.underline()) << row;
      EXPECT_EQ(text.colour, Table()->palette().color(QPalette::Text)) << row;
    }
    // The mark in the second name's colour sits in front of its prevailing pole word only.
    const int side = index.data(ProfileBarDelegate::SecondSideRole).toInt();
    const QRect cell = option.rect;
    const QRect left_room(cell.left(), cell.top(), texts[0].box.left() - cell.left(),
                          cell.height());
    const QRect right_room(texts[1].box.right(), cell.top(),
                           texts[2].box.left() - texts[1].box.right(), cell.height());
    EXPECT_EQ(PaintedIn(left_room, ProfileBarDelegate::SecondColour()), side == -1) << row;
    EXPECT_EQ(PaintedIn(right_room, ProfileBarDelegate::SecondColour()), side == 1) << row;
    second_marks += side != 0;
  }
  EXPECT_GT(second_marks, 3);
}

TEST_F(ProfileFormTest, TheComparisonEditCapitalisesAsTheUserTypes) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  auto* edit = Control<QLineEdit>(Profile(), "CompareEdit");
  TypeInto(edit, "мАРИЯ");
  EXPECT_EQ(edit->text(), QStringLiteral("Мария"));
  EXPECT_EQ(edit->cursorPosition(), 5);
}

// The title shows the stressed vowel of each name; the stress buttons change it through the
// stress dialog, for either name, and a cancel changes nothing.
TEST_F(ProfileFormTest, TheStressIsShownAndCanBeChangedForEitherName) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  const QChar acute(0x0301);
  auto* title = Control<QLabel>(Profile(), "TitleLabel");
  const int stored =
      onomel::FindRecordOfWord(onomel::Tables(), onomel::Utf8ToCp1251("агата"))->Stress;
  EXPECT_TRUE(title->text().contains(QStringLiteral("Агата").insert(stored, acute)))
      << title->text().toStdString();

  auto* stress = Control<QPushButton>(Profile(), "StressButton");
  EXPECT_EQ(stress->accessibleName(), QStringLiteral("Ударение в имени Агата"));
  const int other = stored == 3 ? 5 : 3;
  AnsweringTheStressDialog(other, [&] { QTest::mouseClick(stress, Qt::LeftButton); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("агата"), other));
  EXPECT_TRUE(title->text().contains(QStringLiteral("Агата").insert(other, acute)));
  asked = false;
  AnsweringTheStressDialog(0, [&] { QTest::keyClick(stress, Qt::Key_Space); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("агата"), other));

  auto* second = Control<QPushButton>(Profile(), "SecondStressButton");
  EXPECT_FALSE(second->isVisible());
  CompareWith("Анна");
  ASSERT_TRUE(second->isVisible());
  EXPECT_EQ(second->accessibleName(), QStringLiteral("Ударение в имени Анна"));
  EXPECT_TRUE(title->text().contains(QStringLiteral("А") + acute + QStringLiteral("нна")));
  asked = false;
  AnsweringTheStressDialog(4, [&] { QTest::mouseClick(second, Qt::LeftButton); });
  EXPECT_TRUE(asked);
  const QStringList first = TabScores(onomel::Utf8ToCp1251("агата"), other);
  const QStringList anna = TabScores(onomel::Utf8ToCp1251("анна"), 4);
  for (int row = 0; row < kScaleCount; ++row) {
    EXPECT_EQ(Table()->item(row, 1)->text(),
              QStringLiteral("Агата %1, Анна %2").arg(first[row], anna[row]))
        << row;
  }
  EXPECT_TRUE(title->text().contains(QStringLiteral("Анна") + acute));
}

// The comparison edit, as every name edit, takes 15 letters and no 16th, typed or pasted with the
// context menu's Paste.
TEST_F(ProfileFormTest, TheComparisonEditTakesFifteenLettersAndNoMore) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  auto* edit = Control<QLineEdit>(Profile(), "CompareEdit");
  ClearAndType(edit, "Абвгдежзийклмноп");
  EXPECT_EQ(edit->text(), "Абвгдежзийклмно");
  edit->clear();
  QApplication::clipboard()->setText("Абвгдежзийклмноп");
  edit->paste();
  EXPECT_EQ(edit->text(), "Абвгдежзийклмно") << "pasted";
}

// The stress button proposes the dictionary's stress, also after another was chosen: the focus
// is on the и of Мария, and Enter (and Yes) puts the stress back there.
TEST_F(ProfileFormTest, TheStressButtonProposesTheDictionarysStress) {
  LookUpFemaleName("Мария");
  PressCtrlP();
  auto* stress = Control<QPushButton>(Profile(), "StressButton");
  AnsweringTheStressDialog(2, [&] { QTest::mouseClick(stress, Qt::LeftButton); });
  ASSERT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("мария"), 2));
  QString focused;
  ConfirmNextStressDialogWithEnter(focused);
  QTest::keyClick(stress, Qt::Key_Space);
  EXPECT_EQ(focused, "LetterButton4");
  EXPECT_EQ(ScoreTexts(), TabScores(onomel::Utf8ToCp1251("мария"), 4));
  EXPECT_TRUE(Control<QLabel>(Profile(), "TitleLabel")
                  ->text()
                  .contains(QStringLiteral("Мари") + QChar(0x0301) + QStringLiteral("я")));
}

// Ctrl+P on a name page with a name typed but not yet entered looks it up first, as Enter would;
// a name already entered is not looked up again.
TEST_F(ProfileFormTest, CtrlPOnANamePageLooksUpATypedNameFirst) {
  LookUpFemaleName("Агата");
  auto* list = Control<SimpleComboBox>(window.get(), "ComboBoxF");
  ClearAndType(list->lineEdit(), "Надежда");
  PressCtrlP();
  ASSERT_NE(Profile(), nullptr);
  EXPECT_EQ(Profile()->windowTitle(), QStringLiteral("Профиль имени: Надежда"));
  Profile()->close();

  // Августин: Enter shows Август first, Enter again Августин; Ctrl+P keeps the record shown.
  ShowPage(0);
  auto* male = Control<SimpleComboBox>(window.get(), "ComboBoxM");
  ClearAndType(male->lineEdit(), "Августин");
  QTest::keyClick(male->lineEdit(), Qt::Key_Return);
  const QString shown = window->findChild<StaticText*>(QStringLiteral("StaticTextM"))->text();
  PressCtrlP();
  EXPECT_EQ(Profile()->windowTitle(), QStringLiteral("Профиль имени: ") + shown.trimmed());
  Profile()->close();
  PressCtrlP();
  EXPECT_EQ(Profile()->windowTitle(), QStringLiteral("Профиль имени: ") + shown.trimmed());
}

// No cell of the table tells a screen reader it has the focus once the focus has left the table;
// back in it, the row the user was on has it again.
TEST_F(ProfileFormTest, ACellReportsTheFocusOnlyWhileTheTableHasIt) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  QTest::keyClick(Table(), Qt::Key_Down);
  QTest::keyClick(Table(), Qt::Key_Down);
  EXPECT_EQ(FocusedCells(), QStringList{"2:0"});
  QTest::keyClick(Table(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Control<QRadioButton>(Profile(), "ByScaleButton"));
  EXPECT_EQ(FocusedCells(), QStringList());
  // Reordered from the radio buttons, the table still keeps quiet.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  ASSERT_TRUE(Control<QRadioButton>(Profile(), "ByStrengthButton")->isChecked());
  EXPECT_EQ(FocusedCells(), QStringList());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Table());
  EXPECT_EQ(FocusedCells(), QStringList{"0:0"});
  EXPECT_TRUE(Table()->selectionModel()->isRowSelected(0, QModelIndex()));
}

// Ctrl+S and the save button save the profile's page as the window paints it, suggesting the
// name; a file that cannot be written is told in an error box. (How the file is chosen, named
// and written is kit::SavePageAs's, tested with it.)
TEST_F(ProfileFormTest, SavesTheProfilesPageWhereTheUserChooses) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  QTemporaryDir folder;
  desktop.save_path = folder.filePath("agata");  // the fake desktop picks PNG
  QTest::keySequence(Profile(), QKeySequence::Save);
  EXPECT_EQ(desktop.suggested_names, std::vector<QString>{"Агата.pdf"});
  EXPECT_TRUE(desktop.boxes.empty());
  const QImage saved(folder.filePath("agata.png"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(kit::testing::DifferingPixels(saved, Profile()->RenderPage(1240)), 0);
  int painted = 0;
  for (int y = 0; y < saved.height(); y += 2) {
    for (int x = 0; x < saved.width(); x += 2) painted += saved.pixel(x, y) != 0xffffffff;
  }
  EXPECT_GT(painted, 20000);  // the title, the lines of the table, the bars and the texts

  desktop.save_path = folder.filePath("missing/agata.png");
  QTest::mouseClick(Control<QPushButton>(Profile(), "SaveButton"), Qt::LeftButton);
  EXPECT_EQ(desktop.suggested_names.size(), 2u);
  EXPECT_EQ(desktop.boxes,
            (std::vector<Box>{{Box::Error, "Не удалось сохранить файл " +
                                               folder.filePath("missing/agata.png")}}));
}

// The saved page reads like a printed page: the profile across the page's width, centred, large
// enough to read, under a title with each name in its colour, and nothing of the window's
// selection; the PDF is titled. What is printed is that same page, shown first in the preview.
TEST_F(ProfileFormTest, TheSavedAndPrintedPageFillsItsWidthUnderATitleWithoutTheSelection) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  CompareWith("Анна");
  QTest::keyClick(Table(), Qt::Key_Down);
  QTest::keyClick(Table(), Qt::Key_Down);  // the third row selected, in the window's dark blue
  ASSERT_TRUE(Table()->selectionModel()->isRowSelected(2, QModelIndex()));
  QTemporaryDir folder;
  desktop.save_path = folder.filePath("page.png");
  QTest::keySequence(Profile(), QKeySequence::Save);
  EXPECT_EQ(desktop.suggested_names, std::vector<QString>{"Агата и Анна.pdf"});
  QImage page(folder.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  page.save(QStringLiteral("profile-page.png"));  // left in the build folder, to be looked at
  page = page.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(page.width(), 1240);

  int left = page.width(), right = -1, top = page.height(), bottom = -1;
  int highlight = 0, red = 0, blue = 0, navy_above_table = 0;
  const QColor selected = Table()->palette().color(QPalette::Highlight);
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c == Qt::white) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
      highlight += c == selected;
      if (y < 200) {
        red += c == ProfileBarDelegate::FirstColour();
        blue += c == ProfileBarDelegate::SecondColour();
        navy_above_table += c.blue() > 100 && c.red() < 40 && c.green() < 40;
      }
    }
  }
  EXPECT_EQ(highlight, 0) << "the selected row's colour on paper";
  EXPECT_LE(std::abs(left - (page.width() - 1 - right)), 4) << left << " .. " << right;
  EXPECT_GE(right - left, page.width() * 8 / 10) << left << " .. " << right;
  EXPECT_GE(left, 80) << "the page's margin";
  EXPECT_GE(bottom - top, page.height() / 2) << top << " .. " << bottom;
  EXPECT_LE(bottom, page.height() - 80);
  EXPECT_GT(navy_above_table, 500) << "the title and the names";
  EXPECT_GT(red, 30) << "the first name's mark";
  EXPECT_GT(blue, 30) << "the second name's mark";
  // Whatever row the window has selected, the page is the same.
  QTest::keyClick(Table(), Qt::Key_Up);
  EXPECT_EQ(kit::testing::DifferingPixels(page, Profile()->RenderPage(1240)), 0);

  desktop.save_path = folder.filePath("page.pdf");
  QTest::keySequence(Profile(), QKeySequence::Save);
  QFile pdf(folder.filePath("page.pdf"));
  QFile::remove(QStringLiteral("profile-page.pdf"));
  pdf.copy(QStringLiteral("profile-page.pdf"));  // to be looked at, too
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  QByteArray title("\xFE\xFF", 2);
  for (const QChar letter : QStringLiteral("Профиль имени: Агата и Анна")) {
    title.append(char(letter.unicode() >> 8)).append(char(letter.unicode() & 0xFF));
  }
  const QByteArray written = pdf.readAll();
  EXPECT_TRUE(written.contains(title) || written.contains(title.toHex().toUpper()))
      << "the PDF's title";

  // Ctrl+P and the print button show the same page in the preview and print it.
  desktop.print_path = folder.filePath("printed.pdf");
  QTest::keySequence(Profile(), QKeySequence::Print);
  QTest::mouseClick(Control<QPushButton>(Profile(), "PrintButton"), Qt::LeftButton);
  EXPECT_EQ(desktop.printed_documents,
            std::vector<QString>(2, QStringLiteral("Профиль имени: Агата и Анна")));
  EXPECT_TRUE(QFile::exists(desktop.print_path));
  EXPECT_TRUE(desktop.boxes.empty());
}

// Tab reaches every part of the window, each named in Russian; Escape closes it.
TEST_F(ProfileFormTest, TheKeyboardReachesEveryPartAndEscapeCloses) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  const QStringList reached = kit::testing::TabWalk(Table(), 11);
  EXPECT_EQ(reached, (QStringList{"ProfileTable", "ByScaleButton", "CompareEdit", "CompareButton",
                                  "StressButton", "SummaryLabel", "CopyButton", "PrintButton",
                                  "SaveButton", "WholeNameButton", "CloseButton", "ProfileTable"}));
  for (const QString& name : reached) {
    auto* control = Profile()->findChild<QWidget*>(name);
    const QString spoken = control->accessibleName().isEmpty()
                               ? control->property("text").toString()
                               : control->accessibleName();
    EXPECT_FALSE(spoken.isEmpty()) << name.toStdString();
  }
  EXPECT_EQ(Control<QRadioButton>(Profile(), "ByScaleButton")->accessibleName(),
            QStringLiteral("Порядок: по шкалам"));
  EXPECT_EQ(Control<QRadioButton>(Profile(), "ByStrengthButton")->accessibleName(),
            QStringLiteral("Порядок: по силе"));
  QTest::keyClick(Table(), Qt::Key_Escape);
  EXPECT_FALSE(Profile()->isVisible());
}

// The saved picture and the window look the same under a dark desktop theme.
TEST_F(ProfileFormTest, KeepsItsLookUnderADarkTheme) {
  LookUpFemaleName("Агата");
  PressCtrlP();
  CompareWith("Анна");
  QApplication::processEvents();  // the window takes the size of the longer summary
  kit::testing::ExpectTheSameUnderADarkTheme(
      [this](const std::function<void()>& darken) {
        darken();
        QApplication::processEvents();
        return kit::testing::Pictures{{"the window", Profile()->grab().toImage()},
                                      {"the saved picture", Profile()->RenderPage(794)}};
      },
      "switched to a dark theme");
}

}  // namespace

// Enter, keypad Enter and Space press each of the window's buttons while it has the focus.
TEST_F(ProfileFormTest, EnterAndSpacePressEveryButton) {
  LookUpFemaleName("Агата");
  for (const auto& [what, press] : kit::testing::kButtonKeys) {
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
