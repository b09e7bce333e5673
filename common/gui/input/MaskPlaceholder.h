#pragma once

// A box with an input mask shows the mask's blanks even while nothing is typed, and so would never show
// its placeholder text. An empty masked box that has a placeholder (a date box's "mm/dd/yyyy", the order
// of its parts) shows it in the placeholder's colour in place of the blanks, with the text cursor at its
// start while the box has the focus; as soon as one place holds a character the box shows what is typed.
namespace Korvane::MaskPlaceholder {

// Makes every masked box of the application behave so. Each deliverable installs it once with the
// window rules; installing again changes nothing.
void install();

} // namespace Korvane::MaskPlaceholder
