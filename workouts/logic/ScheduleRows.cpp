/*
 * Answers questions about a user's scheduled workouts: whether a minute is taken, which workout
 * stands there, and which days hold one. Times are compared to the minute, so a stored time with
 * seconds matches one without. Dates are compared as ISO text and weekdays as English names. The
 * methods only read, and those that need just a yes or no stop at the first row.
 */
#include "WorkoutRows.h"

#include "RowConditions.h"
#include "StoredNames.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QLocale>

namespace Korvane {

using namespace RowSql;
using StoredNames::quoted;

ScheduleRows::ScheduleRows(QSqlDatabase db, const GridKind& kind) : WorkoutRows(std::move(db), kind, kind.schedule) {}

// Has two modes. With an end date it looks at one weekday throughout the range, both ends
// included; without one it looks at the single day "from" and ignores the weekday.
bool ScheduleRows::anyAtMinute(qint32 user, const QTime& time, const QDate& from, const std::optional<QDate>& to,
                               int weekday) const
{
    const WorkoutTable& t = m_table;
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND substr(%3, 1, 5) = ?")
                      .arg(quoted(t.table), quoted(t.user), quoted(t.time));
    // User and minute fill the first two marks; each branch below adds its marks and its values in
    // the same order.
    QVariantList values{user, minuteOf(time)};
    if (to) {
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ? AND %2 = ?").arg(quoted(t.date), quoted(t.weekday));
        // The C locale always gives English names, 1 being Monday and 7 Sunday. The user's locale
        // would yield names that do not match the stored ones on a system in another language.
        values << SystemFormats::isoDate(from) << SystemFormats::isoDate(*to) << QLocale::c().dayName(weekday);
    } else {
        sql += QStringLiteral(" AND %1 = ?").arg(quoted(t.date));
        values << SystemFormats::isoDate(from);
    }
    // Any row found yields the constant 1, so a valid result means that a row exists, whatever its
    // columns hold.
    return Sql::scalar(sql + QStringLiteral(" LIMIT 1"), values, m_db).isValid();
}

// No date is part of the condition: a row of this workout on that weekday counts in any week, past
// or future.
bool ScheduleRows::anyOfDesignOnWeekday(qint32 user, const WorkoutNames& names, const QTime& time, int weekday) const
{
    const WorkoutTable& t = m_table;
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ? AND %5 = ? AND "
                                       "substr(%6, 1, 5) = ? AND %7 = ? LIMIT 1")
                            .arg(quoted(t.table), quoted(t.user), quoted(t.program), quoted(t.name), quoted(t.type),
                                 quoted(t.time), quoted(t.weekday));
    return Sql::scalar(sql,
                       {user, names.program, names.workout, names.type, minuteOf(time), QLocale::c().dayName(weekday)},
                       m_db)
        .isValid();
}

std::optional<WorkoutNames> ScheduleRows::namesAtMinute(qint32 user, const QDate& day, const QTime& time) const
{
    // The dated match fixes user and day, and the minute is added to it before conditionOf() turns
    // both into SQL.
    RowMatch match = RowMatch::dated(user, day);
    match.minute = time;
    const Condition condition = conditionOf(m_table, match);
    Sql::Query query = Sql::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 ORDER BY %6 LIMIT 1")
                                     .arg(quoted(m_table.program), quoted(m_table.type), quoted(m_table.name),
                                          quoted(m_table.table), condition.sql(), quoted(m_table.order)),
                                 condition.values, m_db);
    if (!query.next()) {
        return std::nullopt;
    }
    // The selected columns follow the order in which these braces fill WorkoutNames: program,
    // type, workout. A change to one order needs the same change to the other.
    return WorkoutNames{listed(query.value(0)), listed(query.value(1)), listed(query.value(2))};
}

QSet<QDate> ScheduleRows::daysBetween(qint32 user, const QDate& first, const QDate& last) const
{
    const WorkoutTable& t = m_table;
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ? AND %1 BETWEEN ? AND ?")
                                    .arg(quoted(t.date), quoted(t.table), quoted(t.user)),
                                {user, SystemFormats::isoDate(first), SystemFormats::isoDate(last)}, m_db);
    QSet<QDate> days;
    while (rows.next()) {
        // Ten characters are the length of an ISO date, so a time stored after the date is
        // dropped: "2024-03-05 00:00:00" is read as 5 March. Texts that differ only in that time
        // become one day in the set, and unreadable ones are left out.
        const QDate day = QDate::fromString(rows.value(0).toString().left(10), Qt::ISODate);
        if (day.isValid()) {
            days.insert(day);
        }
    }
    return days;
}

} // namespace Korvane
