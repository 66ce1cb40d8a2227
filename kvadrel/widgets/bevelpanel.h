// A panel in the classic look: a caption, an outer and an inner bevel, each raised, lowered or
// absent. It reports clicks (mouse, or Enter/Space when it has the focus). Screen readers hear a
// named panel as its name and caption ("Ячейка 1: 11"), or the caption's spoken form where one is
// given ("Ячейка 1: две единицы"), and its hint as its description.
#pragma once

#include "kit/linklabel.h"

class BevelPanel : public kit::LinkLabel {
  Q_OBJECT
  Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
  Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)

 public:
  enum Bevel { None, Raised, Lowered };  // as kit::Bevel, whose painting it uses
  Q_ENUM(Bevel)

  explicit BevelPanel(QWidget* parent = nullptr);

  Bevel bevelOuter() const { return outer_; }
  Bevel bevelInner() const { return inner_; }
  // Sets the caption, and the words a screen reader says for it (the caption itself when
  // `spoken` is empty), and tells screen readers that the name it is read by has changed. Hides
  // QLabel::setText, so call it through a BevelPanel.
  void setText(const QString& text, const QString& spoken = QString());
  // What a screen reader says for the caption: its spoken form, the caption, or "пусто".
  QString spokenText() const;
  void setBevelOuter(Bevel bevel);
  void setBevelInner(Bevel bevel);

  // Where the caption is drawn: inside the bevels, a pixel clear of them.
  QRect captionRect() const;
  // The font the caption is drawn in: the panel's own, or for a caption too wide for it the
  // same font at the largest pixel size that shows it whole on one line.
  QFont captionFont() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel outer_ = Raised;
  Bevel inner_ = None;
  QString spoken_;
};
