#pragma once

#include <QDate>
#include <QSet>
#include <QSqlDatabase>

namespace Korvane::ScheduledDays {

// The days of the given date's month on which the user has a weights, cardio or stretching workout
// scheduled.
QSet<int> inMonth(const QSqlDatabase& db, qint32 user, const QDate& month);

} // namespace Korvane::ScheduledDays
