// What the programs' windows ask of the desktop: message boxes, opening an address, the
// clipboard, and where to save or print a page. A window receives a Desktop in its constructor;
// a program passes SystemDesktop, tests the recording fake of kit/testing/fakedesktop.h, so that
// no test waits on a real box or dialog.
#pragma once

#include <QString>

#include "page.h"

class QWidget;

namespace kit {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Modal boxes centred on the screen. A message: the application's title as caption, the text
  // without an icon, one OK. A warning: warning icon, caption "Warning", one OK. An error: error
  // icon, caption "Error", one OK. A confirmation: question icon, caption "Confirm", Yes and No;
  // true for Yes.
  virtual void showMessage(QWidget* owner, const QString& text) = 0;
  virtual void showWarning(QWidget* owner, const QString& text) = 0;
  virtual void showError(QWidget* owner, const QString& text) = 0;
  virtual bool confirm(QWidget* owner, const QString& text) = 0;

  // Hands a web or mail address, or a page installed with the program (named without a scheme,
  // "kvadrel.html"), to the desktop's default program without waiting for it. An address that
  // cannot be opened is said in a box, where it can be selected and copied (kit/openaddress.h).
  virtual void openAddress(QWidget* owner, const QString& address) = 0;

  // Replaces the clipboard's content with a plain text.
  virtual void setClipboardText(const QString& text) = 0;

  // Asks where to save a page, offering suggested_name and the kinds of filters
  // ("PDF (*.pdf);;PNG (*.png)"); the path chosen, with the kind chosen in *chosen_filter, or an
  // empty text when the user cancelled.
  virtual QString chooseSaveFile(QWidget* owner, const QString& suggested_name,
                                 const QString& filters, QString* chosen_filter) = 0;

  // Asks which file to open, offering the kinds of `filters` ("CSV (*.csv)"); the path chosen, or
  // an empty text when the user cancelled.
  virtual QString chooseOpenFile(QWidget* owner, const QString& filters) = 0;

  // How a page's printing ended.
  enum class Printed { Yes, Cancelled, Failed };
  // Shows the page, A4, in a print preview, from which the user prints it on the printer chosen
  // in the printer dialog, under document_name (the printer's job, or the file printed to).
  virtual Printed printPage(QWidget* owner, const QString& document_name,
                            const PagePainter& paint) = 0;
};

// The desktop itself. (A virtual base, so that a program's desktop with more questions of its own
// can be this one and its own interface at once.)
class SystemDesktop : public virtual Desktop {
 public:
  // The print preview and printer dialog (kit/printdialog.h), given by the program: only a
  // program that prints links Qt's printing support.
  using PagePrinter = Printed (*)(QWidget* owner, const QString& document_name,
                                  const PagePainter& paint);

  explicit SystemDesktop(PagePrinter print_page = nullptr);

  void showMessage(QWidget* owner, const QString& text) override;
  void showWarning(QWidget* owner, const QString& text) override;
  void showError(QWidget* owner, const QString& text) override;
  bool confirm(QWidget* owner, const QString& text) override;
  void openAddress(QWidget* owner, const QString& address) override;
  void setClipboardText(const QString& text) override;
  // The question starts in the folder the user last saved in, in this run; the first time in the
  // user's documents when that folder exists, else in the home folder. A suggested full path
  // stays as it is.
  QString chooseSaveFile(QWidget* owner, const QString& suggested_name, const QString& filters,
                         QString* chosen_filter) override;
  // Starts where the last file was saved or opened, as chooseSaveFile does.
  QString chooseOpenFile(QWidget* owner, const QString& filters) override;
  // Without a print preview: cancelled.
  Printed printPage(QWidget* owner, const QString& document_name,
                    const PagePainter& paint) override;

 private:
  PagePrinter print_page_;
  QString last_save_folder_;
};

}  // namespace kit
