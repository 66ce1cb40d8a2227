// The profile window's table of a name on all scales, apart from the window: set up so that it
// shows every row and column whole without scrolling, filled with one name's scores (or two
// names' side by side) in the order asked, and written out as the text a spreadsheet reads.
// The cells carry what ProfileBarDelegate (widgets/profilebars.h) paints; the window and its
// printed page (profilesheet.h) both show this one table. The whole-name window shows the same
// table of a whole name, each of its words' scores beside the whole name's.
#pragma once

#include <QObject>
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

// The table in a window that may be made lower than it: all its rows where there is room for
// them, scrolling down to rows_always_shown rows, its width keeping room for the scroll bar.
void LetProfileTableScroll(QTableWidget* table, int rows_always_shown);

// A name with a combining acute after its stressed vowel: "Дени́с". word: the name in small
// letters, as scored; stress: 1-based in it, 0 for none. Where the name does not spell the word
// at the stress, it stays unmarked.
QString StressMarked(const QString& name, const QString& word, int stress);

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

// The row chosen in a profile table, kept so that no cell tells a screen reader it has the focus
// while the table has not: a table tells of its new current cell as of the focus, whether it has
// the focus or not. Away from the focus the row is only selected, and it is made current when the
// focus comes back.
class ProfileRowKeeper : public QObject {
 public:
  explicit ProfileRowKeeper(QTableWidget* table);
  // Makes row the current one where the table has the focus; elsewhere only selects it.
  void Select(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableWidget* table_;
  int row_ = 0;
};
