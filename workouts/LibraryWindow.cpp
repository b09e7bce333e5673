/*
 * Gives a ready-made dialog a fixed frame, menus and a status line. The constructor has
 * WindowParts furnish the dialog and keeps the returned pointers, which the status, picture and
 * help-surface methods then work through. The dialog must already have its layout, because the
 * size constraint and menu bar are set on it.
 */
#include "LibraryWindow.h"

#include "WindowParts.h"
#include "look/PictureButtons.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace Korvane {

LibraryWindow::LibraryWindow(QDialog* window, QStatusBar* statusBar, int contextId, std::function<void()> close,
                             CloseBox closeBox)
    : m_window(window)
{
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox == CloseBox::Shown) {
        flags |= Qt::WindowCloseButtonHint;
    }
    // This replaces the whole set of flags and hides a window already on screen, so it belongs
    // before the dialog is shown.
    window->setWindowFlags(flags);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    statusBar->setSizeGripEnabled(false);

    auto* bar = new QMenuBar(window);
    window->layout()->setMenuBar(bar);
    const WindowParts::Furniture furniture = WindowParts::furnish(window, bar, statusBar, contextId, std::move(close));
    m_fileMenu = furniture.fileMenu;
    m_helpMenu = furniture.helpMenu;
    m_statusPanel = furniture.statusPanel;
    m_pictures = furniture.pictures;
}

void LibraryWindow::setStatus(const QString& text)
{
    m_statusPanel->setText(text);
}

QString LibraryWindow::status() const
{
    return m_statusPanel->text();
}

void LibraryWindow::addPicture(QAbstractButton* button, Acts acts, std::function<void()> action)
{
    if (acts == Acts::OnPress) {
        m_pictures->add(button, std::move(action));
    } else {
        // With the dialog as the connection's context, the action is no longer called once the
        // dialog is destroyed.
        QObject::connect(button, &QAbstractButton::clicked, m_window, std::move(action));
    }
}

void LibraryWindow::present(QDialog* window, bool modal)
{
    // Has to come before either way of showing, since exec() returns only after the dialog has
    // closed.
    WindowParts::centreWhenFirstShown(window);
    if (modal) {
        window->exec();
    } else {
        window->show();
    }
}

void LibraryWindow::addHelpSurface(QWidget* surface)
{
    // A list's or box's mouse presses reach its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(surface)) {
        m_pictures->addHelpSurface(area->viewport());
    }
    m_pictures->addHelpSurface(surface);
}

} // namespace Korvane
