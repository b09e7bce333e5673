#pragma once

#include "SheetRequest.h"

#include <QSqlDatabase>
#include <QString>

// The two sheets the main window's Quick Access prints in one click, both of the day selected on
// its calendar: the workout sheet and the workout schedule.
namespace Korvane::QuickAccessSheets {

enum class Sheet
{
    WorkoutSheet,
    Schedule,
};

struct SheetRow
{
    const char* reportKey;
    const char* procedure;     // the handler's name in the error log
    const char* fillProcedure; // the fill's name there
    bool gridsOff;             // the sheet prints without the blank logging grids
};
const SheetRow& row(Sheet sheet);

// Fills the sheet's table with the day's scheduled workouts of the request: those stored under the
// user's number, and of the member kept when there is one, showing its progress through the status.
// The number of schedule rows found.
qint64 fill(Sheet sheet, const QSqlDatabase& db, const SheetRequest& request, const SheetStatus& status = {});

// What either image says when the day holds nothing to print.
QString nothingScheduled();

} // namespace Korvane::QuickAccessSheets
