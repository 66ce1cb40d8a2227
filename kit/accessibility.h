// How widgets present themselves to screen readers where Qt's own choice does not fit.
#pragma once

#include <QAccessible>
#include <QList>

class QAbstractButton;
class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace kit {

// Makes `Interface` (a QAccessibleWidget made from a Widget*) the accessible interface of every
// Widget and of the classes derived from it that have none of their own: Qt asks the factories
// once for each class of a widget's ancestry, the widget's own class first, so this one answers
// before Qt's answer for Widget's base class. Call from Widget's constructor; the factory is
// installed once.
template <typename Widget, typename Interface>
void UseAccessibleInterface() {
  [[maybe_unused]] static const bool installed =
      (QAccessible::installFactory(
           [](const QString& class_name, QObject* object) -> QAccessibleInterface* {
             if (class_name != QLatin1String(Widget::staticMetaObject.className()) ||
                 !object->isWidgetType()) {
               return nullptr;
             }
             return new Interface(static_cast<Widget*>(object));
           }),
       true);
}

// Gives a widget the accessible role a screen reader should meet it with. Call before anything
// asks for the widget's accessible interface, i.e. right after the widget is made (setting a
// label's text already asks).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Exposes a top-level window as a frame named by its caption, as screen readers expect of an
// application's main window (a plain top-level widget is otherwise a nameless "filler", which
// Orca does not take for a window it can be active in).
inline void ExposeAsFrame(QWidget* window) { SetAccessibleRole(window, QAccessible::Window); }

// Has a screen reader speak a result that appears away from the keyboard, while the focus stays
// where it is: the text is shown as a notification, an invisible object of the window that
// `widget` is in. Orca speaks a notification each time it is shown, but nothing when the
// name, description or text of a label, combo box or button changes, nor on Qt's Alert event.
// Line breaks in the text are read as spaces.
void Announce(QWidget* widget, const QString& text);

// Gives a table or list the keyboard on its first cell, so that a screen reader reads that cell
// and not only the table: a view tells screen readers of a new current cell only while it has the
// focus, so the cell is made current after the focus has come.
void FocusFirstCell(QAbstractItemView* view);

// Gives a table or list of the active window the keyboard on this cell, so that a screen reader
// reads that cell after the view, as FocusFirstCell does for the first.
void FocusCell(QAbstractItemView* view, const QModelIndex& index);

// As FocusCell, for a table whose rows were made anew under the keyboard (a row removed or put
// back), the keyboard having been on row `row_before` of it (-1: elsewhere). Orca reads the whole
// row where the keyboard comes to a row of another number than the one it read last, and only the
// cell where it comes to the same number, which after a removal is another row: that cell is then
// named by its whole row ("Борис, 20.02.2000"), until the current cell changes.
void FocusCellOfNewRows(QAbstractItemView* view, const QModelIndex& index, int row_before);

// A table or list that takes the focus has a screen reader read its current item (the first, if
// none is current yet) after the view itself; Orca reads only the view otherwise, and the first
// Down then skips the first item.
void SayCurrentItemOnFocus(QAbstractItemView* view);

// Tab and Shift+Tab reach a group of radio buttons at its checked button, as on the classic
// desktop; the arrows still move between all of them. (Qt's Tab reaches each button in turn.)
void TabToCheckedButton(const QList<QAbstractButton*>& group);

// The text last announced in the window that `widget` is in; empty before the first.
QString LastAnnouncement(const QWidget* widget);

}  // namespace kit
