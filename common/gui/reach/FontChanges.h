#pragma once

#include <functional>

class QWidget;

// What is sized by the font that draws it is sized again when that font changes: the desktop's font,
// a text size chosen while the window is open.
namespace Korvane::FontChanges {

// Runs the lay-out again each time the control's font changes, once the change has reached it.
void layOutAgain(QWidget* control, std::function<void()> layOut);

} // namespace Korvane::FontChanges
