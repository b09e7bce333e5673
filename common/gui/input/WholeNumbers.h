#pragma once

// A box that takes whole numbers only (digits) refuses a decimal point or comma typed into it, and the
// digits typed after it do not join the number: "62.5" typed into a box of three digits leaves 62, not
// 625. The box says so: the window's status line, or a tip at the box where the window has none, reads
// that it takes whole numbers. The digits after the separator are left out until another key is
// pressed, the mouse is pressed or the focus moves. A number with a fraction pasted (by the keys, the
// box's menu or the middle button) or dropped into the box puts in its whole part only, with the same
// words. A box takes whole numbers when it is a whole-number spin box, when its input mask holds nothing
// but digit places, or when its validator takes digits and refuses a decimal point, a comma and letters.
namespace Korvane::WholeNumbers {

// Makes every box of the application behave so. Each deliverable installs it once with the window
// rules; installing again changes nothing.
void install();

} // namespace Korvane::WholeNumbers
