/*
 * Gives the application its names and style, then calls the kit's font and translation set-up.
 */
#include "application.h"

#include <QApplication>

#include "fonts.h"
#include "translation.h"

namespace kit {

void SetUpApplication(const ProgramNames& names, QStyle* style) {
  QApplication::setApplicationName(names.name);
  // Skipped when empty, so that Qt goes on using the application name for display.
  if (!names.display_name.isEmpty()) QApplication::setApplicationDisplayName(names.display_name);
  QGuiApplication::setDesktopFileName(names.desktop_file);
  QApplication::setStyle(style);
  RegisterFontSubstitutes();
  InstallQtRussianWhenFirstNeeded();  // Qt's own dialogs and menus in Russian
}

}  // namespace kit
