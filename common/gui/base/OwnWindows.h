#pragma once

class QWidget;

namespace Korvane {

// Whether the widget is of one of the program's own classes (a class of its own namespace, or derived
// from one); the toolkit's own dialogs (the system message boxes, the file dialogs) and popups are not.
bool isOwnWindow(const QWidget* window);

} // namespace Korvane
