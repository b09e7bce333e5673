#pragma once

#include <QList>

class QListWidget;

namespace Korvane::modInterfaceGlobals {

// Lays out the tab-separated columns of a list's items at the given positions, in dialog units
// (a quarter of the average character width). An empty list of positions restores plain items.
void SetListTabStops(QListWidget* list, const QList<int>& tabStops);

} // namespace Korvane::modInterfaceGlobals
