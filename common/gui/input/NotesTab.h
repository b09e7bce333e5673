#pragma once

// Tab in a notes box (a text box of several lines) moves the focus on to the next control, and Shift+Tab
// back, as it does from any other box; a tab character that arrives in the box by a paste or a drop
// becomes a blank, as it does in a one-line box. Line breaks stay: a note has lines.
namespace Korvane::NotesTab {

// Makes every notes box of the application behave so from when it is first shown. Each deliverable
// installs it once with the window rules; installing again changes nothing.
void install();

} // namespace Korvane::NotesTab
