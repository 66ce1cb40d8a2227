// What each program sets up before it makes its first window.
#pragma once

#include <QString>

class QStyle;

namespace kit {

struct ProgramNames {
  QString name;          // the application's name
  QString display_name;  // what the task bar shows; the name when empty
  QString desktop_file;  // the desktop entry the windows belong to (their menu entry and icon)
};

// Names the application, installs `style` (the application owns it), maps the classic fonts onto
// their stand-ins and puts Qt's own texts into Russian. Each program's start (StartKvadrel,
// StartOnomel) begins with this.
void SetUpApplication(const ProgramNames& names, QStyle* style);

}  // namespace kit
