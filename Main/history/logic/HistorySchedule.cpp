#include "HistorySchedule.h"

#include "core/Database.h"

namespace Korvane::History {

void WriteTodaysSchedule(const QSqlDatabase& db, qint32 user, const Span& span)
{
    Q_UNUSED(user);
    Q_UNUSED(span);
    Sql::exec(QStringLiteral("DELETE FROM ScheduleWorkFile"), {}, db);
}

} // namespace Korvane::History
