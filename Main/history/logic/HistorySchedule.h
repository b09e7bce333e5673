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
// other row, in two steps: StageTodaysSchedule() gathers the rows in a table of the connection's own,
// reading the file and writing nothing of it; WriteTodaysSchedule() then empties the work table and
// fills it with the rows gathered on the connection, inside the caller's transaction.
void StageTodaysSchedule(const QSqlDatabase& db, qint32 user, const Span& span);
void WriteTodaysSchedule(const QSqlDatabase& db);

// The rows WriteTodaysSchedule() writes, read without the table, in the order the history reads the
// table: by date and time (as the database orders texts), then by kind code, then in the order written.
QList<ScheduledRow> TodaysScheduleRows(const QSqlDatabase& db, qint32 user, const Span& span);
// The same rows, read from those StageTodaysSchedule() gathered on the connection.
QList<ScheduledRow> StagedScheduleRows(const QSqlDatabase& db);

} // namespace Korvane::History
