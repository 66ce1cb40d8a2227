#include "NamePage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "core/dictionary/lookup.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/fonts.h"
#include "kit/keys.h"
#include "widgets/cp1251text.h"
#include "widgets/memo.h"
#include "widgets/nameedit.h"
#include "widgets/simplecombobox.h"
#include "widgets/statictext.h"

bool NamePage::KeepsText(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

NamePage::NamePage(SimpleComboBox* list, StaticText* caption, Memo* pane,
                   QPushButton* profile_button, onomel::OnomelState& state)
    : list_(list), caption_(caption), pane_(pane), profile_button_(profile_button), state_(state) {}

void NamePage::ApplyLook() {
  list_->setFont(kit::PixelFont("Arial", 18, false, true));
  list_->setItemHeight(22);
  // The caption and the pane show the program's own texts only.
  kit::SetLook(caption_, kit::OwnTextFont(kit::PixelFont("Times New Roman", 27, false, true)),
               Qt::blue);
  // The designed width just holds the program's name; a font that draws it wider (a stand-in
  // for Times New Roman drawn by another engine) widens the caption rather than cutting it.
  caption_->widenToShowCaption();
  kit::SetColour(pane_, QPalette::Base, kit::kFace);
  kit::SetColour(pane_, QPalette::Text, kit::kNavy);
  // Some records have lines longer than the pane is wide: those are condensed to fit.
  pane_->setFont(kit::OwnTextFont(kit::PixelFont("Arial Cyr", 20)));
  pane_->setCondensesLongLines(true);
}

void NamePage::Fill(const onomel::NameTable& table) {
  table_ = &table;
  items_.clear();
  QStringList items;
  items.reserve(table.Size());
  for (int number = 1; number <= table.Size(); ++number) {
    items.append(FromCp1251(table.Record(number)->Name.view()));
  }
  list_->addItems(items);
  pane_->setLines({QStringLiteral("СПРАВОЧНИК."), QStringLiteral("Имена: Происхождение,"),
                   QStringLiteral("значение. Число имени."), QStringLiteral("Психоэмоциональное"),
                   QStringLiteral("восприятие имени.")});
}

void NamePage::Click() {
  state_.CurrentRecordIndex = list_->itemIndex();
  state_.CurrentName = ToCp1251(list_->text());
  DisplayMeaning();
}

void NamePage::KeyDown(int key) {
  if (kit::IsEnter(key)) EnterPressed();
}

void NamePage::EnterPressed() {
  if (items_.empty()) items_ = table_->ItemNames();  // not at start: a user may never press Enter
  const int chosen = onomel::EnterWalkIndex(items_, ToCp1251(list_->text()));
  list_->setItemIndex(chosen);
  state_.CurrentName = ToCp1251(list_->text());
  state_.CurrentRecordIndex = chosen;
  DisplayMeaning();
  list_->lineEdit()->selectAll();
}

void NamePage::KeyUp(int key) {
  if (!KeepsText(key)) CapitalizeEdit(list_->lineEdit());
}

bool NamePage::HasUnenteredText() const {
  return !list_->text().trimmed().isEmpty() && list_->text() != shown_text_;
}

void NamePage::DisplayMeaning() {
  shown_record_ =
      onomel::FindRecordNumber(*table_, state_.CurrentName.view(), state_.CurrentRecordIndex);
  profile_button_->setEnabled(true);
  shown_text_ = list_->text();
  const onomel::NameRecord& record = *table_->Record(shown_record_);
  caption_->setCaption(FromCp1251(record.Name.view()));
  pane_->setAccessibleName(QStringLiteral("Значение имени: ") + caption_->text());
  for (int line = 1; line <= 5; ++line) {
    pane_->setLine(line, FromCp1251(record.Lines[line - 1].view()));
  }
  kit::Announce(pane_, pane_->accessibleName() + QStringLiteral(". ") + pane_->toPlainText());
}
