// A hook on the events of one widget, taken before the widget handles them, as a hook on a
// window's messages takes them: beforeMessage runs for every event that reaches the hooked
// widget, and a handler that sets handled keeps the widget from processing that event.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class WindowHook : public QObject {
  Q_OBJECT

 public:
  explicit WindowHook(QObject* parent = nullptr) : QObject(parent) {}

  QWidget* winControl() const { return control_; }
  // Hooks control and releases the widget hooked so far; nullptr hooks nothing.
  void setWinControl(QWidget* control);

 Q_SIGNALS:
  void beforeMessage(QEvent* message, bool& handled);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> control_;
};
