#include "WorkoutFileWindow.h"

#include "WindowParts.h"
#include "look/PictureButtons.h"

#include "core/Deliverable.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>

#include <algorithm>

namespace Korvane {

WorkoutFileWindow::WorkoutFileWindow(QWidget* parent) : QMainWindow(parent) {}

QString WorkoutFileWindow::workoutsFolder()
{
    const QString folder = QDir(Deliverable::folder()).filePath(QStringLiteral("Workouts"));
    QDir().mkpath(folder); // where it cannot be made, the dialog starts where it can
    return folder;
}

void WorkoutFileWindow::furnishWindow(QMenuBar* bar, QStatusBar* statusBar, int contextId, QAbstractButton* exit,
                                      std::initializer_list<QWidget*> helpSurfaces)
{
    WindowParts::furnishClassicWindow(this, centralWidget());
    const WindowParts::Furniture furniture = WindowParts::furnish(this, bar, statusBar, contextId, exit);
    furniture.fileMenu->actions().constFirst()->setText(QStringLiteral("Exit"));
    furniture.pictures->addHelpSurfaces({centralWidget(), static_cast<QWidget*>(statusBar)});
    for (QWidget* surface : helpSurfaces) {
        furniture.pictures->addHelpSurface(surface);
    }
    // The right button pops the Help menu up on the surfaces alone: a press on any other control
    // (a label, the path box, a picture) stays with it instead of reaching the surface behind it.
    const QList<QWidget*> controls = centralWidget()->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const bool container = control->metaObject() == &QWidget::staticMetaObject;
        if (!container && std::find(helpSurfaces.begin(), helpSurfaces.end(), control) == helpSurfaces.end()) {
            control->setAttribute(Qt::WA_NoMousePropagation);
        }
    }
    furniture.pictures->withoutHelpMenu(exit);
    m_status = furniture.statusPanel;
}

QString WorkoutFileWindow::statusText() const
{
    return m_status->text();
}

void WorkoutFileWindow::setStatus(const QString& text)
{
    m_status->setText(text);
}

void WorkoutFileWindow::showNames(const WorkoutNames& names, QLabel* type, QLabel* program, QLabel* workout)
{
    type->setText(names.type);
    program->setText(names.program);
    workout->setText(names.workout);
}

void WorkoutFileWindow::whileRunning(const std::function<void()>& work)
{
    m_running = true;
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    const auto done = qScopeGuard([this] {
        m_running = false;
        centralWidget()->setEnabled(true);
        menuBar()->setEnabled(true);
    });
    work();
}

void WorkoutFileWindow::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace Korvane
