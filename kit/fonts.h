// The fonts of both programs' window designs.
#pragma once

class QFont;

namespace kit {

// Maps the font families of the window designs onto the metric twins Debian ships
// (fonts-liberation), so that text keeps its designed width: Arial and Arial Cyr to Liberation
// Sans, Times New Roman and Times New Roman Cyr to Liberation Serif, MS Sans Serif to Liberation
// Sans. Called once at start-up, before any window is made.
void RegisterFontSubstitutes();

// A font of the designs: a family, a height in pixels, bold and italic.
QFont PixelFont(const char* family, int pixels, bool bold = false, bool italic = false);

}  // namespace kit
