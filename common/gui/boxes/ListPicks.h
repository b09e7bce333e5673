#pragma once

#include <functional>

class QComboBox;
class QObject;

// A drop-down tells an entry picked in its list from a text typed that matches one: Qt reports both as
// an activation, the one as the list closes, the other as Enter, Tab or the focus leaving ends the
// typing.
namespace Korvane::ListPicks {

// Runs the handler with the entry's row each time an entry is picked in the box's list; a typed text,
// even one that spells an entry, runs nothing. The handler runs while the context lives.
void onPick(QComboBox* box, QObject* context, std::function<void(int)> handler);

} // namespace Korvane::ListPicks
