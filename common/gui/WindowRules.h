#pragma once

// The rules every window of the program follows, whatever window it is: what typing, the wheel,
// pastes and keys do (input/), the colours (look/), and that every window fits its screen, its boxes
// are wide enough for their texts and every control has a name (reach/). Each rule lives in its
// folder; the list in WindowRules.cpp switches them all on.
namespace Korvane::WindowRules {

// Installs every window-wide rule on the application. Each deliverable calls it once before its first
// window, and the window tests before theirs, so that they see what the program shows; installing
// again changes nothing.
void install();

} // namespace Korvane::WindowRules
