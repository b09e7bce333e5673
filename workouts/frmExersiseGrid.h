#pragma once

#include "GridDialog.h"

#include <QScopedPointer>

class QAction;

namespace Ui {
class frmExersiseGrid;
}

namespace Korvane {

// "Weight Workout Entry": the weights grid. Its header names the workout, its rows are the exercises
// with their sets, repetitions, weight, tempo, rest and percent of maximum, each picked from the
// user's lists; the "Intensity %" calculator works out a percentage of a maximum weight. In the
// exercise-entry library it logs completed workouts.
class frmExersiseGrid : public GridDialog
{
    Q_OBJECT

public:
    explicit frmExersiseGrid(QWidget* parent = nullptr);
    ~frmExersiseGrid() override;

    // Shows the library's one weights grid without blocking; an open one comes to the front as it is.
    static frmExersiseGrid* showWindow();

    void Form_Load();
    // Puts a workout picked in the finder into the window, from the log or else the schedule.
    void LoadSelectedWeightWorkout(const QString& strType, const QString& strProgram, const QString& strWorkout,
                                   const QDate& date, const QTime& time, bool strEditMode);
    // A maximum taken from the max-weight list.
    void PassMaxWeight(qint16 intMaxWeight);
    // Intensity % > Max Weight and the lookup button: the max-weight list, whose pick comes back
    // through PassMaxWeight.
    void mnuMaxWeight_Click();

    // The calculator's boxes were left: the working weight is worked out again.
    void calculate();

private:
    void percentPicked(int row, const QString& value);
    void emptyCalculator();

    const QScopedPointer<Ui::frmExersiseGrid> m_ui;
    QAction* m_maxWeight = nullptr;
    QAction* m_addWeight = nullptr;
    QAction* m_round = nullptr;
};

} // namespace Korvane
