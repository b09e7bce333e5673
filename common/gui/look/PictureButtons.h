#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace Korvane {

// The program's picture buttons and right-button help: a picture button acts as soon as a mouse
// button other than the right one is pressed on it (and on Space or Enter like any button); the
// right button on a picture button or on one of the window's help surfaces (its background, frames,
// grids) pops up the window's Help menu with "Help Contents" as its default item, and does nothing
// else (the control shows no menu of its own there).
class PictureButtons : public QObject
{
    Q_OBJECT

public:
    PictureButtons(QMenu* helpMenu, QAction* helpContents, QObject* parent);

    void add(QAbstractButton* button, std::function<void()> action);
    void addHelpSurface(QWidget* surface);
    void addHelpSurfaces(std::initializer_list<QWidget*> surfaces);
    // A picture button whose right button does nothing, the Help menu not either.
    void withoutHelpMenu(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* m_helpMenu;
    QAction* m_helpContents;
    QHash<QObject*, std::function<void()>> m_actions;
    QSet<QObject*> m_withoutHelpMenu;
};

} // namespace Korvane
