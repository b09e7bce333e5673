#pragma once

#include "schedule/logic/CalendarMonths.h"
#include "worksheets/logic/CompletedSteps.h"
#include "worksheets/logic/WorkSheetOptions.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <array>
#include <memory>

class QAbstractButton;
class QDateEdit;
class QGroupBox;
class QLabel;
class QTimeEdit;

namespace Ui {
class frmReportOptions;
}

namespace Korvane {

class OptionGroup;

namespace WorkSheets {
class ReportObject;
}

// "Create Workout Sheet": the signed-in user chooses the scheduled workouts of one date and time,
// or of a date range, the blank logging grids and, for each kind, a completed workout to print
// beside them, and views the sheet. The calendar shows the month's days with scheduled workouts in
// bold.
class frmReportOptions : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1028;

    explicit frmReportOptions(QWidget* parent = nullptr);
    ~frmReportOptions() override;

    // Sets the window's one instance up for the signed-in user (loaded first when there is none),
    // the calendar at the month of the main calendar's date, and shows it modeless. Only the kind is
    // used.
    static frmReportOptions* SelectReportOptions(const QString& strReport, const QString& strReportName,
                                                 qint32 lngTrainee, bool blnWorkoutReport);
    static frmReportOptions* openInstance();

    // The completed-workout lookup's answer: the kind word, the workout's name, date and time.
    void PassBackLookups(const QString& strCallingProc, const QString& strWorkout, const QString& strDate,
                         const QString& strTime);
    // The day list's answer: the scheduled workout's date and time; the sheet is then of that one.
    void PassDateTime(const QString& strDate, const QString& strTime);

    // Marks the scheduled days of the shown month in bold.
    void PopulateCalendar();
    // Worksheet > View Worksheet: builds the sheet of the chosen workouts and shows it.
    void mnuShow_Click();
    // Worksheet > Workout Schedule: the schedule print window, beside this one.
    void mnuSchedule_Click();

    QString statusText() const;

private:
    // One kind's row of controls.
    struct KindControls
    {
        QGroupBox* frame = nullptr;
        OptionGroup* choices = nullptr;
        QAbstractButton* lookup = nullptr;
        QLabel* workout = nullptr;
        QDateEdit* date = nullptr;
        QTimeEdit* time = nullptr;
    };

    void Form_Load();
    void buildMenus(QMenu* helpMenu);
    void buildKind(WorkSheetOptions::Kind kind);
    void setUp(const QString& kind);
    SheetRequest request() const;
    // The number of lines the chosen sheet prints; nullopt when that could not be found out.
    std::optional<qint64> GenerateWorkSheet();
    void setStatus(const QString& text);
    WorkSheetOptions::Choice choice(WorkSheetOptions::Kind kind) const;
    void setLabelWhite(QLabel* label, bool white);

    void calendarDateSelected();
    void calendarMonthChanged(int year, int month);
    void choiceClicked(WorkSheetOptions::Kind kind, int index);
    void cmdLookup_Click(WorkSheetOptions::Kind kind);
    void chkDateRange_Click();
    void dateRangeTicked();
    void dateRangeUnticked();

    // The lists of picked workouts: the day's scheduled workouts and a kind's completed workouts.
    void showScheduledWorkouts(const QDate& day);
    void showCompletedWorkouts(WorkSheetOptions::Kind kind);

    // Puts each kind's completed workout beside the schedule, as its choice says.
    void settleCompletedWorkouts();
    // The completed-workout steps of each kind: "Most Recent Workout" finds the workout scheduled at
    // the sheet's date and time and loads its latest earlier completion; "Choose Workout" checks the
    // workout completed at the kind's date and time and loads it. Each sets its kind's flags.
    void WorkSheetMostRecentFlex();
    void LoadRecentWorkOutFlex();
    void WorkSheetAddDateFlex();
    void LoadWorkFileFlex();
    void WorkSheetMostRecentCardio();
    void LoadRecentWorkOutCardio();
    void WorkSheetAddDateCardio();
    void LoadCardioWorkfile();
    void WorkSheetMostRecent();
    void LoadRecentWorkOut();
    void WorkSheetAddDate();
    void LoadWorkFile();
    // What those steps share: a kind's flags and its chosen workout's date and time.
    void runCompleted(WorkoutKind kind, CompletedStep step);

    const QScopedPointer<Ui::frmReportOptions> m_ui;
    QLabel* m_status = nullptr;
    std::array<KindControls, WorkSheetOptions::KindCount> m_kinds;
    QString mstrReportKind;
    // The month of the day last picked: a pick in another month only changes it.
    CalendarMonths::PickedMonth m_pickedMonth;
    QDate mdtmShownMonth;
    std::unique_ptr<WorkSheets::ReportObject> m_reports;
    // The completed-workout flags: each loader sets or clears its kind's.
    WorkSheetOptions::Flags m_flags;
    CompletedSteps m_completed;
};

} // namespace Korvane
