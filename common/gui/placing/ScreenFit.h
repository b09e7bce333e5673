#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Every window fits the screen it opens on. A window that the screen's available area holds, frame
// and title bar included, keeps its own size; a larger one (a small screen, a scaled desktop, a large
// font) opens at most as large as that area and shows its contents under scroll bars, so that every
// control can still be reached. Nothing is made smaller than its font needs. Either way the window
// lies within the area, its title bar visible.
namespace Korvane::ScreenFit {

// The window manager's frame around the window: as drawn once the window is shown, or as large as a
// title bar and border are likely to be before that.
QMargins frameMargins(const QWidget* window);

// Fits the window to the available area as above, and moves it within; again, for another area, it
// takes the size that area allows.
void fit(QWidget* window, const QRect& available);

// Moves the window, frame included, within the available area, as little as it can.
void placeWithin(QWidget* window, const QRect& available);

// Fits every window of the program to its screen as it is shown. Each deliverable installs it once
// with the window rules; installing again changes nothing.
void install();

} // namespace Korvane::ScreenFit
