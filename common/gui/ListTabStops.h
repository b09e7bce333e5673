#pragma once

#include <QList>
#include <QStringList>

class QFontMetrics;
class QListWidget;

namespace Korvane::modInterfaceGlobals {

// Lays out the tab-separated columns of a list's items at the given positions, in dialog units
// (a quarter of the average character width). An empty list of positions restores plain items.
void SetListTabStops(QListWidget* list, const QList<int>& tabStops);

// Where each tab-separated column of a line starts, in pixels from the line's left edge: a tab moves
// to the first stop beyond the text before it, as a list box's tab stops do; past the last stop,
// stops follow every 32 units.
QList<int> tabColumnStarts(const QStringList& columns, const QList<int>& tabStops, const QFontMetrics& metrics);
// The same for columns of the given widths in pixels, with the font's average character width.
QList<int> tabColumnStarts(const QList<int>& columnWidths, const QList<int>& tabStops, int averageCharWidth);

} // namespace Korvane::modInterfaceGlobals
