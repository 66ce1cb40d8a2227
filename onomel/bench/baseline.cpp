// The baselines of Onomel's start-up (see kit/bench/startup.h): `onomel_baseline controls` shows
// the controls of Onomel's main window as it opens, on the female-names page, as plain Qt
// controls of the same kinds, in the same numbers, places and fonts, with the texts the window
// starts with; `onomel_baseline bare` an empty window of the same size. Plain Qt in place of the
// window's own widgets: a tab widget for the page control, an edit line over a list view for
// each simple combo box, framed labels for the panels and static texts, plain-text edits for the
// memos. The name lists hold the dictionary's names, read from its data files (without the
// accents that mark the stress, as the program shows them). The fonts are the program's, set up
// by the kit (see kit/fonts.h): the program's own texts in kit::OwnTextFont, which looks up no
// fallback fonts, the name lists' edit lines that the user types in in the plain font; as in the
// program, only the page the window opens on has fonts of its own, the others the window's.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <array>
#include <span>

#include "kit/bench/startup.h"
#include "kit/fonts.h"

namespace {

using kit::PixelFont;

QFont OwnText(const char* family, int pixels, bool bold = false, bool italic = false) {
  return kit::OwnTextFont(PixelFont(family, pixels, bold, italic));
}

struct NameSource {
  const char* name;
  std::array<const char*, 5> lines;
};

constexpr NameSource kFemaleData[] = {
#include "core/dictionary/female_names.inc"
};

constexpr NameSource kMaleData[] = {
#include "core/dictionary/male_names.inc"
};

QStringList Names(std::span<const NameSource> data) {
  QStringList names;
  names.reserve(static_cast<qsizetype>(data.size()));
  for (const NameSource& record : data) {
    QString name = QString::fromUtf8(record.name);
    name.remove(QChar(0x0301));  // the stress marks
    name.remove(QChar(0x0300));
    names.append(name);
  }
  return names;
}

// The controls are made as plain Qt code makes them at its leanest: each inside its window from
// the start and given its font before its text, so that no text is laid out twice.

template <typename Control>
Control* Place(Control* control, QRect place) {
  control->setGeometry(place);
  return control;
}

// A label in its parent's font, or in `font`.
QLabel* Label(QWidget* parent, QRect place, const QString& text, const QFont* font = nullptr) {
  auto* label = Place(new QLabel(parent), place);
  if (font != nullptr) label->setFont(*font);
  label->setText(text);
  return label;
}

QLabel* Panel(QWidget* parent, QRect place, QFrame::Shadow shadow = QFrame::Raised) {
  QLabel* panel = Label(parent, place, QString());
  panel->setFrameStyle(QFrame::Panel | shadow);
  panel->setLineWidth(shadow == QFrame::Raised ? 2 : 1);
  panel->setAutoFillBackground(true);
  return panel;
}

QPushButton* Button(QWidget* parent, QRect place, const QString& text, const QString& hint) {
  auto* button = Place(new QPushButton(text, parent), place);
  button->setToolTip(hint);
  button->setAutoDefault(false);
  return button;
}

QPlainTextEdit* Memo(QWidget* parent, QRect place, const QStringList& lines,
                     const QFont* font = nullptr) {
  auto* memo = Place(new QPlainTextEdit(parent), place);
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (font != nullptr) memo->setFont(*font);
  memo->setPlainText(lines.join(u'\n'));
  return memo;
}

// An edit line for a name, in its parent's font or in `font`.
QLineEdit* Edit(QWidget* parent, QRect place, const QString& text, const QFont* font = nullptr) {
  auto* edit = Place(new QLineEdit(parent), place);
  if (font != nullptr) edit->setFont(*font);
  edit->setText(text);
  edit->setMaxLength(15);
  return edit;
}

// A name page: the list with its edit line (which the user types in, in the plain font), the
// panel with the caption and the meaning pane, and the search and profile buttons.
void NamePage(QWidget* page, const QStringList& names, int list_height) {
  auto* list_box = Place(new QWidget(page), {24, 16, 145, list_height});
  const QFont typed = PixelFont("Arial", 18, false, true);
  QLineEdit* edit = Edit(list_box, {0, 0, 145, 0}, QString(), &typed);
  edit->resize(145, edit->sizeHint().height());
  auto* list =
      Place(new QListView(list_box), {0, edit->height(), 145, list_height - edit->height()});
  list->setFont(OwnText("Arial", 18, false, true));
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setModel(new QStringListModel(names, list));

  QLabel* panel = Panel(page, {195, 16, 297, 191});
  const QFont caption_font = OwnText("Times New Roman", 27, false, true);
  QLabel* caption = Panel(panel, {16, 16, 133, 35}, QFrame::Sunken);
  caption->setFont(caption_font);
  caption->setText(QStringLiteral("Onomel 3.0"));
  const QFont meaning_font = OwnText("Arial Cyr", 20);
  Memo(panel, {24, 56, 249, 121},
       {QStringLiteral("СПРАВОЧНИК."), QStringLiteral("Имена: Происхождение,"),
        QStringLiteral("значение. Число имени."), QStringLiteral("Психоэмоциональное"),
        QStringLiteral("восприятие имени.")},
       &meaning_font)
      ->setLineWrapMode(QPlainTextEdit::NoWrap);

  Button(page, {195, 209, 145, 18}, QStringLiteral("Подбор имени…"),
         QStringLiteral("Найти имена по значению, происхождению и звучанию (Ctrl+F)"))
      ->setFlat(true);
  QPushButton* profile = Button(page, {347, 209, 145, 18}, QStringLiteral("Профиль имени…"),
                                QStringLiteral("Профиль имени на всех шкалах (Ctrl+P)"));
  profile->setFlat(true);
  profile->setEnabled(false);
}

void NameNumberPage(QWidget* page) {
  QLabel* panel = Panel(page, {8, 16, 497, 193});
  Label(panel, {24, 20, 152, 30}, QStringLiteral("Число имени"));
  Edit(panel, {192, 16, 185, 38}, QStringLiteral("Имя"));
  Button(panel, {384, 24, 33, 25}, QStringLiteral("="), QStringLiteral("Вычислить"));
  Memo(panel, {24, 56, 449, 113}, {QString()});
  QLabel* number = Panel(panel, {430, 17, 18, 35}, QFrame::Sunken);
  number->setText(QStringLiteral("?"));
  number->setToolTip(QStringLiteral("Число имени"));
}

void PerceptionPage(QWidget* page) {
  QLabel* panel = Panel(page, {8, 16, 497, 193});
  Label(panel, {16, 12, 373, 30}, QStringLiteral(" Психоэмоциональное значение"));
  Button(panel, {440, 13, 33, 33}, QStringLiteral("?"), QStringLiteral("Вычислить"));
  auto* name_box = Place(new QGroupBox(QStringLiteral("имя"), panel), {16, 48, 185, 73});
  Edit(name_box, {16, 24, 153, 35}, QStringLiteral("Имя"));
  auto* scale_box = Place(new QGroupBox(QStringLiteral("шкала"), panel), {215, 48, 260, 73});
  auto* scales = Place(new QComboBox(scale_box), {13, 28, 235, 26});
  for (int scale = 1; scale <= 25; ++scale) {
    scales->addItem(QStringLiteral("Шкала %1 - Шкала %2").arg(scale).arg(26 - scale));
  }
  scales->setCurrentIndex(-1);

  QLabel* bar = Panel(panel, {8, 128, 457, 49}, QFrame::Sunken);
  QImage ticks(440, 17, QImage::Format_RGB32);
  ticks.fill(bar->palette().color(QPalette::Window));
  {
    QPainter painter(&ticks);
    for (int i = 0; i <= 146; ++i) painter.fillRect(3 * i + 1, 3, 1, 11, Qt::black);
  }
  Label(bar, {8, 20, 440, 17}, QString())->setPixmap(QPixmap::fromImage(ticks));
  Label(bar, {8, 2, 8, 16}, QStringLiteral(">"));
  Label(bar, {443, 2, 8, 16}, QStringLiteral("<"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int number_lefts[] = {6, 115, 226, 335, 446};
  for (int number = 1; number <= 5; ++number) {
    Label(bar, {number_lefts[number - 1], 35, 6, 14}, QString::number(number));
  }
  Label(bar, {0, 16, 5, 25}, QStringLiteral("|"))->hide();

  Button(page, {347, 209, 145, 18}, QStringLiteral("Профиль имени…"),
         QStringLiteral("Профиль имени на всех шкалах (Ctrl+P)"))
      ->setFlat(true);
}

std::unique_ptr<QWidget> SameControls() {
  kit::RegisterFontSubstitutes();
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("Onomel 3.0"));
  window->setFont(OwnText("MS Sans Serif", 13));
  window->setFixedSize(539, 283);

  auto* pages = Place(new QTabWidget(window.get()), {8, 8, 521, 265});
  pages->setTabPosition(QTabWidget::South);
  pages->setFocusPolicy(Qt::NoFocus);
  pages->tabBar()->setFont(OwnText("Arial Cyr", 15));
  // Each page is put in first, so that its controls are made in the window's fonts.
  const auto add_page = [pages](const QString& title) {
    auto* page = new QWidget;
    pages->addTab(page, title);
    return page;
  };
  NamePage(add_page(QStringLiteral("Мужские имена")), Names(kMaleData), 194);
  NamePage(add_page(QStringLiteral("Женские имена")), Names(kFemaleData), 201);
  NameNumberPage(add_page(QStringLiteral("Число имени")));
  PerceptionPage(add_page(QStringLiteral("Восприятие")));
  pages->setCurrentIndex(1);
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  return kit::bench::ShowBaseline({539, 283}, SameControls);
}
