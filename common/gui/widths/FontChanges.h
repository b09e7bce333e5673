#pragma once

#include <functional>

class QWidget;

// What is sized by the font that draws it is sized again when that font changes: the desktop's font,
// a text size chosen while the window is open.
namespace Korvane::FontChanges {

// Runs the lay-out again each time the control's font changes, once the change has reached it.
void layOutAgain(QWidget* control, std::function<void()> layOut);

// Sizes the control by its font now, and again as layOutAgain does: what a window measures in its font
// as it opens (column widths, least and fixed sizes) is measured again, before the window grows to it.
void sizeByFont(QWidget* control, const std::function<void()>& size);

// Gives every widget the desktop's new font when its theme's font changes while the program runs: the
// application takes the theme's new font, but its widgets are told only of a font the program sets.
// Every open window then grows to what it would open at under the new font, and never shrinks; a
// window kept at one size (a dialog fixed at its contents' size) is kept at the grown one.
// Each deliverable installs it with the window rules; installing again changes nothing.
void install();

} // namespace Korvane::FontChanges
