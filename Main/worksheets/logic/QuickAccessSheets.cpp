/*
 * Tells the two one-click sheets apart and sends each fill to the class that owns its work table.
 * That class first picks a selection from the request's member, then fills by it, and its row
 * count is returned unchanged.
 */
#include "QuickAccessSheets.h"

#include "ScheduleWorkFile.h"
#include "WorkSheetWorkFile.h"

namespace Korvane::QuickAccessSheets {

const SheetRow& row(Sheet sheet)
{
    static const SheetRow workoutSheet{"WorkOuts", "cmdQuickWorkout_Click", "GenerateCurrentWorkSheet", true};
    static const SheetRow schedule{"Schedule", "cmdTodaysWorkout_MouseDown", "WriteTodaysSchedule", false};
    return sheet == Sheet::WorkoutSheet ? workoutSheet : schedule;
}

qint64 fill(Sheet sheet, const QSqlDatabase& db, const SheetRequest& request, const SheetStatus& status)
{
    if (sheet == Sheet::WorkoutSheet) {
        return WorkSheetWorkFile(db).fill(WorkSheetWorkFile::dayFor(request.member), request, status);
    }
    // Member 0 gives the schedule's DayOfUser, any other number DayOfMember.
    return ScheduleWorkFile(db).fill(ScheduleWorkFile::dayFor(request.member), request, status);
}

QString nothingScheduled()
{
    return QStringLiteral("There are no workouts scheduled for today. ");
}

} // namespace Korvane::QuickAccessSheets
