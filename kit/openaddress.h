// Opening an address with the desktop's program for it (a web page, a mail address, a page
// installed with the program), as kit::SystemDesktop does. An address that nothing opens is said
// in a box, where the user can select it and copy it, instead of nothing happening.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace kit {

// The address of a page installed with the program, named without a scheme ("kvadrel.html"): the
// file beside the program (on Windows, and in the build folder), else in the package's
// documentation folder (/usr/share/doc/kvadrel-onomel on Linux), where an installed page is
// looked for last. Any other address as it is.
QUrl AddressToOpen(const QString& address);

// What the box of an address that could not be opened says: the address (an e-mail address
// without its "mailto:") apart on a line of its own.
QString CannotOpenText(const QUrl& address);

// Hands address (AddressToOpen) to the desktop's program for it without waiting for that program.
// When there is none, the program fails, or the page is not installed, a warning box over owner
// with the application's title says so (CannotOpenText), its text selectable with the mouse and
// the keyboard. Where the desktop's xdg-open is found, it opens the address and its answer is
// heard; elsewhere Qt's own opening.
void OpenAddress(QWidget* owner, const QString& address);

}  // namespace kit
