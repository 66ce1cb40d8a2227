// Qt's own texts in Russian: the file and printer dialogs, a line edit's context menu, the
// standard buttons' defaults.
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace kit {

// Where a program looks for Qt's translation, in this order: a folder compiled into the program
// as resources (":/qt-translations", for a build that carries the file inside, as on Windows),
// then the folder of the Qt the program runs on (Debian: /usr/share/qt6/translations, from
// qt6-translations-l10n).
QStringList QtTranslationFolders();

// Installs Qt's Russian translation (qtbase_ru.qm) for the application from the first of folders
// that holds it: folders on disk or resource folders (":/..."). The translator, owned by the
// application; null when no folder holds it, and Qt then speaks English. The texts the programs
// give themselves (the message boxes' captions and buttons) are set where they are made and stay as
// they are.
QTranslator* InstallQtRussian(const QStringList& folders = QtTranslationFolders());

// Has Qt's Russian translation installed when Qt is first about to show a text of its own: at the
// first context menu (a text field's, a scroll bar's), or when EnsureQtRussian is called before
// one of Qt's dialogs. Reading the translation at start would cost every start the whole file
// (some 170 KiB of memory) for texts most runs never show.
void InstallQtRussianWhenFirstNeeded();

// Installs Qt's Russian translation now, unless it is installed already: called before Qt's own
// file, print and printer dialogs are made.
void EnsureQtRussian();

}  // namespace kit
