#pragma once

// Date and time boxes that take typed digits wherever they were clicked: a click selects the part
// under the pointer (the hour, the minutes, the month...), as the Tab key does, so that the digits
// typed next replace that part instead of being refused beside its old ones. A whole date or time
// typed as people type it (see TypedDate::read) is taken whole, whatever part was selected when the
// typing began; a text typed across parts that spells none leaves the box's value as it was. Shift,
// AltGr and the other keys that only change what the next key types end no typing.
namespace Korvane::TypedDateTime {

// Makes every date and time box of the application behave so. Each deliverable installs it once
// with the window rules; installing again changes nothing.
void install();

} // namespace Korvane::TypedDateTime
