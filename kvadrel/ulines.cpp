#include "ulines.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextCursor>
#include <algorithm>

#include "core/lines.h"
#include "core/squaretext.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/enterpress.h"
#include "kit/fonts.h"
#include "kit/keys.h"
#include "kit/windowplacement.h"
#include "ui_ulines.h"
#include "widgets/utf8text.h"

namespace {

// A line picked out in the comparison: pale red behind dark red text.
constexpr QColor kPickedBack(0xff, 0xd8, 0xd0);
constexpr QColor kPickedText(0x80, 0x00, 0x00);

// Where a table without the keyboard keeps its current cell, as a point (column, row).
constexpr const char* kKeptCell = "keptCell";

// setFlags replaces the default flags, so the cell can be selected but not edited, dragged or
// checked. The table that receives the item through setItem owns it.
QTableWidgetItem* Item(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// The notes' letters: the pane holds the longest notes of any two dates at this height.
constexpr int kNotesPixels = 15;

QFont NotesFont(int pixels) { return kit::PixelFont("Times New Roman", pixels, false, true); }

// Keeps every sentence of the notes in sight: a font engine that sets the lines taller than
// the one the pane was sized with (Windows' own), or a window made smaller than its designed
// size, has the letters a pixel smaller, as often as needed. Only a pane on screen has the size
// to measure against.
void FitNotes(QPlainTextEdit* notes) {
  if (!notes->isVisible()) return;
  for (int pixels = kNotesPixels; pixels > kNotesPixels - 4; --pixels) {
    notes->setFont(NotesFont(pixels));
    QTextCursor end(notes->document());
    end.movePosition(QTextCursor::End);
    if (notes->verticalScrollBar()->maximum() == 0 &&
        notes->cursorRect(end).bottom() <= notes->viewport()->height()) {
      return;
    }
  }
}

}  // namespace

// Makes the form's controls; answers the second date's controls among them.
static DateControls SetUpForm(Tflines* window, Ui::Tflines& ui) {
  kit::SetUpClassicWindow(window, kit::PixelFont("MS Sans Serif", 11));
  ui.setupUi(window);
  return DateControls(ui.DAY2, ui.MONTH2, ui.YEAR2);
}

Tflines::Tflines(kit::Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ui(std::make_unique<Ui::Tflines>()),
      desktop_(desktop),
      second_date_(SetUpForm(this, *ui)) {
  ApplyLook();
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);

  // The caption "первая дата" labels the date, which a screen reader then hears as the date
  // alone rather than as the caption twice.
  ui->LabelFirst->setBuddy(ui->FirstDate);
  PrepareTable(ui->TableLines, {QStringLiteral("Линия"), QStringLiteral("Ячейки"),
                                QStringLiteral("Сила"), QStringLiteral("Толкование")});
  ui->TableLines->setColumnWidth(0, 170);
  ui->TableLines->setColumnWidth(1, 100);
  ui->TableLines->setColumnWidth(2, 70);
  ui->TableLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The readings wrap within the window's width: their rows follow it.
  ui->TableLines->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  PrepareTable(ui->TableCompare, {QStringLiteral("Линия"), QStringLiteral("Первая дата"),
                                  QStringLiteral("Вторая дата"), QStringLiteral("Разница")});
  // Wide enough for the longest line of any date, "1111111 22222222 —", in bold.
  ui->TableCompare->setColumnWidth(0, 96);
  ui->TableCompare->setColumnWidth(1, 145);
  ui->TableCompare->setColumnWidth(2, 145);
  ui->TableCompare->setWordWrap(false);
  ui->TableCompare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  for (QWidget* control : {static_cast<QWidget*>(ui->DAY2), static_cast<QWidget*>(ui->MONTH2),
                           static_cast<QWidget*>(ui->YEAR2), static_cast<QWidget*>(ui->TableLines),
                           static_cast<QWidget*>(ui->TableCompare)}) {
    control->installEventFilter(this);
  }
  connect(ui->ButtonCompare, &QToolButton::clicked, this, &Tflines::ButtonCompareClick);
  connect(ui->ButtonClose, &QToolButton::clicked, this, &QWidget::close);
  kit::PressFocusedButtonOnEnter(this);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  kit::FitAndCentre(this);
}

// Defined here, where ui_ulines.h makes Ui::Tflines complete, because unique_ptr needs the
// complete type to delete it.
Tflines::~Tflines() = default;

void Tflines::PrepareTable(QTableWidget* table, const QStringList& headers) {
  table->setColumnCount(static_cast<int>(headers.size()));
  table->setHorizontalHeaderLabels(headers);
  table->setRowCount(static_cast<int>(kvadrel::kLineCount));
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  table->horizontalHeader()->setSectionsClickable(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);  // Tab leaves the table; the arrows walk it
  table->setWordWrap(true);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setItemDelegate(new QStyledItemDelegate(table));
  for (int row = 0; row < table->rowCount(); ++row) {
    // The hidden row headers are still offered to screen readers, which would read the rows'
    // numbers: they say nothing.
    table->setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
    for (int column = 0; column < table->columnCount(); ++column) {
      table->setItem(row, column, Item(QString()));
    }
  }
}

// A screen reader reads a row whole, each cell in turn, and a cell alone with its column's
// header: the line's name is heard once, from the first column, and each other cell says what
// it holds in words a listener can follow ("три единицы", not "сто одиннадцать").
static void SetCellText(QTableWidget* table, int row, int column, const QString& text,
                        const QString& spoken) {
  QTableWidgetItem* item = table->item(row, column);
  item->setText(text);
  item->setData(Qt::AccessibleTextRole, spoken);
}

void Tflines::ShowSquare(const kvadrel::SquareResult& first) {
  first_ = first;
  const QString date = FromUtf8(kvadrel::SquareDate(first));
  ui->FirstDate->setText(date);
  // A screen reader says the table's name as the keyboard comes to it, which is where it is when
  // the window opens; its description it leaves out when a cell takes the focus at once.
  ui->TableLines->setAccessibleName(
      QStringLiteral("Линии первой даты %1, их сила и значение").arg(date));
  FillLines(first);
  FillComparison(first, second_);
}

void Tflines::Open(const kvadrel::SquareResult& first) {
  ShowSquare(first);
  show();
  raise();
  activateWindow();
  kit::FocusFirstCell(ui->TableLines);
}

void Tflines::Compare(const kvadrel::SquareResult& first, int day, int month, int year) {
  ShowSquare(first);
  show();
  raise();
  activateWindow();
  second_date_.Show(day, month, year);
  ButtonCompareClick();
}

void Tflines::ButtonCompareClick() {
  const kvadrel::SquareResult second = second_date_.Square();
  if (!second.Valid) {
    // Nothing may stay compared with a date other than the one the controls show; they keep
    // the impossible date for the user to correct.
    second_ = kvadrel::SquareResult();
    FillComparison(first_, second_);
    desktop_.showMessage(this, FromUtf8(kvadrel::kNoSuchDate));
    return;
  }
  second_ = second;
  // The keyboard goes to the first line picked out, or the first line, so that a screen reader
  // speaks the summary and that line at once; Down goes on to the next line.
  const int row = FillComparison(first_, second);
  kit::FocusCell(ui->TableCompare, ui->TableCompare->model()->index(row, 3));
}

void Tflines::DAY2KeyPress(int key) {
  if (kit::IsEnter(key)) ButtonCompareClick();
}

bool Tflines::eventFilter(QObject* watched, QEvent* event) {
  // Only the table with the keyboard shows its current cell selected, so that the eye finds the
  // focus in one place.
  // A screen reader takes a table's current cell for the focused one, so a table without the
  // keyboard keeps its place aside and has no current cell until the keyboard comes back.
  if (auto* table = qobject_cast<QTableWidget*>(watched)) {
    if (event->type() == QEvent::FocusOut && table->currentIndex().isValid()) {
      table->setProperty(kKeptCell, QPoint(table->currentColumn(), table->currentRow()));
      table->clearSelection();
      table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (event->type() == QEvent::FocusIn) {
      const QPoint kept = table->property(kKeptCell).toPoint();
      if (!table->currentIndex().isValid()) table->setCurrentCell(kept.y(), kept.x());
      if (table->currentItem()) table->currentItem()->setSelected(true);
    }
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    DAY2KeyPress(key);
    if (kit::IsEnter(key)) return true;  // a closed date list stays closed
  }
  return QWidget::eventFilter(watched, event);
}

void Tflines::FillLines(const kvadrel::SquareResult& first) {
  const auto rows = kvadrel::LineRows(first);
  QTableWidget* table = ui->TableLines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    const QString title = FromUtf8(rows[i].Title), reading = FromUtf8(rows[i].Reading);
    const QString strength = FromUtf8(rows[i].Strength);
    SetCellText(table, row, 0, title, title);
    SetCellText(table, row, 1, FromUtf8(rows[i].Cells), FromUtf8(rows[i].SpokenCells));
    SetCellText(table, row, 2, strength, QStringLiteral("сила ") + strength);
    SetCellText(table, row, 3, reading, reading);
  }
}

// "сила 7, сильная" over "111 4 777"; heard as "первая дата, сила 7, сильная: три единицы, одна
// четвёрка, три семёрки".
static void SetSideText(QTableWidget* table, int row, int column, const QString& date,
                        const kvadrel::ComparedSide& side) {
  if (side.Strength.empty()) {
    SetCellText(table, row, column, QString(), QString());
    return;
  }
  const QString strength = FromUtf8(side.Strength);
  SetCellText(
      table, row, column, strength + u'\n' + FromUtf8(side.Cells),
      date + QStringLiteral(", ") + strength + QStringLiteral(": ") + FromUtf8(side.SpokenCells));
}

int Tflines::FillComparison(const kvadrel::SquareResult& first,
                            const kvadrel::SquareResult& second) {
  QTableWidget* table = ui->TableCompare;
  QStringList notes;
  QStringList picked;
  int first_picked = -1;
  const auto rows = kvadrel::ComparisonRows(first, second);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    const kvadrel::ComparisonRow& line = rows[i];
    const QString name = FromUtf8(line.Name);
    const QString difference = FromUtf8(line.Difference);
    SetCellText(table, row, 0, name, name);
    SetSideText(table, row, 1, QStringLiteral("первая дата"), line.First);
    SetSideText(table, row, 2, QStringLiteral("вторая дата"), line.Second);
    SetCellText(table, row, 3, difference,
                difference.isEmpty() ? difference : QStringLiteral("разница ") + difference);
    for (int column = 0; column < table->columnCount(); ++column) {
      QTableWidgetItem* item = table->item(row, column);
      item->setBackground(line.Notable ? QBrush(kPickedBack) : QBrush());
      item->setForeground(line.Notable ? QBrush(kPickedText) : QBrush());
      QFont font = table->font();
      font.setBold(line.Notable);
      item->setFont(font);
    }
    if (line.Notable) {
      if (first_picked < 0) first_picked = row;
      notes.append(FromUtf8(line.Name) + QStringLiteral(": ") + FromUtf8(line.Meaning));
      picked.append(name.toLower());
    }
  }
  QString summary;
  if (!second.Valid) {
    summary = QStringLiteral(
        "Выберите вторую дату и нажмите «Сравнить»: линии двух дат встанут "
        "рядом, заметные различия будут выделены.");
  } else if (picked.isEmpty()) {
    summary = QStringLiteral("Вторая дата %1: заметных различий в линиях нет.")
                  .arg(FromUtf8(kvadrel::SquareDate(second)));
  } else {
    summary = QStringLiteral("Вторая дата %1. Заметные различия: %2.")
                  .arg(FromUtf8(kvadrel::SquareDate(second)), picked.join(QStringLiteral(", ")));
  }
  table->resizeRowsToContents();
  // Heard as the keyboard comes to the table, before the line it lands on.
  table->setAccessibleName(QStringLiteral("Сравнение линий. ") + summary);
  QStringList pane = {summary};
  pane.append(notes);
  if (second.Valid) pane.append(FromUtf8(kvadrel::ComparisonCaveat()));
  ui->NotesCompare->setLines(pane);
  FitNotes(ui->NotesCompare);

  // How the squares were counted, so that a square counted elsewhere can be compared with them.
  // The first date's line first, the second's below it, as in the band above.
  const auto counted = [](const kvadrel::SquareResult& square) {
    return FromUtf8(kvadrel::SquareDate(square) + ". " + kvadrel::CountingLine(square));
  };
  QStringList counting = {counted(first), second.Valid ? counted(second) : QString()};
  counting.append(FromUtf8(kvadrel::ThirdNumberNote()));
  ui->LabelCounting->setText(counting.join(u'\n'));
  return std::max(first_picked, 0);
}

void Tflines::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitNotes(ui->NotesCompare);
}

void Tflines::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitNotes(ui->NotesCompare);
}

// The classic look: the date band and the counting under it silver like the main window's, the
// tables and the pane in the window's fonts.
void Tflines::ApplyLook() {
  ui->PanelDates->setAutoFillBackground(true);
  kit::SetColour(ui->PanelDates, QPalette::Window, kit::kSilver);
  ui->FirstDate->setFont(kit::PixelFont("MS Sans Serif", 11, true));
  ui->LabelCounting->setAutoFillBackground(true);
  kit::SetColour(ui->LabelCounting, QPalette::Window, kit::kSilver);
  ui->NotesCompare->setFont(NotesFont(kNotesPixels));
  kit::SetColour(ui->NotesCompare, QPalette::Base, kit::kFace);
}
