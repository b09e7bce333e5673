#pragma once

#include "WindowParts.h"

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QPalette>

#include <functional>

class QAbstractButton;
class QMenu;
class QMenuBar;
class QStatusBar;
class QWidget;

// The parts the test windows share beyond WindowParts: their classic furniture with a Close
// picture, the File menu's Save, menus of items, and the shades of their boxes.
namespace Korvane::TestWindowParts {

// The classic window's File and Help menus (Help with the window's topic), its status line, and
// its picture buttons, the Close picture among them.
WindowParts::Furniture furnish(QWidget* window, QWidget* surface, QMenuBar* bar, QStatusBar* statusBar, int contextId,
                               QAbstractButton* closePicture);

// "Save" (Ctrl+S, mnuSave) above Close in the File menu, with a separator between.
void addSave(QMenu* fileMenu, std::function<void()> save);

// A menu item: its control name, caption, shortcut and action; a null control is a separator.
struct Item
{
    const char* control;
    const char* caption;
    QKeySequence key;
    std::function<void()> action;
};
void addItems(QMenu* menu, const QList<Item>& items);
// A menu of the items, standing before the Help menu.
QMenu* insertMenu(QMenuBar* bar, QMenu* helpMenu, const char* title, const char* control, const QList<Item>& items);

// A box or result open for entry or in use is white; a locked one is light grey.
QColor openShade();
QColor lockedShade();
inline QColor shade(bool open)
{
    return open ? openShade() : lockedShade();
}

// Gives the control's palette `colour` in `role`; a background (a label's surface, a box's inside) comes
// with the classic text on it.
void paint(QWidget* control, QPalette::ColorRole role, const QColor& colour);

} // namespace Korvane::TestWindowParts
