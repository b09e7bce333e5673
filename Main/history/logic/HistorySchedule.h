#pragma once

#include "HistoryLoad.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariant>

#include <array>

namespace Korvane::History {

// A scheduled workout as the schedule's work table holds it: date, time, day, type, program and name.
using ScheduledRow = std::array<QVariant, 6>;

// Fills the schedule's work table with one row per scheduled workout of the user in the span, and no
// other row; runs inside the caller's transaction.
void WriteTodaysSchedule(const QSqlDatabase& db, qint32 user, const Span& span);

// The rows WriteTodaysSchedule() writes, read without the table, in the order the history reads the
// table: by date and time (as the database orders texts), then by kind code, then in the order written.
QList<ScheduledRow> TodaysScheduleRows(const QSqlDatabase& db, qint32 user, const Span& span);

} // namespace Korvane::History
