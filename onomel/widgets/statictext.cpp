#include "statictext.h"

StaticText::StaticText(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);
}

void StaticText::setCaption(const QString& caption) {
  if (text() == caption) return;
  setText(caption);
  resize(sizeHint().width(), height());  // as wide as its caption, as a classic auto-size text
  UpdateAccessibleName();
}

void StaticText::setAccessiblePrefix(const QString& prefix) {
  prefix_ = prefix;
  UpdateAccessibleName();
}

void StaticText::UpdateAccessibleName() {
  if (!prefix_.isEmpty()) setAccessibleName(prefix_ + text());
}
