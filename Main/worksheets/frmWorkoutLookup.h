#pragma once

#include "WorkoutListWindow.h"

#include <functional>

namespace Korvane {

// "Workout Lookup", the completed-workout picker: the signed-in user's completed workouts of one
// kind, one line each, for the worksheet dialog to print one of them beside the schedule. Load, or a
// double click, hands the chosen workout's name, date and time back and closes the picker.
class frmWorkoutLookup : public WorkoutListWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1000;

    // Takes the kind word, the workout name, the date ("M/d/yyyy" as the locale writes its short
    // date) and the time ("hh:mm AMPM") of the workout picked.
    using PassBack = std::function<void(const QString& strCallingProc, const QString& strWorkout,
                                        const QString& strDate, const QString& strTime)>;

    explicit frmWorkoutLookup(QWidget* parent = nullptr);
    ~frmWorkoutLookup() override;

    // Lists the user's completed workouts of the kind word ("Weights", "Cardio" or "Stretching") in
    // the picker's single instance and shows it; a picked workout goes to `passBack`, and `closed`
    // runs whenever the picker closes. Any other word lists nothing.
    static frmWorkoutLookup* LoadRecords(const QString& strCallingProc, PassBack passBack,
                                         std::function<void()> closed);
    static frmWorkoutLookup* openInstance();

    void imgLoad_Click();
    QString callingProc() const { return m_callingProc; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool fill(const QString& callingProc);

    QString m_callingProc;
    PassBack m_passBack;
    std::function<void()> m_closed;
};

} // namespace Korvane
