#include "ScheduledDays.h"

#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"

namespace Korvane::ScheduledDays {

QSet<int> inMonth(const QSqlDatabase& db, qint32 user, const QDate& month)
{
    const QDate first(month.year(), month.month(), 1);
    const QDate last(month.year(), month.month(), month.daysInMonth());
    QSet<int> days;
    for (const WorkoutKind kind : allKinds()) {
        if (const GridKind* grid = GridKind::of(kind)) {
            for (const QDate& day : ScheduleRows(db, *grid).daysBetween(user, first, last)) {
                days.insert(day.day());
            }
        }
    }
    return days;
}

} // namespace Korvane::ScheduledDays
