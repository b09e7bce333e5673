/*
 * Runs a picture button's action on the mouse press instead of the release, and opens the Help
 * menu on a right press. One event filter serves buttons and help surfaces alike, telling them
 * apart by whether the widget has an action stored.
 */
#include "PictureButtons.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace Korvane {

PictureButtons::PictureButtons(QMenu* helpMenu, QAction* helpContents, QObject* parent)
    : QObject(parent), m_helpMenu(helpMenu), m_helpContents(helpContents)
{}

void PictureButtons::add(QAbstractButton* button, std::function<void()> action)
{
    m_actions.insert(button, action);
    button->installEventFilter(this);
    // Serves Space and Enter; a press the filter swallows never pushes the button down, so its
    // release emits no clicked and the action runs once.
    connect(button, &QAbstractButton::clicked, this, [action] { action(); });
}

void PictureButtons::withoutHelpMenu(QAbstractButton* button)
{
    m_withoutHelpMenu.insert(button);
}

void PictureButtons::addHelpSurface(QWidget* surface)
{
    // The right button there belongs to the Help menu alone: no menu of the control's own.
    surface->setContextMenuPolicy(Qt::PreventContextMenu);
    surface->installEventFilter(this);
}

void PictureButtons::addHelpSurfaces(std::initializer_list<QWidget*> surfaces)
{
    for (QWidget* surface : surfaces) {
        addHelpSurface(surface);
    }
}

bool PictureButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::RightButton) {
        if (!m_withoutHelpMenu.contains(watched)) {
            m_helpMenu->setDefaultAction(m_helpContents);
            m_helpMenu->popup(press->globalPosition().toPoint());
        }
        // Swallowed even where the menu is withheld.
        return true;
    }
    const auto action = m_actions.constFind(watched);
    if (action != m_actions.constEnd()) {
        if (static_cast<QWidget*>(watched)->isEnabled()) {
            action.value()();
        }
        // A disabled button's press is swallowed too, without running the action.
        return true;
    }
    return false;
}

} // namespace Korvane
