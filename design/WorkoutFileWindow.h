#pragma once

#include "logic/WorkoutKind.h"

#include <QMainWindow>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QStatusBar;

namespace Korvane {

// What the workout export and import windows share: a fixed window with the Exit picture, the File
// menu's "Exit", the Help menu popped up by the right button on its surfaces, the status line, and
// runs during which its commands wait and it cannot be closed.
class WorkoutFileWindow : public QMainWindow
{
    Q_OBJECT

public:
    QString statusText() const;
    bool running() const { return m_running; }

    // The folder the file dialogs start in, below the program's folder; made when it is missing.
    static QString workoutsFolder();

protected:
    explicit WorkoutFileWindow(QWidget* parent);

    void furnishWindow(QMenuBar* bar, QStatusBar* statusBar, int contextId, QAbstractButton* exit,
                       std::initializer_list<QWidget*> helpSurfaces);
    void setStatus(const QString& text);
    // Shows the names in the three boxes, as plain text.
    static void showNames(const WorkoutNames& names, QLabel* type, QLabel* program, QLabel* workout);
    // Runs the work with the window's commands disabled and its closing refused.
    void whileRunning(const std::function<void()>& work);

    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_status = nullptr;
    bool m_running = false;
};

} // namespace Korvane
