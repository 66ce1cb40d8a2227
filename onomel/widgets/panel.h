// A panel in the classic look: an optional one-pixel single border, an outer bevel, a gap of
// borderWidth in the panel's colour and an inner bevel, each bevel raised, lowered or absent and
// bevelWidth pixels wide, with its caption centred inside.
#pragma once

#include <QWidget>

class Panel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
  Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)
  Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)
  Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
  Q_PROPERTY(bool singleBorder READ singleBorder WRITE setSingleBorder)
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  enum Bevel { None, Raised, Lowered };  // as kit::Bevel, whose painting it uses
  Q_ENUM(Bevel)

  explicit Panel(QWidget* parent = nullptr);

  Bevel bevelOuter() const { return outer_; }
  Bevel bevelInner() const { return inner_; }
  int bevelWidth() const { return bevel_width_; }
  int borderWidth() const { return border_width_; }
  bool singleBorder() const { return single_border_; }
  QString caption() const { return caption_; }
  void setBevelOuter(Bevel bevel);
  void setBevelInner(Bevel bevel);
  void setBevelWidth(int width);
  void setBorderWidth(int width);
  void setSingleBorder(bool on);
  void setCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel outer_ = Raised;
  Bevel inner_ = None;
  int bevel_width_ = 1;
  int border_width_ = 0;
  bool single_border_ = false;
  QString caption_;
};
