#pragma once

class QWidget;

namespace Korvane {

// A text box with a maximum length cuts what is typed, pasted or set into it at that length, counted
// in UTF-16 code units, and so can split a character made of two units (an emoji) and keep a broken
// half of it, which would then be stored. Keeps every text box of the window to whole characters: a
// half left by such a cut is taken out again at once.
void keepWholeCharacters(QWidget* window);

} // namespace Korvane
