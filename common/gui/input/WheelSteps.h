#pragma once

// The mouse wheel changes only a box the person has clicked or tabbed into. Over a list, number,
// date or time box that does not have the focus, the wheel scrolls what lies around the box (a list,
// a scrolled page) or nothing, and the box keeps its value. In the box that has the focus a notch
// steps the value, and a list box's step runs nothing that a pick from its list runs (it emits no
// `activated`): a stepped entry is a value the person sees and may save, not a choice that fills in
// other boxes. A calendar likewise turns its page by the wheel only once it has the focus, so that
// the day it shows selected stays in sight.
namespace Korvane::WheelSteps {

// Makes every box of the application behave so. Each deliverable installs it once with the window
// rules; installing again changes nothing.
void install();

} // namespace Korvane::WheelSteps
