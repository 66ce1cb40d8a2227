// What every window of Onomel does once when it is made.
#pragma once

class QPixmap;
class QString;
class QWidget;

// Registers the program's pictures (they live in the static GUI library, whose resources are
// registered by hand); safe to call again.
void LoadProgramResources();

// Fixes a window at its designed size and centres it on its screen.
void FixAndCentre(QWidget* window);

// A PNG picture of the program's resources. Named as PNG, so that Qt does not load every image
// plugin it has to find out what the picture is.
QPixmap LoadPngPicture(const QString& path);
