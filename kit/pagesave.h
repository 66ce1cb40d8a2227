// One painted page (kit/page.h) saved into a file: an A4 PDF or a PNG picture, so that both look
// as the printed page does. Also the whole save of a page as a window's Save command does it.
#pragma once

#include <QString>

#include "desktop.h"
#include "page.h"

class QWidget;

namespace kit {

// Saves the page to `path`: an A4 PDF titled `title` (the document's title a PDF reader shows)
// when the name ends in .pdf, a PNG picture 150 pixels per inch when it ends in .png (either in
// any case). False for another ending or when the file cannot be written.
bool SavePage(const QString& path, const QString& title, const PagePainter& paint);

// The kinds of file a page is saved as, for a file dialog.
inline constexpr char kPageFilters[] = "PDF (*.pdf);;PNG (*.png)";

// A path chosen in a file dialog with the ending SavePage reads: unchanged when it already ends in
// .pdf or .png, otherwise with the ending of the kind picked in the dialog (`filter`, one of
// kPageFilters), .pdf when that names neither.
QString WithPageSuffix(const QString& path, const QString& filter);

// The box a program tells a failure in: &Desktop::showMessage (Kvadrel's plain box) or
// &Desktop::showError (Onomel's).
using FailureBox = void (Desktop::*)(QWidget* owner, const QString& text);

// Saves the page where the user chooses: asks the desktop for a file, offering file_name with the
// ending .pdf and kPageFilters, gives the path chosen its ending (WithPageSuffix) and saves the
// page there under `title`. A file that cannot be written is told in a `failure` box,
// "Не удалось сохранить файл " and the path; a cancelled question does nothing.
void SavePageAs(Desktop& desktop, QWidget* owner, const QString& file_name, const QString& title,
                const PagePainter& paint, FailureBox failure);

}  // namespace kit
