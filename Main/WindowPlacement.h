#pragma once

class QWidget;

namespace Korvane {

// Puts a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace Korvane
