// What Onomel's windows ask of the desktop: the warning, error and confirmation boxes, opening an
// address, the clipboard, the file to save to and the random draw of the copy marking. The main
// window receives a Desktop in its constructor; the program passes SystemDesktop, tests a recording
// fake that answers as scripted, so that no test waits on a real box or depends on a real draw.
#pragma once

#include <QString>
#include <random>

class QWidget;

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Modal boxes centred on the screen. Warning: warning icon, caption "Warning", one OK.
  // Error: error icon, caption "Error", one OK. Confirmation: question icon, caption
  // "Confirm", Yes and No; true for Yes.
  virtual void showWarning(QWidget* owner, const QString& text) = 0;
  virtual void showError(QWidget* owner, const QString& text) = 0;
  virtual bool confirm(QWidget* owner, const QString& text) = 0;

  // Hands a web address to the desktop's default program without waiting; a failure is ignored.
  virtual void openAddress(QWidget* owner, const QString& address) = 0;

  // Replaces the clipboard's content with a plain text.
  virtual void setClipboardText(const QString& text) = 0;

  // Asks where to save a page, offering suggested_name in the user's documents and the kinds of
  // filters ("PDF (*.pdf);;PNG (*.png)"); the path chosen, with the kind chosen in
  // *chosen_filter, or an empty text when the user cancelled.
  virtual QString chooseSaveFile(QWidget* owner, const QString& suggested_name,
                                 const QString& filters, QString* chosen_filter) = 0;

  // Seeds the random generator from the clock (once, at start-up), and draws from it a whole
  // number from 0 to 3, each equally likely.
  virtual void seedRandomFromClock() = 0;
  virtual int drawFrom0To3() = 0;
};

class SystemDesktop final : public Desktop {
 public:
  void showWarning(QWidget* owner, const QString& text) override;
  void showError(QWidget* owner, const QString& text) override;
  bool confirm(QWidget* owner, const QString& text) override;
  void openAddress(QWidget* owner, const QString& address) override;
  void setClipboardText(const QString& text) override;
  QString chooseSaveFile(QWidget* owner, const QString& suggested_name, const QString& filters,
                         QString* chosen_filter) override;
  void seedRandomFromClock() override;
  int drawFrom0To3() override;

 private:
  std::minstd_rand random_;
};
