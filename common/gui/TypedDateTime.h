#pragma once

// Date and time boxes that take typed digits wherever they were clicked: a click selects the part
// under the pointer (the hour, the minutes, the month...), as the Tab key does, so that the digits
// typed next replace that part instead of being refused beside its old ones. A whole date or time
// typed in the box's order (its separators too) is taken whole, whatever part was selected when the
// typing began.
namespace Korvane::TypedDateTime {

// Makes every date and time box of the application behave so. Each deliverable installs it once
// with the shared services; installing again changes nothing.
void install();

} // namespace Korvane::TypedDateTime
