#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

namespace Korvane::Bench {

// A table that a user's log rows go into, with the columns that hold the user's number.
struct LogTable
{
    QString table;
    QStringList userColumns;
};

// Every table in which a user keeps a dated log: the logged workouts and their notes, the body
// weight and activity logs, and the fitness tests.
const QList<LogTable>& logTables();

// Every table in which a user's workouts and tasks are scheduled.
const QList<LogTable>& scheduleTables();

// Adds one row a day for the given number of days ending on `last` to the table, owned by the
// user in each user column. The date columns take the day, the time columns a time of day; every
// other column a value of its type.
void addDailyRows(const QSqlDatabase& db, const LogTable& table, qint32 user, const QDate& last, int days);

// A user's daily rows in every log table, in one transaction.
void addDailyLogs(const QSqlDatabase& db, qint32 user, const QDate& last, int days);

// A user's daily rows in every schedule table, in one transaction.
void addDailySchedules(const QSqlDatabase& db, qint32 user, const QDate& last, int days);

} // namespace Korvane::Bench
