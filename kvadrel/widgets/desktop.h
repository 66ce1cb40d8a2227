// What the window asks of the desktop: message boxes and opening addresses. The window receives
// a Desktop in its constructor; the program passes SystemDesktop, tests a recording fake.
#pragma once

#include <QString>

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
};

class SystemDesktop final : public Desktop {
 public:
  void showMessage(QWidget* owner, const QString& text) override;
  void openAddress(QWidget* owner, const QString& address) override;
};
