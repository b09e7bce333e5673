#pragma once

#include "WorkoutListWindow.h"

#include <functional>

namespace Korvane {

// "Workouts by Date": the workouts the signed-in user has scheduled on a day chosen on a calendar,
// one line for each kind and time of day. Opened for the worksheet dialog, a double click hands the
// line's date and time back and closes it; opened for viewing, it only shows them.
class frmCalendarLookup : public WorkoutListWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1000;

    // Takes the date (the locale's short date) and the time ("hh:mm AMPM") of the line picked.
    using PassDateTime = std::function<void(const QString& date, const QString& time)>;

    explicit frmCalendarLookup(QWidget* parent = nullptr);
    ~frmCalendarLookup() override;

    // Lists the day's scheduled workouts in the window's single instance and shows it; a day without
    // any leaves the window closed. With `passDateTime` (the worksheet dialog's), a double click on a
    // line hands its date and time to it; without, the list is for viewing only.
    static frmCalendarLookup* LoadCalendar(const QDate& dtmDate, PassDateTime passDateTime = {});
    static frmCalendarLookup* openInstance();

    void lstWorkouts_DblClick();

private:
    void LoadRecords();

    QDate m_lookupDate;
    PassDateTime m_passDateTime;
};

} // namespace Korvane
