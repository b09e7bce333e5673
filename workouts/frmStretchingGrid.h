#pragma once

#include "GridDialog.h"

#include <QScopedPointer>

namespace Ui {
class frmStretchingGrid;
}

namespace Korvane {

// "Stretching Workout Entry": the stretching grid. Its header names the workout, its rows are the
// stretches with their warm-up, hold and rest times and the body part worked, each picked from the
// user's lists. In the exercise-entry library it logs completed workouts.
class frmStretchingGrid : public GridDialog
{
    Q_OBJECT

public:
    explicit frmStretchingGrid(QWidget* parent = nullptr);
    ~frmStretchingGrid() override;

    // Shows the library's one stretching grid without blocking; an open one comes to the front as it is.
    static frmStretchingGrid* showWindow();

    void Form_Load();
    // Puts a workout picked in the finder into the window, from the log or else the schedule.
    void LoadSelectedStretchingWorkout(const QString& strType, const QString& strProgram, const QString& strWorkout,
                                       const QDate& strDate, const QTime& strTime, bool strEditMode);

private:
    const QScopedPointer<Ui::frmStretchingGrid> m_ui;
};

} // namespace Korvane
