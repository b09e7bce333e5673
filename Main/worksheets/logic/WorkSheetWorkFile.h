#pragma once

#include "SheetRequest.h"

#include <QSqlDatabase>

namespace Korvane {

// The workout sheet's table, WorkSheetWorkFile: one row per exercise line of the workouts a sheet
// prints, weights first, then cardio, then stretching, each with its workout's note; the lines are
// read back in the order they were added. Schedule_Order (and Workfile_Type on completed lines)
// holds 3 weights, 2 cardio, 1 stretching. The connection fills and empties a table of its own
// (Sql::ownWorkTable), which the sheets then read through it.
class WorkSheetWorkFile
{
public:
    // The ways the program fills the table, each a row of the selections' table.
    enum class Selection
    {
        Scheduled,   // the user's scheduled workouts at a date and minute, or within a period
        DayOfUser,   // the day's scheduled workouts stored under the user's own number (no member kept)
        DayOfMember, // the day's scheduled workouts of the member kept, stored under the user's number
        Completed,   // the user's completed workouts of a day or a period
        Results,     // one completed workout of the user: its names at its date and minute
    };

    // The day's selection for the member the main window keeps.
    static Selection dayFor(qint32 member) { return member == 0 ? Selection::DayOfUser : Selection::DayOfMember; }

    explicit WorkSheetWorkFile(QSqlDatabase db);

    // Empties the table and fills it with the selection's rows, in one transaction, showing the
    // selection's progress through the status: the number of rows found, 0 when there is nothing to
    // print (the table is then left empty). A failure (an AppError) stores nothing.
    qint64 fill(Selection selection, const SheetRequest& request, const SheetStatus& status = {}) const;

    // Empties the table: the sheet of no workout holds nothing of an earlier one.
    void empty() const;

private:
    QSqlDatabase m_db;
};

} // namespace Korvane
