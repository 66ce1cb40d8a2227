// Maps the font families the window design names onto the metric twins Debian ships
// (fonts-liberation), so that text keeps its designed width.
#pragma once

void RegisterFontSubstitutes();
