#pragma once

// The rules every window of the program follows, whatever window it is: what typing, the wheel,
// pastes and keys do (input/), the colours (look/), that every window fits its screen and stands over
// the window it was opened from (placing/), that its boxes are wide enough for their texts (widths/)
// and that every control has a name (accessibility/). Each rule lives in its folder; the list in
// WindowRules.cpp switches them all on.
namespace Korvane::WindowRules {

// Installs every window-wide rule on the application. Each deliverable calls it once before its first
// window, and the window tests before theirs, so that they see what the program shows; installing
// again changes nothing.
void install();

} // namespace Korvane::WindowRules
