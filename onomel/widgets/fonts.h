// Maps the font families of the window design onto the metric twins Debian ships
// (fonts-liberation), so that text keeps its designed width: Arial and Arial Cyr to Liberation
// Sans, Times New Roman and Times New Roman Cyr to Liberation Serif, MS Sans Serif to Liberation
// Sans.
#pragma once

class QFont;

void RegisterFontSubstitutes();

// A font of the design: a family, a height in pixels, bold and italic.
QFont PixelFont(const char* family, int pixels, bool bold = false, bool italic = false);
