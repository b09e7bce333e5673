#pragma once

// Ctrl+Tab and Ctrl+Shift+Tab leave a control that keeps Tab for itself: a grid, whose Tab moves from
// cell to cell, or a text box that takes Tab as typing. They move the focus on to the next control of
// the window, or back to the one before, as Tab and Shift+Tab do past any other control. Shift+Tab
// likewise goes back past a text of links once on its first link.
namespace Korvane::FocusKeys {

// Makes every window of the application behave so. Each deliverable installs it once with the window
// rules; installing again changes nothing.
void install();

} // namespace Korvane::FocusKeys
