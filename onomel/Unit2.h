// TAboutBox, Onomel's about box: the product name, an icon and the author's credit line.
//
// Data flow: the program creates the box hidden at start-up and hands it to the main window,
// which shows it modally once, when it is closed, and frees it. A click on the icon or on the
// product name (or Enter or Space on them) asks the Desktop to open the home page and leaves the
// box open; OK, Enter, Escape and the close button close it. Each time the box becomes the
// active window FormActivate puts the credit line back. Its fonts and picture are set when it is
// first shown.
#pragma once

#include <QDialog>
#include <memory>

namespace kit {
class Desktop;
}  // namespace kit
namespace Ui {
class TAboutBox;
}

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(kit::Desktop& desktop, QWidget* parent = nullptr);
  ~TAboutBox() override;

  void FormActivate();
  void ProgramIconClick();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyLook();

  const std::unique_ptr<Ui::TAboutBox> ui;
  kit::Desktop& desktop_;
  bool dressed_ = false;  // the look and the picture, set on the first showing
};
