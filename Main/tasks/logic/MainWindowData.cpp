/*
 * Read-only queries on one user's data: the days of a month with something scheduled, a day's
 * tasks as text, and whether a questionnaire exists. The functions keep no state and work on the
 * connection they are given.
 */
#include "MainWindowData.h"

#include "tasks/logic/TaskText.h"
#include "tasks/logic/Tasks.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>

namespace Korvane::MainWindowData {
QSet<int> scheduledDays(const QSqlDatabase& db, qint32 user, const QDate& inMonth)
{
    // Both bounds count in BETWEEN: any day in February 2024 gives 2024-02-01 to 2024-02-29.
    const QString first = SystemFormats::isoDate(QDate(inMonth.year(), inMonth.month(), 1));
    const QString last = SystemFormats::isoDate(QDate(inMonth.year(), inMonth.month(), inMonth.daysInMonth()));
    QSet<int> days;
    for (const auto& [table, date, owner] :
         {std::tuple{"WorkOutSchedule", "Schedule_Date", "Schedule_TraineeId"},
          {"CardioSchedule", "CardioSchedule_Date", "CardioSchedule_TraineeId"},
          {"StretchingSchedule", "StretchingSchedule_Date", "StretchingSchedule_TraineeId"}}) {
        QSqlQuery rows = Sql::exec(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ? AND %1 BETWEEN ? AND ?")
                                       .arg(QLatin1String(date), QLatin1String(table), QLatin1String(owner)),
                                   {user, first, last}, db);
        while (rows.next()) {
            // Cuts off a time part: 2024-02-05T00:00:00 adds 5. The set merges days found in
            // several tables, and unreadable dates are skipped.
            const QDate day = QDate::fromString(rows.value(0).toString().left(10), Qt::ISODate);
            if (day.isValid()) {
                days.insert(day.day());
            }
        }
    }
    return days;
}

QString tasksText(const QSqlDatabase& db, qint32 user, const QDate& day)
{
    QString text;
    for (const Task& task : TaskStore(db).tasksOn(user, day)) {
        text +=
            TaskText::time(task.time) + QStringLiteral("   ") + task.description.trimmed() + QStringLiteral("\r\n\r\n");
    }
    return text;
}

bool hasQuestionnaire(const QSqlDatabase& db, qint32 user)
{
    // Existence is the whole question, so one row is enough.
    return Sql::exec(QStringLiteral("SELECT 1 FROM Parq WHERE Parq_TraineeId = ? LIMIT 1"), {user}, db).next();
}

} // namespace Korvane::MainWindowData
