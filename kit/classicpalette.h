// The classic desktop colours of both programs' windows. A window that sets this palette before
// its controls are made carries every colour role in the active, inactive and disabled groups,
// so its children inherit all of them and a desktop theme (a dark GTK or KDE theme included)
// changes nothing in it.
#pragma once

#include <QColor>
#include <QPalette>

class QFont;
class QStyle;
class QWidget;

namespace kit {

inline constexpr QColor kFace(0xd4, 0xd0, 0xc8);  // the classic 3D face colour
inline constexpr QColor kNavy(0x00, 0x00, 0x80);
inline constexpr QColor kSilver(0xc0, 0xc0, 0xc0);
inline constexpr QColor kTeal(0x00, 0x80, 0x80);

// Every role of every colour group set: black text on the face colour, white fields, the
// classic bevel greys, a navy selection, pale yellow tool tips, grey disabled text. Always copies
// of one palette, with one cache key: what the style caches for a palette (button pictures) is
// made once for all of them.
QPalette ClassicPalette();

// The style both programs' windows are drawn in on every platform: Fusion, which paints with the
// window's palette (the native Windows styles draw pages and buttons in colours of their own).
QStyle* ClassicStyle();

// Gives a window (or dialog) the classic palette; call before its controls are made.
void SetClassicPalette(QWidget* window);

// Readies a window for its controls: exposed to screen readers as a frame, and its font and the
// classic palette set, so that the controls are born with them instead of being told of a change
// one by one afterwards. Call before the controls are made.
void SetUpClassicWindow(QWidget* window, const QFont& font);

// Sets one role of a widget's palette in every colour group, keeping the rest.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Gives a control its font and its text colour, whichever kind of text it shows (a label's,
// an edit line's, a button's).
void SetLook(QWidget* widget, const QFont& font, const QColor& colour);

}  // namespace kit
