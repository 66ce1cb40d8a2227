#include "SearchForm.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "core/perception/soundtables.h"
#include "kit/classicpalette.h"
#include "kit/enterpress.h"
#include "kit/fonts.h"
#include "kit/keys.h"
#include "kit/windowplacement.h"
#include "ui_SearchForm.h"
#include "widgets/cp1251text.h"

namespace {

constexpr int kFemaleRole = Qt::UserRole;
constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kMarkRole = Qt::UserRole;

// The room left between the main window and this one when they stand side by side.
constexpr int kGap = 8;

QString CountText(int count) { return QStringLiteral("Найдено: %1").arg(count); }

}  // namespace

TSearchForm::TSearchForm(const onomel::NameTables& tables, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TSearchForm>()),
      index_(tables),
      female_texts_(TextsOf(tables.FemaleNames, true)),
      male_texts_(TextsOf(tables.MaleNames, false)) {
  // The main window's font and colours, set before the controls are made so that they take them.
  setFont(kit::PixelFont("MS Sans Serif", 13));
  kit::SetClassicPalette(this);
  ui->setupUi(this);
  // A window beside the main one, which stays usable while it is open.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());

  for (const onomel::OriginCount& origin : index_.Origins()) {
    const QString mark = FromCp1251(origin.mark);
    auto* item =
        new QListWidgetItem(QStringLiteral("%1 — %2").arg(mark).arg(origin.names), ui->ListOrigins);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(kMarkRole, mark);
    item->setData(Qt::AccessibleTextRole,
                  QStringLiteral("%1, имён: %2").arg(mark).arg(origin.names));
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
  }

  connect(ui->EditMeaning, &QLineEdit::textChanged, this, &TSearchForm::Search);
  connect(ui->ListOrigins, &QListWidget::itemChanged, this, &TSearchForm::Search);
  for (QRadioButton* list : {ui->RadioFemale, ui->RadioMale, ui->RadioBoth}) {
    connect(list, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) Search();
    });
  }

  // Every result is one line of one font: the list need not measure each of up to 884 items.
  ui->ListResults->setUniformItemSizes(true);
  ui->ListResults->installEventFilter(this);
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

TSearchForm::~TSearchForm() = default;

void TSearchForm::PlaceBeside(const QWidget* window) { kit::PlaceBeside(this, window, kGap); }

onomel::SearchQuery TSearchForm::Query() const {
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
  return query;
}

void TSearchForm::Search() {
  const onomel::SearchQuery query = Query();
  const std::vector<onomel::SearchHit> hits = index_.Search(query);
  const bool both = query.lists == onomel::NameLists::Both;

  QListWidget* const results = ui->ListResults;
  results->setUpdatesEnabled(false);
  results->clear();
  for (const onomel::SearchHit& hit : hits) {
    const ResultTexts& texts = (hit.female ? female_texts_ : male_texts_)[hit.record - 1];
    // Filled before it joins the list, so that the list hears of it once.
    auto* item = new QListWidgetItem(both ? texts.marked_line : texts.line);
    item->setData(kFemaleRole, hit.female);
    item->setData(kRecordRole, hit.record);
    item->setData(Qt::AccessibleTextRole, texts.name);
    item->setData(Qt::AccessibleDescriptionRole, texts.meaning);
    item->setToolTip(texts.meaning);
    results->addItem(item);
  }
  if (results->count() > 0) results->setCurrentRow(0);
  results->setUpdatesEnabled(true);

  const QString count = CountText(results->count());
  ui->LabelCount->setText(count);
  results->setAccessibleDescription(count);
  // A screen reader speaks a description change of the control being typed in: the count is
  // heard as the user types a meaning.
  ui->EditMeaning->setAccessibleDescription(count);
  UpdateButtons();
}

std::vector<TSearchForm::ResultTexts> TSearchForm::TextsOf(const onomel::NameTable& table,
                                                           bool female) {
  std::vector<ResultTexts> texts;
  texts.reserve(static_cast<std::size_t>(table.Size()));
  for (int number = 1; number <= table.Size(); ++number) {
    const onomel::NameRecord& record = *table.Record(number);
    ResultTexts text;
    text.name = FromCp1251(record.Name.view()).trimmed();
    for (const std::string& line : onomel::MeaningLines(record)) {
      text.meaning += (text.meaning.isEmpty() ? QString() : QStringLiteral(" ")) + FromCp1251(line);
    }
    const QString first_line = FromCp1251(onomel::FirstMeaningLine(record));
    const QString after_name =
        first_line.isEmpty() ? QString() : QStringLiteral(" — ") + first_line;
    text.line = text.name + after_name;
    text.marked_line =
        text.name + (female ? QStringLiteral(" (ж.)") : QStringLiteral(" (м.)")) + after_name;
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
    pole->addItem(FromCp1251(words.left));
    pole->addItem(FromCp1251(words.right));
    pole->setCurrentIndex(0);
  }
  pole->setEnabled(scale->currentIndex() > 0);
}

void TSearchForm::UpdateButtons() {
  const bool has_result = ui->ListResults->currentItem() != nullptr;
  ui->ButtonOpen->setEnabled(has_result);
  ui->ButtonProfile->setEnabled(has_result);
}

void TSearchForm::ForCurrentResult(void (TSearchForm::*signal)(bool, int)) {
  const QListWidgetItem* item = ui->ListResults->currentItem();
  if (item == nullptr) return;
  (this->*signal)(item->data(kFemaleRole).toBool(), item->data(kRecordRole).toInt());
}

bool TSearchForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->ListResults && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (kit::IsEnter(key)) {
      ForCurrentResult(&TSearchForm::recordChosen);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
