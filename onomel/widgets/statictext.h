// A static text in the classic look: a one-line caption in a sunken border on the button face,
// shown as plain text ("&" stays "&"); a new caption sets its width. A screen reader hears the
// caption, after an optional prefix that says what it is ("Число имени: 5").
#pragma once

#include <QLabel>

class StaticText : public QLabel {
  Q_OBJECT

 public:
  explicit StaticText(QWidget* parent = nullptr);

  // Rewrites the caption only when it differs.
  void setCaption(const QString& caption);
  void setAccessiblePrefix(const QString& prefix);
  // Widens the text where its font draws the caption beyond its width, so that every letter
  // shows whole; never narrows it.
  void widenToShowCaption();

 private:
  void UpdateAccessibleName();

  QString prefix_;
};
