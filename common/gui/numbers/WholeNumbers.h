#pragma once

// A box that takes whole numbers only (NumberText::ruleOf) refuses a decimal point or comma typed into
// it, and the digits typed after it do not join the number: "62.5" typed into a box of three digits
// leaves 62, not 625. The box says so: the window's status line, or a tip at the box where the window
// has none, reads that it takes whole numbers. The digits after the separator are left out until another
// key is pressed, the mouse is pressed or the focus moves. The locale's group separator is no decimal
// point where the box has room for three more digits: the three digits typed after it join the number
// ("1,250" in English gives 1250), and fewer, the person having moved on, are left out as a fraction's
// are. Where the box has no room for them, the separator is refused as a decimal point is, in words that
// say how many digits the box takes. What is pasted, dropped or committed by an input method is taken
// by the same rule (NumberArrivals).
namespace Korvane::WholeNumbers {

// Makes every box of the application behave so. Each deliverable installs it once with the window
// rules; installing again changes nothing.
void install();

} // namespace Korvane::WholeNumbers
