#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

class QAbstractItemView;
class QHeaderView;
class QModelIndex;

// How wide the columns of the program's tables and trees are: a column that shows dates, times or
// numbers is at least as wide as the widest of them takes, drawn in the font and with the margins the
// view draws it with, so that none is ever shortened with "…"; a column whose values already fit keeps
// the width its window gave it. The tabbed lists lay out their own columns by the same measure
// (modInterfaceGlobals::layOutColumns).
namespace Korvane::ColumnWidths {

// Whether the text is a date, a time or a number: it holds a digit, and besides digits only signs,
// separators, blanks and the names the default locale writes dates and times with (months, weekdays,
// the halves of the day).
bool isValue(QStringView text);

// The text a cell shows, as its delegate writes its value.
QString shownText(const QAbstractItemView* view, const QModelIndex& index);

// The room the view gives the text of a cell, in pixels, and the font it draws it with.
struct CellRoom
{
    int room = 0;
    QFont font;
};
CellRoom cellRoom(const QAbstractItemView* view, const QModelIndex& index);

// The header whose sections are the view's columns: a tree's, a table's horizontal one; none for a list.
QHeaderView* columnsOf(const QAbstractItemView* view);

// Widens each column of the view whose dates, times or numbers do not fit it to the widest of them,
// now.
void fit(QAbstractItemView* view);

// Fits every table and tree of the application as above when it is shown, when its font, style or
// locale changes and when its rows change. Each deliverable installs it with the window rules;
// installing again changes nothing.
void install();

} // namespace Korvane::ColumnWidths
