#pragma once

#include "GridDialog.h"
#include "logic/HeartRateCalculator.h"

#include <QScopedPointer>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class frmCardioGrid;
}

namespace Korvane {

// "Cardio Workout Entry": the cardio grid. Its header names the workout, its rows are the exercises
// with their duration, intensity, heart rate, options and rest, each picked from the user's lists;
// the "Intensity %" calculator turns an intensity picked in a row into a target heart rate from the
// user's newest heart-rate test. In the exercise-entry library it logs completed workouts.
class frmCardioGrid : public GridDialog
{
    Q_OBJECT

public:
    explicit frmCardioGrid(QWidget* parent = nullptr);
    ~frmCardioGrid() override;

    // Shows the library's one cardio grid without blocking; an open one comes to the front as it is.
    static frmCardioGrid* showWindow();

    void Form_Load();
    // Puts a workout picked in the finder into the window, from the log or else the schedule.
    void LoadSelectedCardioWorkout(const QString& strType, const QString& strProgram, const QString& strWorkout,
                                   const QDate& date, const QTime& time, bool strEditMode);

    // Readies the calculator from the user's newest test, heart-rate reserve first; with no test of
    // either kind it says so once and stays off while the window is open.
    void GetHeartRateRange();
    // Works out the heart rate of the intensity picked in the row.
    void HeartRateCalc(int row, const QString& intensity);
    // A click on a method: 0 heart-rate reserve, 1 percent of maximum.
    void optCalcMethod_Click(int index);

private:
    using Method = HeartRateCalculator::Method;

    QAbstractButton* option(Method method) const;
    void enableCalculator(bool enabled);
    void emptyCalculator();

    const QScopedPointer<Ui::frmCardioGrid> m_ui;
    QButtonGroup* m_methods;
    bool m_calcEnabled = false;
    Method m_method = Method::Reserve;
    HeartRateCalculator::HeartRateTest m_test;
};

} // namespace Korvane
