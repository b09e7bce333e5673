#pragma once

#include <QPoint>
#include <QStringList>

#include <Qt>

class QComboBox;
class QWidget;

// Events as the window system delivers them, for the offscreen window tests (QTest posts them straight
// to the widget it is given): a click or a turn of the wheel goes to the widget under the point, so that an editor
// lying over a grid's cell takes it, and a shifted character comes between a Shift press and its release, as a US
// keyboard types it. Each key goes to the widget that has the focus when it is pressed.
namespace Korvane::Testing::WindowSystem {

// The widget a key goes to: the one that has the focus (a fatal error when none has it).
QWidget* focused();

// A click, or a double click, at a point of `on` (the middle when none is given).
void click(QWidget* on, QPoint at = {});
void doubleClick(QWidget* on, QPoint at = {});
// Notches of the mouse wheel over a point of `on` (the middle when none is given): positive ones turned
// away from the person (up), negative ones towards them. Each goes to the widget under the point and,
// when that widget takes no wheel, on to the widgets around it.
void wheel(QWidget* on, int notches, QPoint at = {});

// Each step a named key ("Enter", "Tab", "Shift+Tab", "Escape", "Backspace", "Delete", "F2", "Up",
// "Down", "Left", "Right", "Home", "Ctrl+A", "Ctrl+V", "Shift+Insert", "Ctrl+Z") or the characters of a
// text.
void type(const QStringList& steps);

// The entry of the drop-down picked in its list: the list opened, the entry made current and Enter
// pressed in it (a fatal error when the list holds no such entry).
void pick(QComboBox* box, const QString& entry);

// The key a step names, with the modifier it is pressed with; Qt::Key_unknown for a text.
struct NamedKey
{
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
};
NamedKey namedKey(const QString& step);

} // namespace Korvane::Testing::WindowSystem
