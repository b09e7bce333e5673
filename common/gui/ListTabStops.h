#pragma once

#include <QList>
#include <QStringList>

class QFontMetrics;
class QLabel;
class QListWidget;
class QWidget;

namespace Korvane::modInterfaceGlobals {

// The least room between the end of a field and the start of the next, in dialog units: a field
// that reaches closer to its stop than this moves on to the next stop.
constexpr int kFieldGapUnits = 4;

// Lays out the tab-separated columns of a list's items at the given positions, in dialog units
// (a quarter of the average character width). An empty list of positions restores plain items.
void SetListTabStops(QListWidget* list, const QList<int>& tabStops);

// Where each tab-separated column of a line starts, in pixels from the line's left edge: a tab moves
// to the first stop at least a gap beyond the text before it, as a list box's tab stops do; past the
// last stop, stops follow every 32 units.
QList<int> tabColumnStarts(const QStringList& columns, const QList<int>& tabStops, const QFontMetrics& metrics);
// The same for columns of the given widths in pixels, with the font's average character width.
QList<int> tabColumnStarts(const QList<int>& columnWidths, const QList<int>& tabStops, int averageCharWidth);

// The tab stops the list lays out its lines at (dialog units); empty for a list drawn plainly.
QList<int> listTabStops(const QListWidget* list);

// Stands the column headings over the columns of the list's first line with text, or at the given column
// starts (in dialog units) while the list is empty, in their strip, which they set as high as they
// are; and makes the list as wide as its widest line, but at least `listUnits` dialog units, and as
// high as the given number of lines, so that no line is cut short.
void layOutColumns(QListWidget* list, QWidget* headingStrip, const QList<QLabel*>& headings, const QList<int>& tabStops,
                   const QList<int>& columnStarts, int listUnits, int visibleLines);

} // namespace Korvane::modInterfaceGlobals
