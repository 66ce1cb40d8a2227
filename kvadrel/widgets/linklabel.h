// A label that reports clicks, by mouse or, when it has the keyboard focus, by Enter or Space.
// It shows the focus as a dotted frame.
#pragma once

#include <QLabel>

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent = nullptr);

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
