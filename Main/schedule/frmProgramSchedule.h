#pragma once

#include "schedule/logic/CalendarMonths.h"
#include "schedule/logic/ScheduleStore.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace Ui {
class frmProgramSchedule;
}

namespace Korvane {

// "Schedule Workouts": the signed-in user combines at most one stretching, one cardio and one
// weights design, chooses one date or a weekday within a date range and a time of day, and saves
// them to the schedule; the calendar shows the days of the month that hold scheduled workouts. The
// menus also list the scheduled workouts of a kind for editing or deleting.
class frmProgramSchedule : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1012;
    static constexpr int NamesRole = Qt::UserRole; // the item data of a combined line: the design's names

    explicit frmProgramSchedule(QWidget* parent = nullptr);
    ~frmProgramSchedule() override;

    // Shows the window's one instance without blocking, a new one loaded first; opened by the wizard
    // (true) its closing leaves the main window alone.
    static frmProgramSchedule* WizardShowForm(bool blnShowWizard);
    static frmProgramSchedule* openInstance();
    // What closing a window opened from the main window runs: the main window marks its calendar and
    // shows itself.
    static void setClosedHandler(std::function<void()> handler);
    // What Workout > Workout Sheet and Workout > Schedule open: the workout sheet's options and the
    // schedule print window. Each command waits until it is given.
    static void setSheetHandlers(std::function<void()> workoutSheet, std::function<void()> schedule);
    // What a day picked on the calendar within the month on show opens: the day's scheduled workouts.
    static void setDayLookup(std::function<void(const QDate&)> lookup);

    // Puts the design in place of the kind's in the combination and shows the window.
    void LoadFindWorkout(WorkoutKind kind, const WorkoutNames& names);
    // Rebuilds the combination's list from its work table.
    void RefreshList();
    // Marks the days of the shown month that hold the user's scheduled workouts.
    void PopulateCalendar();
    void mnuProgramSave_Click();
    // Shows the combined designs as one report.
    void mnuPreview_Click();
    void imgClearAll_Click();
    void chkDateRange_Click();

    QString statusText() const;
    QAction* command(const QString& name) const;

signals:
    // Every status text the window shows, in order.
    void statusShown(const QString& text);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void buildMenus(QMenu* fileMenu);
    void findDesigns(WorkoutKind kind);
    void listScheduled(WorkoutKind kind, bool deleting);
    void setStatus(const QString& text);
    // Stands the column headings over the combined list's columns.
    void layOutColumns();
    Combination combination() const;
    SchedulePlan plan(const Combination& designs) const;
    void report(const SchedulePlan& plan, const ScheduleResult& result);
    // The save's last steps: status "Ready" and the calendar marked again.
    void saveEnded();
    // A save declined, or one with nothing combined: says so, then the last steps.
    void nothingToSchedule();

    const QScopedPointer<Ui::frmProgramSchedule> m_ui;
    QLabel* m_status = nullptr;
    // The month of the day last picked on the calendar: a pick in another month only changes it.
    CalendarMonths::PickedMonth m_pickedMonth;
    QDate m_calendarDate;
    bool m_fromWizard = false;
    bool m_saving = false;
};

} // namespace Korvane
