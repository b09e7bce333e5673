#pragma once

#include "WorkoutListWindow.h"

#include <QPointer>

namespace Korvane {

class frmFilter;

// "Workout Lookup", the completed workouts: the signed-in user's completed weights, cardio and
// stretching workouts, one line each, grouped by date and time. Its Workout List menu narrows the
// list through the filter window and lists everything again; a click on a line shows that workout's
// results sheet. The main window stays hidden while it is open.
class frmExerciseResults : public WorkoutListWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1031;

    explicit frmExerciseResults(QWidget* mainWindow = nullptr, QWidget* parent = nullptr);
    ~frmExerciseResults() override;

    // Shows the window's single instance over the signed-in user's completed workouts and hides the
    // main window, which comes back when the list closes.
    static frmExerciseResults* showWindow(QWidget* mainWindow);
    static frmExerciseResults* openInstance();

    // Lists the workouts of the full list that pass the filter; a filter of no criterion kind leaves
    // the list as it is.
    void PassBackFilter(const CompletedWorkouts::Filter& filter);
    // The results sheet of the chosen line.
    void imgLoad_Click();

    // The filter window, when one is open.
    frmFilter* filterWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadRecords();
    void openFilter(bool all, bool type, bool program, bool workout);
    // Fills the sheet of the workout and shows it: false when nothing was shown.
    bool showSheet(const CompletedWorkouts::Workout& workout);

    QPointer<QWidget> m_main;
    QPointer<frmFilter> m_filter;
    qint32 m_user = 0;
    // The full list's workouts, as this window's last rebuild found them.
    QList<CompletedWorkouts::Workout> m_workouts;
};

} // namespace Korvane
