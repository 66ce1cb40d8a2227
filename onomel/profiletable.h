// The profile window's table of a name on all scales, apart from the window: set up so that it
// shows every row and column whole without scrolling, filled with one name's scores (or two
// names' side by side) in the order asked, and written out as the text a spreadsheet reads.
// The cells carry what ProfileBarDelegate (widgets/profilebars.h) paints; the window and its
// printed page (profilesheet.h) both show this one table.
#pragma once

#include <QString>
#include <optional>

#include "core/perception/profile.h"

class QTableWidget;

// A name as the table shows it: its name and its scores on every scale.
struct ProfileColumn {
  QString name;
  const onomel::ScaleScores& scores;
};

// Gives the table its three columns, each as wide as its widest text can be whatever the names,
// its rows, its delegate and the fixed size that shows it all.
void SetUpProfileTable(QTableWidget* table);

// Fills the table with the scores of first, and of second beside them when there is one, a scale
// a row: in the order of the scales, or by_strength strongest first (the first name's). Scales
// where the two names sound opposite are picked out.
void FillProfileTable(QTableWidget* table, const ProfileColumn& first,
                      const std::optional<ProfileColumn>& second, bool by_strength);

// The table as shown, for a spreadsheet: a header row, then a row a scale with tabs between the
// cells; the scores with a decimal comma, as a spreadsheet in a Russian locale reads numbers.
QString ProfileTableText(const QTableWidget& table, const QString& first_name,
                         const std::optional<QString>& second_name);
