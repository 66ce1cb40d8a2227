#include "SearchForm.h"

#include <QKeyEvent>
#include <algorithm>

#include "Unit3.h"
#include "core/letters/letters.h"
#include "core/perception/soundtables.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/enterpress.h"
#include "kit/fonts.h"
#include "kit/keys.h"
#include "kit/windowplacement.h"
#include "ui_SearchForm.h"
#include "widgets/cp1251text.h"
#include "widgets/matchdelegate.h"

namespace {

constexpr int kFemaleRole = Qt::UserRole;
constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kMarkRole = Qt::UserRole;
constexpr int kOriginNameRole = Qt::UserRole + 1;

// The room left between the main window and this one when they stand side by side.
constexpr int kGap = 8;

// The results' list at its lowest: some ten rows.
constexpr int kMinimumResultsHeight = 160;

QString CountText(int count) { return QStringLiteral("Найдено: %1").arg(count); }

// A text said before the count, as a sentence of its own.
QString Before(const QString& text) {
  if (text.isEmpty()) return text;
  return text + (text.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". "));
}

// "из 21 отмеченного", "из 12 отмеченных".
QString OfTicked(int count) {
  const bool one = count % 10 == 1 && count % 100 != 11;
  return QStringLiteral("любое из %1 %2")
      .arg(count)
      .arg(one ? QStringLiteral("отмеченного") : QStringLiteral("отмеченных"));
}

}  // namespace

TSearchForm::TSearchForm(kit::Desktop& desktop, const onomel::NameTables& tables, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TSearchForm>()),
      desktop_(desktop),
      index_(tables),
      patronymics_(tables.MaleNames),
      female_texts_(TextsOf(tables.FemaleNames, true, onomel::ListNames(tables))),
      male_texts_(TextsOf(tables.MaleNames, false, onomel::ListNames(tables))) {
  // The main window's font and colours, set before the controls are made so that they take them.
  setFont(kit::PixelFont("MS Sans Serif", 13));
  kit::SetClassicPalette(this);
  ui->setupUi(this);
  // A window beside the main one, which stays usable while it is open.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The user may make the window larger, or lower down to what shows every criterion and a few
  // results; its form is as wide as the longest result needs, so it gets no narrower.
  setMinimumWidth(width());
  ui->ListResults->setMinimumHeight(kMinimumResultsHeight);
  // Two lines for the origins ticked, whatever they say, so that nothing below them moves.
  ui->LabelOrigins->setMinimumHeight(2 * ui->LabelOrigins->fontMetrics().lineSpacing());

  // The origins in words, in the alphabet's order, each with its mark as the records write it.
  for (const onomel::OriginCount& origin : index_.Origins()) {
    const QString name = FromCp1251(origin.name);
    auto* item =
        new QListWidgetItem(QStringLiteral("%1 — %2").arg(name).arg(origin.names), ui->ListOrigins);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(kMarkRole, FromCp1251(origin.mark));
    item->setData(kOriginNameRole, name);
    item->setData(Qt::AccessibleTextRole,
                  QStringLiteral("%1, имён: %2").arg(name).arg(origin.names));
    item->setToolTip(FromCp1251(origin.mark));
  }

  // The pole lists are as wide as the longest pole word with the list's arrow.
  int pole_width = 0;
  for (int scale = 0; scale < onomel::kScaleCount; ++scale) {
    const onomel::PoleWords words = onomel::PoleWordsOfScale(scale);
    for (const std::string& word : {words.left, words.right}) {
      pole_width = std::max(pole_width, fontMetrics().horizontalAdvance(FromCp1251(word)));
    }
  }
  pole_width += 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);

  for (const ScaleRow& row : ScaleRows()) {
    row.scale->addItem(QStringLiteral("(шкала не выбрана)"));
    for (int scale = 0; scale < onomel::kScaleCount; ++scale) {
      row.scale->addItem(FromCp1251(onomel::kScaleItems[scale]));
    }
    row.pole->setMinimumWidth(pole_width);
    ShowPoles(row);
    connect(row.scale, &QComboBox::currentIndexChanged, this, [this, row] {
      ShowPoles(row);
      Search();
    });
    connect(row.pole, &QComboBox::currentIndexChanged, this, &TSearchForm::Search);
    // A screen reader does not hear a closed box's new item, so each pick is announced with the
    // count it finds.
    for (QComboBox* box : {row.scale, row.pole}) {
      connect(box, &QComboBox::activated, this,
              [this, box] { AnnounceCount(box->currentText() + QStringLiteral(". ")); });
    }
  }

  // Qt tells of a change of the text and of an edit by the user one after the other (Qt 6.4 the
  // edit first): whichever comes first searches, and an edit says the count of that search.
  connect(ui->EditMeaning, &QLineEdit::textChanged, this, &TSearchForm::SearchNewText);
  connect(ui->EditMeaning, &QLineEdit::textEdited, this, [this] {
    SearchNewText();
    AnnounceCount();
  });
  connect(ui->EditPatronymic, &QLineEdit::textChanged, this, &TSearchForm::SearchNewText);
  connect(ui->EditPatronymic, &QLineEdit::textEdited, this, [this] {
    SearchNewText();
    AnnounceCount(NewPatronymicStatus());
  });
  ui->EditPatronymic->installEventFilter(this);
  // A tick heard by a screen reader, whether by a key, a click or the reader's own action (which
  // toggles without a click), and the count it leads to announced.
  for (QCheckBox* option : {ui->CheckCleanJunctions, ui->CheckWholeNameOrder}) {
    connect(option, &QCheckBox::toggled, this, [this] {
      Search();
      AnnounceCount();
    });
  }
  kit::TabToCheckedButton({ui->RadioFemale, ui->RadioMale, ui->RadioBoth});
  // The check list has the tick itself heard; the count it leads to is announced.
  connect(ui->ListOrigins, &QListWidget::itemChanged, this, [this] {
    Search();
    AnnounceCount();
  });
  for (QRadioButton* list : {ui->RadioFemale, ui->RadioMale, ui->RadioBoth}) {
    connect(list, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) Search();
    });
    connect(list, &QRadioButton::clicked, this, [this] { AnnounceCount(); });
  }
  connect(ui->ButtonReset, &QPushButton::clicked, this, &TSearchForm::ResetCriteria);

  ui->ListResults->setItemDelegate(new MatchDelegate(ui->ListResults));
  // A result heard with a patronymic wraps its detail to the list's width.
  ui->ListResults->setResizeMode(QListView::Adjust);
  ui->ListResults->installEventFilter(this);
  for (QListWidget* list : {static_cast<QListWidget*>(ui->ListOrigins), ui->ListResults}) {
    kit::SayCurrentItemOnFocus(list);
  }
  ui->EditMeaning->installEventFilter(this);
  connect(ui->ListResults, &QListWidget::itemDoubleClicked, this,
          [this] { ForCurrentResult(&TSearchForm::recordChosen); });
  connect(ui->ListResults, &QListWidget::currentRowChanged, this, &TSearchForm::UpdateButtons);
  connect(ui->ButtonOpen, &QPushButton::clicked, this,
          [this] { ForCurrentResult(&TSearchForm::recordChosen); });
  connect(ui->ButtonProfile, &QPushButton::clicked, this,
          [this] { ForCurrentResult(&TSearchForm::profileRequested); });
  connect(ui->ButtonClose, &QPushButton::clicked, this, &QDialog::close);
  kit::PressFocusedButtonOnEnter(this);

  Search();
}

// Defined here because the unique_ptr to the Ui class needs the complete type, which the header
// only declares.
TSearchForm::~TSearchForm() = default;

void TSearchForm::PlaceBeside(const QWidget* window) { kit::PlaceBeside(this, window, kGap); }

onomel::SearchQuery TSearchForm::Query(const onomel::PatronymicReading& patronymic) const {
  onomel::SearchQuery query;
  query.meaning = ToCp1251(ui->EditMeaning->text());
  for (int row = 0; row < ui->ListOrigins->count(); ++row) {
    const QListWidgetItem* item = ui->ListOrigins->item(row);
    if (item->checkState() == Qt::Checked) {
      query.origins.push_back(ToCp1251(item->data(kMarkRole).toString()));
    }
  }
  for (const auto& [scale, pole] : ScaleRows()) {
    if (scale->currentIndex() <= 0) continue;  // no scale chosen
    query.sounds.push_back({scale->currentIndex() - 1,
                            pole->currentIndex() == 1 ? onomel::Side::Right : onomel::Side::Left});
  }
  query.lists = ui->RadioFemale->isChecked() ? onomel::NameLists::Female
                : ui->RadioMale->isChecked() ? onomel::NameLists::Male
                                             : onomel::NameLists::Both;
  query.patronymic = HeardPatronymic(patronymic);
  query.clean_junctions = ui->CheckCleanJunctions->isChecked();
  query.order = ui->CheckWholeNameOrder->isChecked() ? onomel::SoundOrder::WholeName
                                                     : onomel::SoundOrder::Name;
  return query;
}

void TSearchForm::SearchNewText() {
  if (ui->EditMeaning->text() != searched_meaning_ ||
      ui->EditPatronymic->text() != searched_patronymic_) {
    Search();
  }
}

onomel::PatronymicReading TSearchForm::ReadPatronymic() const {
  const std::string typed = ToCp1251(ui->EditPatronymic->text());
  const onomel::PatronymicReading reading = patronymics_.Read(typed, 0);
  const auto taken = taken_patronymics_.find(reading.word);
  if (taken == taken_patronymics_.end() || taken->second == 0) return reading;
  return patronymics_.Read(typed, taken->second);
}

std::optional<onomel::PatronymicPair> TSearchForm::HeardPatronymic(
    const onomel::PatronymicReading& reading) const {
  using Source = onomel::PatronymicSource;
  if (reading.problem != onomel::PatronymicProblem::kNone) return std::nullopt;
  const bool known =
      reading.source == Source::DictionaryPatronymic || reading.source == Source::DictionaryName;
  if (!known && !taken_patronymics_.contains(reading.word)) return std::nullopt;
  return reading.pair;
}

QString TSearchForm::PatronymicStatus(const onomel::PatronymicReading& reading) const {
  if (reading.problem == onomel::PatronymicProblem::kEmpty) return QString();
  if (const std::optional<onomel::PatronymicPair> pair = HeardPatronymic(reading)) {
    return QStringLiteral("%1 (ж.), %2 (м.)")
        .arg(FromCp1251(pair->female.word), FromCp1251(pair->male.word));
  }
  if (reading.source != onomel::PatronymicSource::None) {
    return QStringLiteral("Нет в словаре: нажмите Enter, чтобы принять");
  }
  return FromCp1251(onomel::PatronymicProblemText(reading.problem));
}

void TSearchForm::TakePatronymic() {
  const onomel::PatronymicReading reading = ReadPatronymic();
  if (reading.source != onomel::PatronymicSource::None && !HeardPatronymic(reading)) {
    std::uint8_t stress = 0;
    if (reading.problem == onomel::PatronymicProblem::kStressNeeded) {
      stress = TAccentDlg::AskStress(desktop_, onomel::LowCaseRus(reading.word).view(), this);
      if (stress == 0) return;  // cancelled: the word waits
    } else if (reading.problem != onomel::PatronymicProblem::kNone) {
      return;
    }
    taken_patronymics_[reading.word] = stress;
    Search();
  }
  NewPatronymicStatus();
  AnnounceCount(Before(ui->LabelPatronymicForms->text()));
}

QString TSearchForm::NewPatronymicStatus() {
  const QString status = ui->LabelPatronymicForms->text();
  if (status == announced_status_) return QString();
  announced_status_ = status;
  return Before(status);
}

void TSearchForm::Search() {
  searched_meaning_ = ui->EditMeaning->text();
  searched_patronymic_ = ui->EditPatronymic->text();
  const onomel::PatronymicReading patronymic = ReadPatronymic();
  const onomel::SearchQuery query = Query(patronymic);
  const std::vector<onomel::SearchHit> hits = index_.Search(query);
  const bool both = query.lists == onomel::NameLists::Both;

  QListWidget* const results = ui->ListResults;
  results->setUpdatesEnabled(false);
  results->clear();
  // Every row is one line in one font, and the list measures one, not all 884 on each key; the
  // rows heard with a patronymic are as high as their detail.
  results->setUniformItemSizes(!query.patronymic);
  for (const onomel::SearchHit& hit : hits) {
    const ResultTexts& texts = (hit.female ? female_texts_ : male_texts_)[hit.record - 1];
    // Filled before it joins the list, so that the list hears of it once.
    QString text = both ? texts.marked_name : texts.name;
    QVariantList matches;
    if (hit.words.empty()) {
      text += texts.first_phrase;
    } else {
      // The phrases the typed words were found in, each once, in the order typed, and every word
      // that a typed word matches in them in bold.
      std::vector<int> phrases;
      for (const onomel::WordMatch& word : hit.words) {
        if (std::find(phrases.begin(), phrases.end(), word.phrase) == phrases.end()) {
          phrases.push_back(word.phrase);
        }
      }
      for (std::size_t i = 0; i < phrases.size(); ++i) {
        text += i == 0 ? QStringLiteral(" — ") : QStringLiteral(" … ");
        const auto start = static_cast<int>(text.size());
        for (const onomel::WordMatch& word : hit.found) {
          // A cp1251 byte is one character.
          if (word.phrase == phrases[i]) matches.append(QPoint(start + word.begin, word.length));
        }
        text += texts.phrases[static_cast<std::size_t>(phrases[i])];
      }
    }
    auto* item = new QListWidgetItem(text);
    item->setData(kFemaleRole, hit.female);
    item->setData(kRecordRole, hit.record);
    item->setData(MatchDelegate::kMatchesRole, matches);
    item->setData(Qt::AccessibleTextRole, texts.name);
    // In a search of both lists the list is heard too, as «(ж.)» is seen.
    item->setData(
        Qt::AccessibleDescriptionRole,
        both ? (hit.female ? QStringLiteral("женское имя: ") : QStringLiteral("мужское имя: ")) +
                   texts.meaning
             : texts.meaning);
    item->setToolTip(texts.meaning);
    if (hit.whole) {
      // The whole name under the name; a screen reader hears the result by the whole name, then
      // its sound and junction, then the list and the meaning.
      const onomel::WholeNameTexts whole =
          onomel::TextsOfWholeName(ToCp1251(texts.name), *hit.whole);
      const QString spoken = FromCp1251(whole.spoken);
      item->setData(MatchDelegate::kDetailRole, FromCp1251(whole.shown));
      item->setData(Qt::AccessibleTextRole, FromCp1251(whole.whole_name));
      item->setData(Qt::AccessibleDescriptionRole,
                    spoken + QStringLiteral(" ") +
                        (both ? (hit.female ? QStringLiteral("Женское имя: ")
                                            : QStringLiteral("Мужское имя: "))
                              : QStringLiteral("Значение: ")) +
                        texts.meaning);
      item->setToolTip(texts.meaning + QStringLiteral("\n") + spoken);
    }
    results->addItem(item);
  }
  if (results->count() > 0) {
    if (results->hasFocus()) {
      results->setCurrentRow(0);
    } else {
      // Selected, not made current: a list view tells screen readers that its current item has
      // the focus, and Orca would leave the control the user is in for it. The list makes its
      // first item current when it takes the focus.
      results->item(0)->setSelected(true);
    }
  }
  results->setUpdatesEnabled(true);

  const QString count = CountText(results->count());
  ui->LabelCount->setText(count);
  results->setAccessibleDescription(count);
  ui->EditMeaning->setAccessibleDescription(count);
  const QString status = PatronymicStatus(patronymic);
  ui->LabelPatronymicForms->setText(status);
  ui->EditPatronymic->setAccessibleDescription(
      status.isEmpty() ? QStringLiteral("отчество или имя отца") : status);
  ui->CheckCleanJunctions->setEnabled(query.patronymic.has_value());
  ui->CheckWholeNameOrder->setEnabled(query.patronymic && !query.sounds.empty());
  ShowTickedOrigins();
  UpdateButtons();
}

// Beside the count, the origins it is narrowed to, which the list may have scrolled out of sight:
// each named while two lines hold them, else how many.
void TSearchForm::ShowTickedOrigins() {
  QStringList ticked;
  for (int row = 0; row < ui->ListOrigins->count(); ++row) {
    const QListWidgetItem* item = ui->ListOrigins->item(row);
    if (item->checkState() == Qt::Checked) ticked << item->data(kOriginNameRole).toString();
  }
  QLabel* const label = ui->LabelOrigins;
  const QString prefix = QStringLiteral("Происхождение: ");
  QString text =
      prefix + (ticked.isEmpty() ? QStringLiteral("любое") : ticked.join(QStringLiteral(", ")));
  const QFontMetrics metrics(label->font());
  const int lines =
      metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text).height() /
      metrics.lineSpacing();
  if (lines > 2) text = prefix + OfTicked(static_cast<int>(ticked.size()));
  label->setText(text);
}

void TSearchForm::AnnounceCount(const QString& before) {
  kit::Announce(this, before + ui->LabelCount->text());
}

void TSearchForm::ResetCriteria() {
  {
    // One search for them all.
    const QSignalBlocker meaning(ui->EditMeaning);
    const QSignalBlocker origins(ui->ListOrigins);
    ui->EditMeaning->clear();
    for (int row = 0; row < ui->ListOrigins->count(); ++row) {
      ui->ListOrigins->item(row)->setCheckState(Qt::Unchecked);
    }
    for (const ScaleRow& row : ScaleRows()) {
      const QSignalBlocker scale(row.scale);
      row.scale->setCurrentIndex(0);
      ShowPoles(row);
    }
    const QSignalBlocker both(ui->RadioBoth);
    ui->RadioBoth->setChecked(true);
    // The patronymic stays: it is no condition, but what the names are heard with.
    for (QCheckBox* option : {ui->CheckCleanJunctions, ui->CheckWholeNameOrder}) {
      const QSignalBlocker quiet(option);
      option->setChecked(false);
    }
  }
  Search();
  AnnounceCount(QStringLiteral("Условия сброшены. "));
}

std::vector<TSearchForm::ResultTexts> TSearchForm::TextsOf(const onomel::NameTable& table,
                                                           bool female,
                                                           const std::vector<std::string>& names) {
  std::vector<ResultTexts> texts;
  texts.reserve(static_cast<std::size_t>(table.Size()));
  for (int number = 1; number <= table.Size(); ++number) {
    const onomel::NameRecord& record = *table.Record(number);
    ResultTexts text;
    text.name = FromCp1251(record.Name.view()).trimmed();
    text.marked_name = text.name + (female ? QStringLiteral(" (ж.)") : QStringLiteral(" (м.)"));
    for (const std::string& line : onomel::MeaningLines(record)) {
      text.meaning += (text.meaning.isEmpty() ? QString() : QStringLiteral(" ")) + FromCp1251(line);
    }
    for (const std::string& phrase : onomel::MeaningPhrases(record)) {
      text.phrases.push_back(FromCp1251(phrase));
    }
    const QString first = FromCp1251(onomel::FirstMeaningPhrase(record, names));
    text.first_phrase = first.isEmpty() ? QString() : QStringLiteral(" — ") + first;
    texts.push_back(std::move(text));
  }
  return texts;
}

// The three scale rows of the criteria, in their order on the form.
std::array<TSearchForm::ScaleRow, 3> TSearchForm::ScaleRows() const {
  return {{{ui->ComboScale1, ui->ComboPole1},
           {ui->ComboScale2, ui->ComboPole2},
           {ui->ComboScale3, ui->ComboPole3}}};
}

// The pole list of a scale row offers the two pole words of the chosen scale, the first one
// chosen; without a scale it is empty and cannot be used.
void TSearchForm::ShowPoles(const ScaleRow& row) {
  QComboBox* const scale = row.scale;
  QComboBox* const pole = row.pole;
  const QSignalBlocker quiet(pole);  // the scale's change searches once for both
  pole->clear();
  if (scale->currentIndex() > 0) {
    const onomel::PoleWords words = onomel::PoleWordsOfScale(scale->currentIndex() - 1);
    // Left before right: Query takes entry 1 as the right pole.
    pole->addItem(FromCp1251(words.left));
    pole->addItem(FromCp1251(words.right));
    pole->setCurrentIndex(0);
  }
  pole->setEnabled(scale->currentIndex() > 0);
}

// The result the buttons act on: the current one, or the selected first one before the list has
// had the focus.
const QListWidgetItem* TSearchForm::ChosenResult() const {
  if (const QListWidgetItem* current = ui->ListResults->currentItem()) return current;
  const QList<QListWidgetItem*> selected = ui->ListResults->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

void TSearchForm::UpdateButtons() {
  const bool has_result = ChosenResult() != nullptr;
  ui->ButtonOpen->setEnabled(has_result);
  ui->ButtonProfile->setEnabled(has_result);
}

void TSearchForm::ForCurrentResult(void (TSearchForm::*signal)(bool, int)) {
  const QListWidgetItem* item = ChosenResult();
  if (item == nullptr) return;
  (this->*signal)(item->data(kFemaleRole).toBool(), item->data(kRecordRole).toInt());
}

void TSearchForm::ShowForTyping() {
  show();
  raise();
  activateWindow();
  // The next word typed goes into the meaning, replacing the one there.
  ui->EditMeaning->setFocus(Qt::ActiveWindowFocusReason);
  ui->EditMeaning->selectAll();
}

bool TSearchForm::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the results or in the meaning edit opens the current result; in the patronymic
  // edit it takes the word typed.
  if (event->type() == QEvent::KeyPress && kit::IsEnter(static_cast<QKeyEvent*>(event)->key())) {
    if (watched == ui->ListResults || watched == ui->EditMeaning) {
      ForCurrentResult(&TSearchForm::recordChosen);
      return true;
    }
    if (watched == ui->EditPatronymic) {
      TakePatronymic();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
