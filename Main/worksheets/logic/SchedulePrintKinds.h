#pragma once

#include <QString>

// The two reports of the "Workout Schedule" / "Completed Workouts" print window, and what tells
// them apart.
namespace Korvane::SchedulePrintKinds {

struct KindRow
{
    const char* kind;       // what its callers ask for
    const char* caption;    // the window's caption
    int helpContextId;      // the window's help topic
    const char* generating; // the status while its table is filled; none for the schedule
    const char* loading;    // the status once it is filled
    const char* ready;      // the status once the report is shown
    const char* reportKey;
    const char* filler; // the fill's procedure name in the error log
    bool completed;     // completed workouts, else scheduled ones
};

// The row of a kind, exactly as written; nullptr for any other text.
const KindRow* of(const QString& kind);

// The row of the window as it stands before any kind is given.
const KindRow& first();

// The status when the fill found nothing to print.
QString noRecords();

} // namespace Korvane::SchedulePrintKinds
