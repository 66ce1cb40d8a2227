// A panel in the classic look: a caption, an outer and an inner bevel, each raised, lowered or
// absent. It reports clicks (mouse, or Enter/Space when it has the focus) and, being a label,
// exposes its caption to screen readers.
#pragma once

#include "linklabel.h"

class BevelPanel : public LinkLabel {
  Q_OBJECT
  Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
  Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)

 public:
  enum Bevel { None, Raised, Lowered };
  Q_ENUM(Bevel)

  explicit BevelPanel(QWidget* parent = nullptr);

  Bevel bevelOuter() const { return outer_; }
  Bevel bevelInner() const { return inner_; }
  void setBevelOuter(Bevel bevel);
  void setBevelInner(Bevel bevel);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel outer_ = Raised;
  Bevel inner_ = None;
};
