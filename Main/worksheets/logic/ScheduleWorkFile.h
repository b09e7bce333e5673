#pragma once

#include "SheetCopy.h"
#include "SheetRequest.h"

#include <QSqlDatabase>

namespace Korvane {

// The schedule sheet's table, ScheduleWorkFile: one row per scheduled occurrence (its first
// exercise row), each kind's rows in ascending occurrence number. Schedule_Counter, where written,
// holds 3 weights, 2 cardio, 1 stretching. Rows without an occurrence number are never copied.
// fill() fills a table of the connection's own (Sql::ownWorkTable), which the sheets then read through it.
class ScheduleWorkFile
{
public:
    // The ways the program fills the table, each a row of the selections' table.
    enum class Selection
    {
        DayOfUser,   // the calendar day, no member kept: stretching first, with the kind codes
        DayOfMember, // the calendar day, a member kept: weights first, without the kind codes
        Period,      // a day or a period of the "Workout Schedule" window: stretching first, with the codes
        History,     // the dates of a user's history: as Period, without progress texts
    };

    // The calendar day's selection for the member the main window keeps.
    static Selection dayFor(qint32 member) { return member == 0 ? Selection::DayOfUser : Selection::DayOfMember; }

    explicit ScheduleWorkFile(QSqlDatabase db);

    // Empties the table and fills it with the selection's rows, in one transaction, showing the
    // selection's progress through the status: the number of schedule rows found, those without an
    // occurrence number included, 0 when there is nothing to print. The table is left empty when
    // nothing is copied. A failure (an AppError) stores nothing.
    qint64 fill(Selection selection, const SheetRequest& request, const SheetStatus& status = {}) const;
    // The same in two steps, as SheetCopy's stage() and fillFromStage() take them, without progress
    // texts: the rows gathered on the connection, reading the file only; then the table filled with them.
    void stage(Selection selection, const SheetRequest& request) const;
    void fillFromStage() const;
    // The rows fill() would copy, read without the table: each kind's, in the order fill() adds them,
    // with those of the columns `wanted` it writes.
    std::vector<SheetCopy::KindRows> rowsOf(Selection selection, const SheetRequest& request,
                                            const QList<const char*>& wanted) const;
    // The rows stage() gathered, as fillFromStage() copies them, with those of the columns `wanted`.
    SheetCopy::KindRows stagedRows(Selection selection, const QList<const char*>& wanted) const;

private:
    QSqlDatabase m_db;
};

} // namespace Korvane
