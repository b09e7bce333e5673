#pragma once

#include <QList>
#include <QString>

class QWidget;

// Whether a shown window shows its texts whole: the windows' counterpart of the report engine's
// check that a printed text fits its box.
namespace Korvane::FitCheck {

// A text shown cut: the object name of the widget that shows it, and the whole text.
struct CutText
{
    QString widget;
    QString text;

    bool operator==(const CutText& other) const { return widget == other.widget && text == other.text; }
};

// Every text the window's visible widgets show cut: the texts of labels, buttons, check boxes and
// option buttons; a combo box's chosen entry and its widest entry, unless the box is as wide as it
// grows (it shows the rest in its tooltip); a line box's text; the longest text a date, time or number
// box can show (the widest date of its range, time of day or number), whatever it shows now; each line
// of a list (a line of a list in columns when a field has no room or starts past the list's edge; of a
// plain list also when a field comes closer to the next than the least gap); the headings of grids
// and tables; and a calendar's day names and day numbers. A text shortened with "…" shows as it is and is not cut.
QList<CutText> cutTexts(const QWidget* window);

// Every date, time or number the window's visible tables, trees and lists in columns show shortened:
// a cell's text wider than the room its view draws it in (in the cell's font, within the item's
// margins), a field of a tabbed list shortened with "…".
QList<CutText> shortenedValues(const QWidget* window);

// The values the window's visible widgets show: the texts of labels, buttons and line boxes, each
// entry of a combo box, each field of each line of a list, each cell of a grid, table or tree, and
// each line of a text box.
QStringList shownValues(const QWidget* window);

// Those of the values that no visible widget of the window shows, in whole or as part of its text
// (a list that never got its lines shows none of them).
QStringList missingValues(const QWidget* window, const QStringList& values);

// The cut texts as "name: text" lines, for a message.
QString describe(const QList<CutText>& cuts);

} // namespace Korvane::FitCheck
