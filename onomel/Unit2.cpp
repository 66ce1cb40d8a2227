#include "Unit2.h"

#include <algorithm>

#include "core/settings.h"
#include "kit/classicpalette.h"
#include "kit/desktop.h"
#include "kit/fonts.h"
#include "kit/linklabel.h"
#include "kit/pictures.h"
#include "kit/windowplacement.h"
#include "ui_Unit2.h"
#include "widgets/windowsetup.h"

namespace {

using kit::FixAndCentre;
using kit::kNavy;
using kit::LoadBmpPicture;
using kit::PixelFont;
using kit::SetLook;

}  // namespace

TAboutBox::TAboutBox(kit::Desktop& desktop, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>()), desktop_(desktop) {
  LoadProgramResources();
  kit::SetClassicPalette(this);
  ui->setupUi(this);
  ui->ProductName->setText(QStringLiteral(ONOMEL_PRODUCT));
  // A fixed dialog border with a close button only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  FixAndCentre(this);
  connect(ui->ProgramIcon, &kit::LinkLabel::clicked, this, &TAboutBox::ProgramIconClick);
  connect(ui->ProductName, &kit::LinkLabel::clicked, this, &TAboutBox::ProgramIconClick);
  connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormActivate() {
  ui->LabelCopir->setText(QString::fromUtf8(kCreditLine));
  // As a classic label, it grows with its text, which is a setting.
  ui->LabelCopir->resize(std::max(ui->LabelCopir->width(), ui->LabelCopir->sizeHint().width()),
                         ui->LabelCopir->height());
}

void TAboutBox::ProgramIconClick() {
  desktop_.openAddress(this, QString::fromUtf8(HomePageAddress));
}

bool TAboutBox::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

// OK is no tab stop, but it holds the focus when the box opens, so that Enter closes the box.
void TAboutBox::showEvent(QShowEvent* event) {
  // The box is made at start-up but mostly never shown before the program ends: its fonts and
  // picture are loaded when it is first shown, not while the main window opens.
  if (!dressed_) {
    dressed_ = true;
    ApplyLook();
    FormActivate();
    // Set here and not in the form, which would probe every image plugin.
    ui->ProgramIcon->setPixmap(LoadBmpPicture(QStringLiteral(":/onomel/about.bmp")));
  }
  ui->OKButton->setFocus();
  QDialog::showEvent(event);
}

// The box's fonts and colours; the form cannot give font heights in pixels.
void TAboutBox::ApplyLook() {
  setFont(PixelFont("MS Sans Serif", 11));
  SetLook(ui->ProductName, PixelFont("Times New Roman", 27, false, true), kNavy);
  SetLook(ui->LabelCopir, PixelFont("Arial Cyr", 13), Qt::black);
}
