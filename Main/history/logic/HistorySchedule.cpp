#include "HistorySchedule.h"

#include "worksheets/logic/ScheduleWorkFile.h"

namespace Korvane::History {

void WriteTodaysSchedule(const QSqlDatabase& db, qint32 user, const Span& span)
{
    // All dates: every day an ISO date can name.
    const SheetDates dates =
        span.range ? SheetDates::between(span.from, span.to) : SheetDates::between(QDate(1, 1, 1), QDate(9999, 12, 31));
    ScheduleWorkFile(db).fill(ScheduleWorkFile::Selection::History, {user, 0, dates});
}

} // namespace Korvane::History
