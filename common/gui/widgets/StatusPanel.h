#pragma once

class QLabel;
class QLineEdit;
class QStatusBar;
class QString;
class QWidget;

// The first panel of a window's status line, where the window says what to do next and what it has
// just done, and where the rules tell the person why a box refused what came.
namespace Korvane::StatusPanel {

// The status line's first panel, reading "Status" until a window writes to it.
QLabel* add(QStatusBar* bar);
// The window's status panel, shown; none where the window has none or hides it.
QLabel* shown(const QWidget* window);

// Tells the person why a box changed or refused what came: in the window's status panel, or in a tip
// at the box where the window shows none.
void tell(QLineEdit* box, const QString& words);

} // namespace Korvane::StatusPanel
