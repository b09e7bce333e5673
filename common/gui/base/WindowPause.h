#pragma once

#include <QWidget>

namespace Korvane::WindowPause {

// Waits while handling events; returns early, with false, when the window goes away meanwhile.
bool wait(QWidget* window, int milliseconds);

// Tests shorten every pause by this factor (1 = real time, 0 = no wait).
void setScale(double scale);

} // namespace Korvane::WindowPause
