// A page control with its tabs along the bottom edge, every tab of one fixed size, that tells
// which page is being left before the new page is shown. The tab captions, the program's own
// texts, are drawn in kit::OwnTextFont of the tab bar's font.
#pragma once

#include <QTabWidget>

class PageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit PageControl(QWidget* parent = nullptr);

  void setTabSize(QSize size);

 Q_SIGNALS:
  // The user moves to another page; leaving is the index of the page still shown.
  void changing(int leaving);

 private:
  int shown_ = -1;
};
