// What the window asks of the desktop: message boxes, opening addresses, the clipboard, and where
// to print or save the square. The window receives a Desktop in its constructor; the program
// passes SystemDesktop, tests a recording fake.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

class Desktop {
 public:
  virtual ~Desktop() = default;

  // A modal box centred on the screen: the application's title as caption, the text without an
  // icon, one OK button.
  virtual void showMessage(QWidget* owner, const QString& text) = 0;

  // Hands a web or mail address to the desktop's default program without waiting for it.
  // A failure is ignored.
  virtual void openAddress(QWidget* owner, const QString& address) = 0;

  // Puts plain text on the clipboard.
  virtual void copyText(const QString& text) = 0;

  // Asks where to save a page, offering `suggested` and the kinds of `filters` ("PDF (*.pdf)",
  // ...). Answers the chosen path and sets `chosen_filter` to the kind picked; an empty path when
  // the user cancels.
  virtual QString chooseSaveFile(QWidget* owner, const QString& suggested, const QString& filters,
                                 QString* chosen_filter) = 0;

  // Lets the user pick and set up a printer for `printer`; false when the user cancels.
  virtual bool choosePrinter(QWidget* owner, QPrinter& printer) = 0;
};

class SystemDesktop final : public Desktop {
 public:
  void showMessage(QWidget* owner, const QString& text) override;
  void openAddress(QWidget* owner, const QString& address) override;
  void copyText(const QString& text) override;
  QString chooseSaveFile(QWidget* owner, const QString& suggested, const QString& filters,
                         QString* chosen_filter) override;
  bool choosePrinter(QWidget* owner, QPrinter& printer) override;
};
