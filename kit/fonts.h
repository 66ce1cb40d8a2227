// The classic Windows fonts both programs' windows name, and how they are drawn here.
#pragma once

class QFont;

namespace kit {

// Maps the Windows font families the windows name onto the metric twins Debian ships
// (fonts-liberation), so that text keeps the width it has on Windows: Arial and Arial Cyr to
// Liberation Sans, Times New Roman and Times New Roman Cyr to Liberation Serif, MS Sans Serif to
// Liberation Sans. On Windows the real fonts come first (Arial Cyr is Arial there, and so on);
// the twins only stand in for a missing one. Called once at start-up, before any window is made.
void RegisterFontSubstitutes();

// A window's font: a family, a height in pixels (not points), bold and italic.
QFont PixelFont(const char* family, int pixels, bool bold = false, bool italic = false);

// The same font for a control that shows only the program's own texts, never the user's: every
// letter of those is in the font, so Qt need not look up fallback fonts for letters it lacks. The
// look-up asks fontconfig to sort every installed font for each family, style and script, which
// costs a window's start-up more than drawing its text.
QFont OwnTextFont(QFont font);

}  // namespace kit
