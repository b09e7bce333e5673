#pragma once

class QAction;
class QWidget;

// A command whose key a window's status line or a message names ("press F9") works from every window
// of the program while its window is open: from a window in front of it, as a shortcut of the whole
// program, and from a modal one too (a message box, the report viewer), which holds every other key of
// the program back while it waits. What the command opens then stands over that modal window, so that
// it can be used before the modal window is answered.
namespace Korvane::CommandKeys {

// Lets the command's keys work from every window while `window`, which shows the command, is shown.
void workFromEveryWindow(QAction* command, QWidget* window);

} // namespace Korvane::CommandKeys
