// A label that works as a link: it reports clicks, by mouse or, when it has the keyboard focus,
// by Enter or Space, shows a dotted frame in its text colour while it has the focus, and tells
// screen readers that it is a link they can press. Its accessible name is its text unless one is
// set.
#pragma once

#include <QLabel>

namespace kit {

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

  // The dotted frame of the classic look, drawn whatever the style and however the focus came;
  // for labels that paint themselves.
  void drawFocusFrame(QPainter& painter) const;
};

}  // namespace kit
