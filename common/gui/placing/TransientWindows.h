#pragma once

class QWidget;

// Every window stays in front of the window it was opened from: as it is shown, its native window is
// made transient for that one, so that no click on the window behind hides it, and the window manager
// keeps it above and minimises it along. The window it was opened from is the one it belongs to, or
// else the program's window that had the keyboard when it opened (or last had it, when none has it
// now); while a modal window waits, that modal window, behind which it could not be used. A window
// opened with no other window of the program open stands free, and so does a window kept free (the
// main window). When the window it stands over closes, it moves on to the window that one stood over,
// or stands free: it never names a window that has gone. A window activated as the window manager
// restores it, or activated wholly behind the windows over it, hands the keyboard on to the one of them
// on top, which a person sees.
namespace Korvane::TransientWindows {

// Keeps the window free: it never stands over another, whatever window it is opened from.
void keepFree(QWidget* window);

// Makes every window of the program transient for the window it was opened from. Each deliverable
// installs it once with the window rules; installing again changes nothing.
void install();

} // namespace Korvane::TransientWindows
