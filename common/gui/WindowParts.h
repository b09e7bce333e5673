#pragma once

#include <QSet>
#include <QString>

#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QCalendarWidget;
class QDate;
class QMenu;
class QLabel;
class QMenuBar;
class QObject;
class QStatusBar;
class QWidget;

namespace Korvane {
class PictureButtons;
}

// The parts most windows share: the File and Help menus and the status line.
namespace Korvane::WindowParts {

// "&File" with "Close" (Ctrl+E, mnuExit) running `close`.
QMenu* addFileMenu(QMenuBar* bar, QWidget* window, std::function<void()> close);

// "Save" (Ctrl+S, mnuSave) in a File menu, above its "Close" and a separator, running `save`.
QAction* addSaveItem(QMenu* fileMenu, QObject* owner, std::function<void()> save);
// "View" (Ctrl+V, mnuLoad) in a File menu, above its "Close" and a separator, running `view`.
QAction* addViewItem(QMenu* fileMenu, QObject* owner, std::function<void()> view);

// "&Help" with "Help Contents" (Ctrl+H, the contents), "Context Help" (Ctrl+Y, the window's topic)
// and "Whats This ?" (Ctrl+Z, What's This mode); F1 opens the window's topic too.
QMenu* addHelpMenu(QMenuBar* bar, QWidget* window, int contextId);

// The menu's "Help Contents" action.
QAction* helpContents(QMenu* helpMenu);

// All of the above for one window: its "&File" menu with "Close" running `close`, its "&Help" menu
// with the window's topic, the status line's first panel, and its picture buttons, whose right
// mouse button pops that Help menu up.
struct Furniture
{
    QMenu* fileMenu;
    QMenu* helpMenu;
    QLabel* statusPanel;
    PictureButtons* pictures;
};
Furniture furnish(QWidget* window, QMenuBar* bar, QStatusBar* statusBar, int contextId, std::function<void()> close);
// The same with "Close" closing the window, which its Close picture does too.
Furniture furnish(QWidget* window, QMenuBar* bar, QStatusBar* statusBar, int contextId, QAbstractButton* closePicture);

// Runs the action on a left double click anywhere in the list, on a line or below the lines; the
// press before it has chosen the line under the pointer. The keys load a line as well (onLineKey).
void onDoubleClick(QAbstractItemView* list, std::function<void()> action);
// Runs the action on Return or keypad Enter in the list, and on Space where the list has no other use
// for it (it chooses one line at a time, its line holds no check box and takes no typing, and no search
// by typing is under way); the current line is made the chosen one first. The key goes no further.
void onLineKey(QAbstractItemView* list, std::function<void()> action);

// Runs the action when the user picks a day on the calendar: when its selection changes, and when a
// click lands on the day already selected, which changes nothing.
void onDayPicked(QCalendarWidget* calendar, std::function<void()> action);

// A status that shows each text in the panel at once and paints it before the caller goes on,
// without letting other events run meanwhile (the caller may be inside a transaction).
std::function<void(const QString&)> statusAtOnce(QLabel* panel);

// Shows the given days of the month in bold on the calendar, and no other day; a screen reader is told
// of each that it holds what they hold ("a workout", "a task").
void markDays(QCalendarWidget* calendar, const QDate& month, const QSet<int>& days, const QString& held);

// A fixed window: a dialog border with only a close box, as large as its contents, centred when
// first shown, and gone once closed.
void makeFixedWindow(QWidget* window);

// A window of the classic kind: a fixed dialog border with only a close box, as large as its
// contents, silver grey behind dark blue captions and typed text, centred when first shown, and gone
// once closed.
void furnishClassicWindow(QWidget* window, QWidget* surface);

// Puts a window, at its preferred size or as large as the screen it is on lets it be, in the middle of
// that screen.
void centreOnScreen(QWidget* window);
// Does so when the window is first shown.
void centreWhenFirstShown(QWidget* window);

// Puts the controls in the Tab order one after the other straight after `after` (a control that takes
// the focus), ahead of what followed it: controls a window builds itself otherwise come last, after
// the ones of its form.
void tabAfter(QWidget* after, const QList<QWidget*>& controls);
// The same straight before `before`.
void tabBefore(QWidget* before, const QList<QWidget*>& controls);
// The controls of a part of a window that take the focus from Tab, in the order they were made.
QList<QWidget*> tabControls(const QWidget* part);

} // namespace Korvane::WindowParts
