#pragma once

#include "worksheets/logic/CompletedWorkouts.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QMenu;
class QToolButton;

namespace Ui {
class WorkoutListWindow;
}

namespace Korvane {

class PictureButtons;

// What the lists of completed and scheduled workouts share: a fixed window with a Close picture and
// a Load picture, the list of workouts under its captions "Type", "Program", "Workout", "Date" and
// "Time", the File and Help menus, the right mouse button's Help menu over the frame, the pictures,
// the list and the status line, and the status line. The window keeps each line's workout; a separator
// line has none.
class WorkoutListWindow : public QMainWindow
{
    Q_OBJECT

public:
    ~WorkoutListWindow() override;

    QString statusText() const;
    QListWidget* list() const;

protected:
    WorkoutListWindow(QWidget* parent, int contextHelpId);

    void setStatus(const QString& text);
    // Replaces the list's lines, showing them from the first with none chosen.
    void showLines(const QList<CompletedWorkouts::Line>& lines);
    // Lists the workouts of a filler (one of CompletedWorkouts') as lines of the form given while it
    // writes them into the work table, and returns them; a failed filler leaves the list empty.
    using Filler = std::function<QList<CompletedWorkouts::Workout>(const CompletedWorkouts::Meanwhile& meanwhile)>;
    QList<CompletedWorkouts::Workout> listFilled(const Filler& fill, CompletedWorkouts::Separators separators,
                                                 CompletedWorkouts::TimeForm timeForm);
    // The workout of the chosen line; none when no line, or a separator line, is chosen.
    std::optional<CompletedWorkouts::Workout> chosenWorkout() const;

    QToolButton* loadPicture() const;
    QMenu* helpMenu() const { return m_helpMenu; }
    PictureButtons* pictures() const { return m_pictures; }

private:
    void layOutColumns();

    const QScopedPointer<Ui::WorkoutListWindow> m_ui;
    QLabel* m_status = nullptr;
    QMenu* m_helpMenu = nullptr;
    PictureButtons* m_pictures = nullptr;
    QList<CompletedWorkouts::Line> m_lines; // those the list shows, line by line
};

} // namespace Korvane
