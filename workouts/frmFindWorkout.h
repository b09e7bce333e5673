#pragma once

#include "LibraryWindow.h"
#include "logic/WorkoutFinderModel.h"

#include <QDialog>
#include <QScopedPointer>

#include <memory>
#include <optional>

namespace Ui {
class frmFindWorkout;
}

namespace Korvane {

// "Select Workout": the logged workout finder, through which the entry grids find the workout to log,
// edit, delete or export. A grid's Workouts menu lists the user's today's, scheduled or completed
// workouts of its kind here, one line each; a double click hands the chosen workout to the grid of its
// kind or to the export window, and Delete removes a chosen completed workout.
class frmFindWorkout : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1000;
    // The item data of a line: the workout it stands for (WorkoutFinder::ListedWorkout).
    static constexpr int WorkoutRole = WorkoutFinder::LineModel::WorkoutRole;

    explicit frmFindWorkout(QWidget* parent = nullptr);
    ~frmFindWorkout() override;

    // Lists the user's workouts of the mode word in the window's one instance (made by the first call)
    // and shows it without blocking. `dtmCurrentDate` is the day of today's modes; the message word
    // "Delete" makes a double click point to the Delete button. Any other mode word lists nothing and
    // leaves the list, caption and status as they were. A listing that fails lists nothing of the
    // mode, and opens no window: nullptr when none was open.
    static frmFindWorkout* LoadTodaysSchedule(const QString& strWorkoutType, qint32 lngTrainee,
                                              const QDate& dtmCurrentDate, const QString& strMessage);
    static frmFindWorkout* openInstance();

    void lstWorkouts_DblClick();
    void imgDelete_Click();

    QString workoutType() const { return m_workoutType; }
    QString message() const { return m_message; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The chosen line: its five fields (empty without a chosen line) and the workout it stands for.
    struct Chosen
    {
        QStringList fields;
        std::optional<WorkoutFinder::ListedWorkout> workout;
    };

    // False when the window stays open: the export hint shows, or there is no export window.
    bool handOver(const WorkoutFinder::Mode& mode, const Chosen& chosen);
    bool fill(const QString& workoutType, qint32 user, const QDate& day, const QString& message);
    Chosen chosen() const;
    // Widens the columns to the lines' fields.
    void sizeList(); // the list as wide as its tab stops and as tall as its lines, in its font
    void layOutColumns();

    const QScopedPointer<Ui::frmFindWorkout> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    WorkoutFinder::LineModel* m_lines;
    QString m_workoutType;
    QString m_message;
};

} // namespace Korvane
