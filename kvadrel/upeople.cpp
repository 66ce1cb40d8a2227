/*
 * Shows a kept list of people and their birth dates in a table, with fields to add, edit, remove,
 * compare, import and export them. A change takes one path: a handler alters list_ by the item's
 * id, SaveList writes it out, and Fill rebuilds the table from the sorted list. Fill ends in
 * TablePeopleCurrentChange, which brings the edit fields, buttons and compare box in line with the
 * current row. Row numbers hold only until the next Fill, so handlers carry ids across it. Squares
 * and comparisons are left to whoever is connected to openPerson and comparePeople.
 */
#include "upeople.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSaveFile>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "core/square.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/enterpress.h"
#include "kit/fonts.h"
#include "kit/keys.h"
#include "kit/windowplacement.h"
#include "ui_upeople.h"

using kvadrel::Person;

namespace {

// The item data slot that ties a table cell to its list item; rows follow the chosen order, so a
// row number says nothing about the position in list_.
constexpr int kIdRole = Qt::UserRole;
constexpr char kCsvFilters[] = "CSV (*.csv)";
constexpr char kOpenFilters[] = "CSV (*.csv);;Все файлы (*)";

// The first line of a note, for the list's column.
QString NoteLine(const QString& note) { return note.section(u'\n', 0, 0); }

}  // namespace

Tfpeople::Tfpeople(kit::Desktop& desktop, const QString& path, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ui(std::make_unique<Ui::Tfpeople>()),
      desktop_(desktop),
      list_(kvadrel::PeopleKind(), path) {
  kit::SetUpClassicWindow(this, kit::PixelFont("MS Sans Serif", 11));
  ui->setupUi(this);
  ApplyLook();
  // CustomizeWindowHint drops the default title bar buttons, so what is wanted is listed in full;
  // there is no minimise button. Changing flags hides a visible window, which is why it is done
  // before the first show.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);

  QTableWidget* table = ui->TablePeople;
  table->setColumnCount(3);
  table->setHorizontalHeaderLabels(
      {QStringLiteral("Имя"), QStringLiteral("Дата рождения"), QStringLiteral("Заметка")});
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  table->horizontalHeader()->setSectionsClickable(false);
  table->setColumnWidth(0, 220);
  table->setColumnWidth(1, 100);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);  // Tab leaves the list; the arrows walk it
  table->setWordWrap(false);
  table->setItemDelegate(new QStyledItemDelegate(table));
  kit::SayCurrentItemOnFocus(table);
  // Together with the length below, this keeps the box's preferred width independent of its
  // entries, so a long name cannot stretch the window.
  ui->ComboCompare->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ui->ComboCompare->setMinimumContentsLength(28);
  // The index is cast straight to kvadrel::PeopleOrder in Fill and ButtonSaveAsClick, so these
  // entries must stay in the order of that enumeration.
  ui->ComboOrder->addItems({QStringLiteral("по имени"), QStringLiteral("по дате рождения")});
  ui->EditNewName->setMaxLength(kvadrel::kMaxNameLength);
  ui->EditName->setMaxLength(kvadrel::kMaxNameLength);

  for (QWidget* control : {static_cast<QWidget*>(table), static_cast<QWidget*>(ui->EditNewName),
                           static_cast<QWidget*>(ui->EditName)}) {
    // These three get Enter, and the table also Delete, handled in eventFilter before their own
    // key handling.
    control->installEventFilter(this);
  }
  const std::pair<QPushButton*, void (Tfpeople::*)()> buttons[] = {
      {ui->ButtonAdd, &Tfpeople::ButtonAddClick},
      {ui->ButtonOpen, &Tfpeople::ButtonOpenClick},
      {ui->ButtonCompare, &Tfpeople::ButtonCompareClick},
      {ui->ButtonRename, &Tfpeople::ButtonRenameClick},
      {ui->ButtonNote, &Tfpeople::ButtonNoteClick},
      {ui->ButtonRemove, &Tfpeople::ButtonRemoveClick},
      {ui->ButtonUndo, &Tfpeople::ButtonUndoClick},
      {ui->ButtonSaveAs, &Tfpeople::ButtonSaveAsClick},
      {ui->ButtonImport, &Tfpeople::ButtonImportClick}};
  for (const auto& [button, handler] : buttons) {
    connect(button, &QPushButton::clicked, this, handler);
  }
  connect(ui->ButtonClose, &QPushButton::clicked, this, &QWidget::close);
  // Connected after the entries were added: the first one moves the index from -1 to 0, which
  // would otherwise call Fill before the list is loaded.
  connect(ui->ComboOrder, &QComboBox::currentIndexChanged, this, &Tfpeople::ComboOrderChange);
  connect(table, &QTableWidget::currentCellChanged, this, &Tfpeople::TablePeopleCurrentChange);
  kit::PressFocusedButtonOnEnter(this);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  // A text field with the focus claims Ctrl+Z for undoing its own typing, so this shortcut brings
  // back a removed person only when the focus is elsewhere.
  connect(new QShortcut(QKeySequence(QKeySequence::Undo), this), &QShortcut::activated, this,
          &Tfpeople::ButtonUndoClick);
  kit::FitAndCentre(this);

  // A failed load is told, and the window still opens with whatever list_ holds.
  const QString message = list_.Load();
  if (!message.isEmpty()) desktop_.showMessage(this, message);
  ui->ButtonUndo->setEnabled(false);
  Fill(QString());
}

Tfpeople::~Tfpeople() = default;

QString Tfpeople::Said(const Person& person) {
  return person.name + QStringLiteral(", ") + kvadrel::BirthText(person);
}

// Sets the date that ButtonAddClick will use. An impossible date, such as 31.02, shows a dash and
// disables both the name field and the button, so it cannot be added.
void Tfpeople::ShowDate(int day, int month, int year) {
  const bool valid = kvadrel::IsValidDate(day, month, year);
  // Name and note start empty; the name is filled in when the person is added. This must come
  // before the calls to BirthText below, which read to_add_.
  to_add_ = {QString(), day, month, year, QString()};
  ui->AddDate->setText(valid ? kvadrel::BirthText(to_add_) : QStringLiteral("—"));
  // The date stands in a separate label that the keyboard does not reach, so the field's spoken
  // name carries it.
  ui->EditNewName->setAccessibleName(
      valid ? QStringLiteral("Имя того, кто родился %1").arg(kvadrel::BirthText(to_add_))
            : QStringLiteral("Имя"));
  ui->EditNewName->setEnabled(valid);
  ui->ButtonAdd->setEnabled(valid);
}

void Tfpeople::Remember(int day, int month, int year) {
  ShowDate(day, month, year);
  // A name left from an earlier date must not be attached to this one.
  ui->EditNewName->clear();
  show();
  raise();
  activateWindow();
  ui->EditNewName->setFocus();
}

void Tfpeople::OpenList(int day, int month, int year) {
  ShowDate(day, month, year);
  list_.Refresh();  // what another copy of the program kept meanwhile
  // CurrentId is evaluated before Fill clears the table, so the same person stays current even if
  // the refreshed list puts them on another row.
  Fill(CurrentId());
  show();
  raise();
  activateWindow();
  if (ui->TablePeople->rowCount() > 0) {
    kit::FocusCell(ui->TablePeople,
                   ui->TablePeople->model()->index(std::max(ui->TablePeople->currentRow(), 0), 0));
  } else {
    ui->TablePeople->setFocus();
  }
}

void Tfpeople::ButtonAddClick() {
  // Enter in EditNewName calls this directly, without going through the button, so the button's
  // state has to be checked here too.
  if (!ui->ButtonAdd->isEnabled()) return;
  Person person = to_add_;
  person.name = ui->EditNewName->text();
  const QString why = kvadrel::CheckName(person.name);
  if (!why.isEmpty()) {
    desktop_.showMessage(
        this, QStringLiteral("Напишите имя того, кто родился %1.").arg(kvadrel::BirthText(person)));
    ui->EditNewName->setFocus();
    return;
  }
  const QString id = list_.Add(kvadrel::PersonFields(person));
  SaveList();
  ui->EditNewName->clear();
  // The sort order decides where the new person lands; Fill finds the row by id, and the focus
  // then goes to that row.
  Fill(id);
  kit::Announce(this, QStringLiteral("Добавлено в список: ") + Said(person));
  kit::FocusCell(ui->TablePeople,
                 ui->TablePeople->model()->index(ui->TablePeople->currentRow(), 0));
}

void Tfpeople::ButtonOpenClick() {
  // Empty when no row is current or when the item's fields do not make a person.
  const std::optional<Person> person = Find(CurrentId());
  if (!person) return;
  Q_EMIT openPerson(*person);
  kit::Announce(this, QStringLiteral("Открыт квадрат: ") + Said(*person));
}

void Tfpeople::ButtonCompareClick() {
  const std::optional<Person> first = Find(CurrentId());
  const std::optional<Person> second = Find(ui->ComboCompare->currentData().toString());
  if (!first || !second) {
    desktop_.showMessage(this, QStringLiteral("Для сравнения нужны двое: выберите человека в "
                                              "списке и того, с кем его сравнить."));
    return;
  }
  Q_EMIT comparePeople(*first, *second);
}

void Tfpeople::ButtonRenameClick() {
  const QString id = CurrentId();
  std::optional<Person> person = Find(id);
  if (!person) return;
  const QString name = ui->EditName->text();
  if (!kvadrel::CheckName(name).isEmpty()) {
    desktop_.showMessage(this, QStringLiteral("Напишите новое имя."));
    return;
  }
  // An unchanged name ends here, so nothing is saved or announced.
  if (name == person->name) return;
  person->name = name;
  list_.Change(id, kvadrel::PersonFields(*person));
  SaveList();
  // Under the order by name a new name can move the row; passing the id keeps the same person
  // current.
  Fill(id);
  kit::Announce(this, QStringLiteral("Новое имя: ") + Said(*person));
}

void Tfpeople::ButtonNoteClick() {
  const QString id = CurrentId();
  std::optional<Person> person = Find(id);
  if (!person) return;
  // Text edits have no length limit of their own, unlike the name fields, so the note is cut here.
  // The comparison below uses the cut text, and Fill then shows what was kept.
  const QString note = ui->EditNote->toPlainText().left(kvadrel::kMaxNoteLength);
  if (note == person->note) return;
  person->note = note;
  list_.Change(id, kvadrel::PersonFields(*person));
  SaveList();
  Fill(id);
  kit::Announce(this, QStringLiteral("Заметка сохранена: ") + Said(*person));
}

void Tfpeople::ButtonRemoveClick() {
  const QString id = CurrentId();
  const kit::KeptItem* item = list_.Find(id);
  if (!item) return;
  // A copy, because the pointer leads to the list's own item, which Remove takes out below.
  const kit::KeptItem kept = *item;
  // Read before Fill, which makes the first row current when given an empty id.
  const int row = ui->TablePeople->currentRow();
  // The position is the one in list_, not the table row. One removal is held at a time: removing a
  // second person replaces the first, which can then no longer be brought back.
  removed_.emplace(list_.Remove(id), kept);
  SaveList();
  Fill(QString());
  QTableWidget* table = ui->TablePeople;
  if (table->rowCount() > 0) {
    // The person who moved up into the gap becomes current, or the new last one. Removing row 1 of
    // five gives min(1, 3) = 1; removing row 4 gives min(4, 3) = 3.
    const int next = std::min(row, table->rowCount() - 1);
    table->setCurrentCell(next, 0);
    // The focus goes to the list only if it was there already or has no enabled control to stay
    // on; otherwise it is left where the user had it.
    if (table->hasFocus() || !focusWidget() || !focusWidget()->isEnabled()) {
      kit::FocusCell(table, table->model()->index(next, 0));
    }
  }
  ui->ButtonUndo->setEnabled(true);
  kit::Announce(this, QStringLiteral("Удалено из списка: ") +
                          Said(kvadrel::PersonOf(kept.fields).value_or(Person())) +
                          QStringLiteral(". Вернуть: «Отменить», Ctrl+Z."));
}

void Tfpeople::ButtonUndoClick() {
  if (!removed_) return;
  // Copies both values out, since the reset on the next line destroys the originals.
  const auto [position, item] = *removed_;
  removed_.reset();
  ui->ButtonUndo->setEnabled(false);
  list_.Insert(position, item);
  SaveList();
  // The item returns with its old id, so Fill can find it and make it current.
  Fill(item.id);
  kit::FocusCell(ui->TablePeople,
                 ui->TablePeople->model()->index(ui->TablePeople->currentRow(), 0));
  kit::Announce(this, QStringLiteral("Возвращено в список: ") +
                          Said(kvadrel::PersonOf(item.fields).value_or(Person())));
}

void Tfpeople::ButtonSaveAsClick() {
  // A list the data folder did not take is tried there again, and goes into the file chosen.
  if (list_.Unsaved()) SaveList();
  QString filter;
  QString path = desktop_.chooseSaveFile(this, QStringLiteral("Люди.csv"),
                                         QLatin1String(kCsvFilters), &filter);
  if (path.isEmpty()) return;
  // "Люди" becomes "Люди.csv", while "Люди.CSV" stays as typed.
  if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) path += QStringLiteral(".csv");
  QList<Person> people;
  // The file follows the order shown in the table rather than the stored one; items that do not
  // make a person are left out.
  for (const kit::KeptItem& item : kvadrel::Sorted(
           list_.items(), static_cast<kvadrel::PeopleOrder>(ui->ComboOrder->currentIndex()))) {
    if (const auto person = kvadrel::PersonOf(item.fields)) people.append(*person);
  }
  const QByteArray bytes = kvadrel::PeopleCsv(people);
  // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
  // leaves an existing file as it was. Unbuffered writing lets a short write show at once in the
  // count returned.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      file.write(bytes) != bytes.size() || !file.commit()) {
    desktop_.showMessage(this, QStringLiteral("Не удалось сохранить файл ") + path);
    return;
  }
  kit::Announce(this, QStringLiteral("Список сохранён в файл ") + QFileInfo(path).fileName());
}

void Tfpeople::ButtonImportClick() {
  const QString path = desktop_.chooseOpenFile(this, QString::fromUtf8(kOpenFilters));
  if (path.isEmpty()) return;
  QFile file(path);
  constexpr qint64 kMaxCsvBytes = 64 * 1024 * 1024;
  if (!file.open(QIODevice::ReadOnly)) {
    desktop_.showMessage(this, QStringLiteral("Не удалось открыть файл ") + path);
    return;
  }
  // Checked before readAll, which takes the whole file into memory. The limit is 67108864 bytes,
  // and a file of exactly that size is still read.
  if (file.size() > kMaxCsvBytes) {
    desktop_.showMessage(this,
                         QStringLiteral("Файл %1 больше 64 МБ: это не список людей.").arg(path));
    return;
  }
  const kvadrel::PeopleImport read = kvadrel::ReadPeopleCsv(file.readAll());
  QList<kit::CsvProblem> problems = read.problems;
  // Starts with the people already kept and grows with each one added below, so a repeat inside
  // the file is caught as well: of two equal lines the first is added and the second reported.
  QList<Person> known;
  for (const kit::KeptItem& item : list_.items()) {
    if (const auto person = kvadrel::PersonOf(item.fields)) known.append(*person);
  }
  QString last_id;
  qsizetype taken = 0;
  for (const kvadrel::ImportedPerson& imported : read.people) {
    if (known.contains(imported.person)) {
      problems.append(
          {imported.line, QStringLiteral("этот человек с этой заметкой уже есть в списке")});
      continue;
    }
    known.append(imported.person);
    last_id = list_.Add(kvadrel::PersonFields(imported.person));
    ++taken;
  }
  std::sort(problems.begin(), problems.end(),
            [](const kit::CsvProblem& a, const kit::CsvProblem& b) { return a.line < b.line; });
  // One save covers the whole import, and a file that added nobody causes no write.
  if (taken > 0) SaveList();
  // The last person added becomes current; if none was, the current one stays.
  Fill(last_id.isEmpty() ? CurrentId() : last_id);
  desktop_.showMessage(this, QStringLiteral("Добавление из файла %1.\n").arg(path) +
                                 kit::ImportReport(taken, problems));
}

void Tfpeople::ComboOrderChange() { Fill(CurrentId()); }

// Runs when the user moves to another row and at the end of Fill, which blocks the table's signals
// and so has to call it directly. With no current person the fields are emptied and the controls
// that need one are disabled.
void Tfpeople::TablePeopleCurrentChange() {
  const QString id = CurrentId();
  const std::optional<Person> person = Find(id);
  ui->EditName->setText(person ? person->name : QString());
  ui->EditNote->setPlainText(person ? person->note : QString());
  for (QWidget* control :
       {static_cast<QWidget*>(ui->EditName), static_cast<QWidget*>(ui->EditNote),
        static_cast<QWidget*>(ui->ButtonRename), static_cast<QWidget*>(ui->ButtonNote),
        static_cast<QWidget*>(ui->ButtonRemove), static_cast<QWidget*>(ui->ButtonOpen)}) {
    control->setEnabled(person.has_value());
  }
  // The others, to compare with; the one chosen before stays chosen.
  const QString chosen = ui->ComboCompare->currentData().toString();
  ui->ComboCompare->clear();
  for (int row = 0; row < ui->TablePeople->rowCount(); ++row) {
    const QString other = ui->TablePeople->item(row, 0)->data(kIdRole).toString();
    // Nobody is compared with themselves.
    if (other == id) continue;
    if (const auto someone = Find(other)) ui->ComboCompare->addItem(Said(*someone), other);
  }
  // findData gives -1 when the earlier choice is gone or has become the current person; max turns
  // that into 0, the first entry. In an empty box index 0 selects nothing.
  ui->ComboCompare->setCurrentIndex(std::max(ui->ComboCompare->findData(chosen), 0));
  ui->ComboCompare->setEnabled(ui->ComboCompare->count() > 0);
  ui->ButtonCompare->setEnabled(person && ui->ComboCompare->count() > 0);
}

void Tfpeople::Fill(const QString& current_id) {
  QTableWidget* table = ui->TablePeople;
  // Filling can change the current cell while rows still lack items, and TablePeopleCurrentChange
  // reads an item from every row without a null check. The signals therefore stay blocked until
  // the function returns.
  const QSignalBlocker quiet(table);
  const auto sorted = kvadrel::Sorted(
      list_.items(), static_cast<kvadrel::PeopleOrder>(ui->ComboOrder->currentIndex()));
  table->clearContents();
  table->setRowCount(static_cast<int>(sorted.size()));
  // The fallback when no row matches current_id: the first row, or -1 for an empty list, which
  // skips setCurrentCell below.
  int current = sorted.isEmpty() ? -1 : 0;
  for (int row = 0; row < sorted.size(); ++row) {
    // An item that does not make a person still gets a row, so that rows and sorted items match
    // one to one.
    const Person person = kvadrel::PersonOf(sorted[row].fields).value_or(Person());
    const QString texts[] = {person.name, kvadrel::BirthText(person), NoteLine(person.note)};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setData(kIdRole, sorted[row].id);
      table->setItem(row, column, item);
    }
    // The hidden row headers are still offered to screen readers: they say nothing.
    table->setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
    if (sorted[row].id == current_id) current = row;
  }
  table->setAccessibleName(sorted.isEmpty()
                               ? QStringLiteral("Люди: список пуст")
                               : QStringLiteral("Люди: %1 в списке").arg(sorted.size()));
  if (current >= 0) table->setCurrentCell(current, 0);
  TablePeopleCurrentChange();
}

// With no current row, currentRow is -1 and item returns null, so the result is an empty id.
QString Tfpeople::CurrentId() const {
  const QTableWidgetItem* item = ui->TablePeople->item(ui->TablePeople->currentRow(), 0);
  return item ? item->data(kIdRole).toString() : QString();
}

std::optional<Person> Tfpeople::Find(const QString& id) const {
  const kit::KeptItem* item = list_.Find(id);
  return item ? kvadrel::PersonOf(item->fields) : std::nullopt;
}

// Callers carry on after a failure: the change stays in list_ and the table shows it, and
// ButtonSaveAsClick tries the save again while the list reports itself unsaved.
void Tfpeople::SaveList() {
  const QString message = list_.Save();
  if (!message.isEmpty()) desktop_.showMessage(this, message);
}

bool Tfpeople::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (kit::IsEnter(key->key()) && key->modifiers() == Qt::NoModifier) {
      if (watched == ui->TablePeople) ButtonOpenClick();
      if (watched == ui->EditNewName) ButtonAddClick();
      if (watched == ui->EditName) ButtonRenameClick();
      // Consumed, so that the control and the window do not act on the same key press a second
      // time.
      return true;
    }
    // Limited to the table; in the name fields Delete goes on erasing text.
    if (watched == ui->TablePeople && key->key() == Qt::Key_Delete) {
      ButtonRemoveClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Must run after setupUi, which creates the widgets used here.
void Tfpeople::ApplyLook() {
  ui->AddDate->setFont(kit::PixelFont("MS Sans Serif", 11, true));
  ui->EditNewName->setFont(kit::PixelFont("MS Sans Serif", 11));
}
