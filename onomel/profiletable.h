// The profile window's table of a name on all scales, apart from the window: set up so that it
// shows every row and column whole without scrolling, filled with one name's scores (or two
// names' side by side) in the order asked, and written out as the text a spreadsheet reads.
// The cells carry what ProfileBarDelegate (widgets/profilebars.h) paints; the window and its
// printed page (profilesheet.h) both show this one table. The whole-name window shows the same
// table of a whole name, each of its words' scores beside the whole name's.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/perception/profile.h"

class QTableWidget;

// A name as the table shows it: its name and its scores on every scale.
struct ProfileColumn {
  QString name;
  const onomel::ScaleScores& scores;
};

// Gives the table its three columns, each as wide as its widest text can be whatever the names,
// its rows, its delegate and the fixed size that shows it all. words: 0 for a profile; for a
// whole name, the most words whose scores stand beside the whole name's.
void SetUpProfileTable(QTableWidget* table, int words = 0);

// Fills the table with the scores of first, and of second beside them when there is one, a scale
// a row: in the order of the scales, or by_strength strongest first (the first name's). Scales
// where the two names sound opposite are picked out.
void FillProfileTable(QTableWidget* table, const ProfileColumn& first,
                      const std::optional<ProfileColumn>& second, bool by_strength);

// Fills the table with the scores of a whole name, a scale a row, in the order of the scales or
// by_strength strongest first (the whole name's), and each word's beside them, as many as the
// table was set up for at most.
void FillWholeNameTable(QTableWidget* table, const ProfileColumn& whole,
                        const std::vector<ProfileColumn>& words, bool by_strength);

// The table as shown, for a spreadsheet: a header row, then a row a scale with tabs between the
// cells; the scores with a decimal comma, as a spreadsheet in a Russian locale reads numbers.
// names: those whose scores the table shows, in the order of its scores (the first name, then the
// second; a whole name, then its words).
QString ProfileTableText(const QTableWidget& table, const QStringList& names);
