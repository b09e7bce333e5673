#pragma once

// A calendar's table of days shares the calendar's width among its columns, and its own size hint
// leaves a column no room to spare for the names of the days: a name drawn a little wider than measured
// (its face hinted otherwise, the table framed) is shortened, "Mon" to "M…".
namespace Korvane::CalendarWidths {

// Makes every calendar at least as wide as its columns need to show each day's name and number whole
// as its table draws them (in the cells' fonts, a marked day's in bold, within the cells' margins and
// the table's frame), as it is first shown and again when its font or style changes; never narrower
// than its form made it. Each deliverable installs it with the window rules; installing again changes
// nothing.
void install();

} // namespace Korvane::CalendarWidths
