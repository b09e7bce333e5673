#pragma once

#include <QString>

class QComboBox;

// Drop-downs of names that help the typing: what is typed completes from the list inline, the added
// part selected, so that Enter or Tab takes what the box shows and Backspace or Delete keeps what was
// typed; a name typed whole in another case takes the list's spelling. Ctrl+Z takes a completion back
// to the text as typed, and the typing back to the box's text before it, never to a name that only
// completed on the way. Lists of numbers never complete.
namespace Korvane::NameCompletion {

// Makes the editable drop-down complete names from its list, and take the list's spelling of a name
// typed whole once the typing ends.
void attach(QComboBox* box);

// Makes an editable drop-down keep a typed name as typed: nothing completes it, and a name of the list
// typed in another case keeps that case. For a box whose typed name is used as it is.
void keepTyped(QComboBox* box);

// The box's text, in the list's spelling where it is a name of the list typed whole, in any case.
QString listed(const QComboBox* box);

} // namespace Korvane::NameCompletion
