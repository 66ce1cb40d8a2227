#include "NumberPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "NamePage.h"
#include "core/namenumber/namenumber.h"
#include "kit/accessibility.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/fonts.h"
#include "kit/keys.h"
#include "widgets/cp1251text.h"
#include "widgets/memo.h"
#include "widgets/nameedit.h"
#include "widgets/statictext.h"

namespace {

using kit::PixelFont;
using kit::SetLook;

// The height in pixels of the reading pane's letters while it shows the reading of number: the
// readings of 5 and 7 are set a pixel smaller than the others.
int ReadingFontHeight(int number) { return number == 5 || number == 7 ? 13 : 14; }

// The keys whose release leaves the name-number display as it is, besides Enter: Shift, Ctrl,
// Alt, Caps Lock and the keys that keep a name list's text; and Tab, whose release reaches the
// edit when Tab or Shift+Tab has just moved the focus into it, which is no typing.
bool KeepsNameNumber(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
      return true;
    default:
      return !kit::IsEnter(key) && NamePage::KeepsText(key);
  }
}

}  // namespace

NumberPage::NumberPage(const Controls& controls, kit::Desktop& desktop, onomel::OnomelState& state,
                       QWidget* window)
    : ui_(controls), desktop_(desktop), state_(state), window_(window) {}

void NumberPage::Setup() {
  ui_.EditName1->setValidator(new Cp1251Validator(kNameLength, ui_.EditName1));
  ui_.StaticText3->setAccessiblePrefix(QStringLiteral("Число имени: "));
  // A long reading scrolls instead of being cut off at the bottom.
  ui_.MemoN->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  kit::SetColour(ui_.MemoN, QPalette::Base, kit::kFace);
  kit::SetColour(ui_.MemoN, QPalette::Text, kit::kNavy);
}

void NumberPage::ApplyLook() {
  ui_.MemoN->setFont(PixelFont("Arial Cyr", 14));
  SetLook(ui_.NameNumLabel, PixelFont("Times New Roman Cyr", 27, true, true), Qt::blue);
  SetLook(ui_.EditName1, PixelFont("Times New Roman Cyr", 27, true, true), kit::kNavy);
  SetLook(ui_.Button1, PixelFont("Times New Roman Cyr", 27, true), Qt::blue);
  SetLook(ui_.StaticText3, PixelFont("Times New Roman", 27, true, true), Qt::blue);
  // The title is as wide as its text, which the italic overhang makes a little wider here.
  ui_.NameNumLabel->adjustSize();
}

void NumberPage::KeyUp(int key) {
  if (kit::IsEnter(key)) {
    Display();
  } else if (!KeepsNameNumber(key)) {
    Reset();
    CapitalizeEdit(ui_.EditName1);
  }
}

void NumberPage::Display() {
  const std::string typed = ToCp1251(ui_.EditName1->text());
  state_.CurrentName = typed;
  const onomel::NameNumberDisplay display = onomel::ComputeNameNumber(typed);
  Memo* const pane = ui_.MemoN;
  pane->setLines({QStringLiteral(" "), QStringLiteral(" ")});
  for (const std::string& warning : display.warnings) {
    desktop_.showWarning(window_, FromCp1251(warning));
  }
  pane->setFont(PixelFont("Arial Cyr", ReadingFontHeight(display.number)));
  if (display.caption) ui_.StaticText3->setCaption(QString::fromStdString(*display.caption));
  pane->setLines({FromCp1251(display.pane_lines[0]), FromCp1251(display.pane_lines[1])});
  kit::Announce(
      window_,
      QStringLiteral("Число имени: %1. %2").arg(ui_.StaticText3->text(), pane->toPlainText()));
}

void NumberPage::Reset() {
  ui_.MemoN->setLines({QStringLiteral(" ")});
  ui_.StaticText3->setCaption(QStringLiteral("?"));
}
