// The baselines of Kvadrel's start-up (see kit/bench/startup.h): `kvadrel_baseline controls`
// shows the controls of Kvadrel's window as plain Qt controls of the same kinds, in the same
// numbers, places and fonts, with the texts the window starts with; `kvadrel_baseline bare` an
// empty window of the same size. Plain Qt in place of the window's own widgets: a label with a
// frame for each bevel panel, a label for the link and the shadowed title, a spin box for the
// year field, a plain-text edit for the reading pane. The fonts are the program's, set up by the
// kit (see kit/fonts.h): the program's own texts in kit::OwnTextFont, which looks up no fallback
// fonts, the year field that the user types in in the plain font.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

#include "kit/bench/startup.h"
#include "kit/fonts.h"

namespace {

using kit::PixelFont;

QFont OwnText(const char* family, int pixels, bool bold = false, bool italic = false) {
  return kit::OwnTextFont(PixelFont(family, pixels, bold, italic));
}

// The controls are made as plain Qt code makes them at its leanest: each inside the window from
// the start and given its font before its text.
QLabel* Label(QWidget* parent, QRect place, const QString& text, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setGeometry(place);
  label->setFont(font);
  label->setText(text);
  return label;
}

QLabel* Panel(QWidget* parent, QRect place) {
  auto* panel = new QLabel(parent);
  panel->setGeometry(place);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return panel;
}

std::unique_ptr<QWidget> SameControls() {
  kit::RegisterFontSubstitutes();
  const QFont text_font = OwnText("MS Sans Serif", 11);
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("Магический квадрат Пифагора"));
  window->setFont(text_font);
  window->setFixedSize(592, 373);

  QLabel* top = Panel(window.get(), {0, 0, 592, 210});
  QLabel* grid = Panel(top, {0, 0, 210, 210});
  grid->setFrameStyle(QFrame::NoFrame);
  const QFont cell_font = OwnText("Times New Roman", 21, true);
  for (int row = 0; row < 3; ++row) {
    QLabel* cells = Panel(grid, {0, 70 * row, 210, 70});
    cells->setFrameStyle(QFrame::NoFrame);
    for (int column = 0; column < 3; ++column) {
      QLabel* cell = Panel(cells, {70 * column, 0, 70, 70});
      cell->setFont(cell_font);
      cell->setAlignment(Qt::AlignCenter);
      auto* digit = new QLabel(QString::number(1 + row + 3 * column), cell);
      digit->setGeometry(3, 2, 11, 24);
    }
  }

  Label(top, {215, 24, 76, 13}, QStringLiteral("дата рождения"), text_font);
  auto* day = new QComboBox(top);
  day->setGeometry(298, 20, 41, 21);
  for (int number = 1; number <= 31; ++number) day->addItem(QString::number(number));
  auto* month = new QComboBox(top);
  month->setGeometry(338, 20, 81, 21);
  month->addItems({QStringLiteral("Января"), QStringLiteral("Февраля"), QStringLiteral("Марта"),
                   QStringLiteral("Апреля"), QStringLiteral("Мая"), QStringLiteral("Июня"),
                   QStringLiteral("Июля"), QStringLiteral("Августа"), QStringLiteral("Сентября"),
                   QStringLiteral("Октября"), QStringLiteral("Ноября"), QStringLiteral("Декабря")});
  auto* year = new QSpinBox(top);
  year->setFont(PixelFont("MS Sans Serif", 11));
  year->setGeometry(418, 20, 56, 22);
  year->setRange(-2147483647, 2147483647);
  year->setValue(2000);

  auto* compute = new QToolButton(top);
  compute->setGeometry(483, 20, 84, 22);
  compute->setText(QStringLiteral("Вычислить"));
  QPixmap icon(16, 16);
  icon.fill(Qt::darkGreen);
  compute->setIcon(QIcon(icon));
  compute->setIconSize({16, 16});
  compute->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  compute->setAutoRaise(true);
  auto* lines = new QToolButton(top);
  lines->setGeometry(483, 43, 84, 16);
  lines->setText(QStringLiteral("Линии..."));
  lines->setAutoRaise(true);

  Label(top, {255, 60, 287, 32}, QStringLiteral("Магический квадрат Пифагора"),
        OwnText("Times New Roman", 19, true));
  QLabel* logo = Label(top, {213, 107, 126, 97}, QString(), text_font);
  QPixmap picture(126, 97);
  picture.fill(Qt::darkBlue);
  logo->setPixmap(picture);
  logo->setScaledContents(true);
  QLabel* firm = Label(top, {290, 110, 290, 19}, QStringLiteral("Квадрель-Софт"),
                       OwnText("Times New Roman", 16, true));
  firm->setAlignment(Qt::AlignRight | Qt::AlignTop);
  firm->setWordWrap(true);
  Label(top, {342, 140, 238, 13}, QStringLiteral("© 2001 Квадрель-Софт. Все права защищены"),
        text_font);
  Label(top, {343, 156, 240, 13}, QStringLiteral("Версия 1.0.0.0 от 1 августа 2001 г."), text_font)
      ->setWordWrap(true);
  Label(top, {344, 180, 33, 13}, QStringLiteral("Автор:"), text_font);
  Label(top, {471, 180, 110, 13}, QStringLiteral("Квадрель-Софт"),
        OwnText("MS Sans Serif", 11, true));

  auto* pane = new QPlainTextEdit(window.get());
  pane->setGeometry(0, 210, 592, 163);
  pane->setReadOnly(true);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pane->setFont(OwnText("Times New Roman", 15, false, true));
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  return kit::bench::ShowBaseline({592, 373}, SameControls);
}
