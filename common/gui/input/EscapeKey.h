#pragma once

// The Escape key in the program's windows. A part of a window that takes Escape itself (an open cell
// editor, a drop-down list, a completion) still takes it first. What reaches the window is then that
// window's cancel button, pressed as a click presses it, so that it takes the window's own closing
// path; a message with one button closes with Escape as with that button. A window without a cancel
// button closes nothing on Escape, so that a press too many never drops what was typed. The table of the windows that
// have a cancel button is in EscapeKey.cpp.
namespace Korvane::EscapeKey {

// Makes every window of the application behave so. Each deliverable installs it once with the
// window rules; installing again changes nothing.
void install();

} // namespace Korvane::EscapeKey
