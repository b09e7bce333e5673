#pragma once

#include "ScheduleLookupWindow.h"

#include "logic/WorkoutFinder.h"

#include <QScopedPointer>

#include <optional>

namespace Ui {
class frmFindScheduledWorkout;
}

namespace Korvane {

// "Workout Lookups" of scheduled workouts: the signed-in user's scheduled workouts of one kind, one
// line each by date and time. In the edit listing a double click opens the workout in its kind's
// grid for editing; in the delete listing it deletes the workout after a question. Delete deletes
// the chosen workout in either listing.
class frmFindScheduledWorkout : public ScheduleLookupWindow
{
    Q_OBJECT

public:
    // The item data of a line: the workout it stands for (WorkoutFinder::ListedWorkout).
    static constexpr int WorkoutRole = Qt::UserRole;

    explicit frmFindScheduledWorkout(QWidget* parent = nullptr);
    ~frmFindScheduledWorkout() override;

    // List the user's scheduled workouts of the mode word ("All Weights", "All Cardio" or
    // "All Stretching") in the window's one instance, for editing or for deleting, and show it.
    static frmFindScheduledWorkout* EditScheduledWorkouts(const QString& strWorkout, qint32 lngTrainee);
    static frmFindScheduledWorkout* DeleteScheduledWorkouts(const QString& strWorkout);
    static frmFindScheduledWorkout* openInstance();

    // Lists the mode's workouts again.
    void RefreshRecords();
    // Deletes the chosen workout with its notes after a question, and lists again.
    void DeleteRecord();

    QString workoutType() const { return m_workoutType; }
    bool deleteMode() const { return m_deleteMode; }

private:
    static frmFindScheduledWorkout* present(const QString& workout, bool deleteMode, qint32 user);
    bool fill(qint32 user);
    void doubleClicked() override;
    std::optional<WorkoutFinder::ListedWorkout> chosen() const;

    const QScopedPointer<Ui::frmFindScheduledWorkout> m_ui;
    QString m_workoutType;
    bool m_deleteMode = false;
};

} // namespace Korvane
