// The profile of a name on paper: one A4 page, printed or saved as PDF or PNG, that reads like the
// window without its controls: the title with each name in its colour and with its stress, the
// table as the window orders it, painted by the window's own delegate across the page's width,
// the summary and the note. Nothing of the window's state (a selected row, the desktop's theme)
// reaches the paper. The whole-name window prints its page the same way: the whole name and its
// words in their colours, its table, and its texts as the summary's paragraphs.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;
class QTableWidget;

struct ProfileSheet {
  QString title;      // "Профиль имени"
  QStringList names;  // the names with their stress mark ("Мари́я"), the first in red, the
                      // second in blue, as their marks on the bars, unless colours says otherwise
  const QTableWidget* table;  // the rows in the order shown; its columns' proportions are kept
  QString summary;            // its lines, one paragraph each
  QString note;
  QList<QColor> colours = {};  // the colour of each name's mark, where it is not as above
};

// Paints the page into `page` (kit::kA4Page at the origin).
void PaintProfileSheet(QPainter& painter, const QRectF& page, const ProfileSheet& sheet);
