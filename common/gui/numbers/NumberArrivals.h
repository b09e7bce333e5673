#pragma once

// A box of numbers (NumberText::ruleOf) takes a text by the same rule however it arrives: pasted by the
// keys (Ctrl+V, Shift+Insert), the box's menu or the middle button (the X selection), dropped, committed by
// an input method, or typed on a key that types the full-width or another script's form of a digit. The
// text is made plain first (the blanks and the line end around it dropped, the digits of any script and the
// full-width and other forms of points, commas and signs taken as the ASCII ones, the Arabic decimal
// separator as the locale's, a number grouped in the locale's way taken without its group separators), its
// digits then written as the box shows them (LocaleDigits: the locale's own under a locale that writes its
// own). A plain text that is then no number (a letter, a middle dot, an exponent) goes in not at all; a box
// of whole numbers takes a number's whole part; and a number the box would not take whole (a minus sign it
// has no place for, more digits than it has room for) goes in not at all either. A character that no number
// is typed with (a letter) is refused as it is typed. Whatever is changed or refused is told in the
// window's status line, or in a tip at the box where the window has none.
namespace Korvane::NumberArrivals {

// Makes every box of the application behave so. Each deliverable installs it once with the shared
// services; installing again changes nothing.
void install();

} // namespace Korvane::NumberArrivals
