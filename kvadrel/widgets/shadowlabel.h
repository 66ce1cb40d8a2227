// A clickable label that draws its caption over a soft grey drop shadow.
#pragma once

#include "kit/linklabel.h"

class ShadowLabel : public kit::LinkLabel {
  Q_OBJECT

 public:
  explicit ShadowLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
