#include "classicpalette.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "accessibility.h"

namespace kit {

namespace {

QPalette MakeClassicPalette() {
  const QColor black(0x00, 0x00, 0x00);
  const QColor white(0xff, 0xff, 0xff);
  const QColor grey(0x80, 0x80, 0x80);
  QPalette palette;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const QColor text = disabled ? grey : black;
    palette.setColor(group, QPalette::Window, kFace);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Base, disabled ? kFace : white);
    palette.setColor(group, QPalette::AlternateBase, kFace);
    palette.setColor(group, QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    palette.setColor(group, QPalette::ToolTipText, black);
    palette.setColor(group, QPalette::PlaceholderText, grey);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::Button, kFace);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::BrightText, white);
    palette.setColor(group, QPalette::Light, white);
    palette.setColor(group, QPalette::Midlight, kFace);
    palette.setColor(group, QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
    palette.setColor(group, QPalette::Dark, grey);
    palette.setColor(group, QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    palette.setColor(group, QPalette::Highlight, disabled ? grey : QColor(0x0a, 0x24, 0x6a));
    palette.setColor(group, QPalette::HighlightedText, white);
    palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xff));
    palette.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
  }
  return palette;
}

}  // namespace

QPalette ClassicPalette() {
  static const QPalette palette = MakeClassicPalette();
  return palette;
}

QStyle* ClassicStyle() { return QStyleFactory::create(QStringLiteral("Fusion")); }

void SetClassicPalette(QWidget* window) { window->setPalette(ClassicPalette()); }

void SetUpClassicWindow(QWidget* window, const QFont& font) {
  ExposeAsFrame(window);
  window->setFont(font);
  SetClassicPalette(window);
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, role, colour);
  }
  // Disabled text stays grey, as the classic look shows it.
  const bool text_role =
      role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
  if (!text_role) palette.setColor(QPalette::Disabled, role, colour);
  widget->setPalette(palette);
}

void SetLook(QWidget* widget, const QFont& font, const QColor& colour) {
  widget->setFont(font);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    SetColour(widget, role, colour);
  }
}

}  // namespace kit
