#pragma once

#include "HistoryLoad.h"

#include <QSqlDatabase>

namespace Korvane::History {

// Fills the schedule's work table with one row per scheduled workout of the user in the span, and no
// other row; runs inside the caller's transaction.
void WriteTodaysSchedule(const QSqlDatabase& db, qint32 user, const Span& span);

} // namespace Korvane::History
