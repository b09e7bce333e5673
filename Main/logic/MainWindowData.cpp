/*
 * Answers three questions of the main window from the database: which days of a month have
 * something scheduled, what a day's tasks are as one text, and whether a user has a questionnaire.
 * Each is a separate read that keeps no state between calls.
 */
#include "MainWindowData.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTime>

namespace Korvane::MainWindowData {
namespace {

// Takes "HH:mm" first, then "HH:mm:ss"; a null or other text gives an empty string, so the task is
// still listed, without a time.
QString taskTime(const QVariant& stored)
{
    const QString text = stored.isNull() ? QString() : stored.toString().trimmed();
    QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
    if (!time.isValid()) {
        time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    }
    if (!time.isValid()) {
        return QString();
    }
    const QLocale locale;
    // Hours 0 and 12 both show as 12: "00:05" becomes 12:05 with the morning text, "13:30" becomes
    // 1:30 with the afternoon text.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? locale.amText() : locale.pmText());
}

} // namespace

QSet<int> scheduledDays(const QSqlDatabase& db, qint32 user, const QDate& inMonth)
{
    const QString first = SystemFormats::isoDate(QDate(inMonth.year(), inMonth.month(), 1));
    const QString last = SystemFormats::isoDate(QDate(inMonth.year(), inMonth.month(), inMonth.daysInMonth()));
    QSet<int> days;
    for (const auto& [table, date, owner] :
         {std::tuple{"WorkOutSchedule", "Schedule_Date", "Schedule_TraineeId"},
          {"CardioSchedule", "CardioSchedule_Date", "CardioSchedule_TraineeId"},
          {"StretchingSchedule", "StretchingSchedule_Date", "StretchingSchedule_TraineeId"}}) {
        // ISO dates sort as text in date order, so BETWEEN works on the stored texts. Only the
        // constants above go into the SQL by arg(); the values are bound.
        QSqlQuery rows = Sql::exec(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ? AND %1 BETWEEN ? AND ?")
                                       .arg(QLatin1String(date), QLatin1String(table), QLatin1String(owner)),
                                   {user, first, last}, db);
        while (rows.next()) {
            // The first ten characters are the date, which drops a time stored after it.
            const QDate day = QDate::fromString(rows.value(0).toString().left(10), Qt::ISODate);
            if (day.isValid()) {
                days.insert(day.day());
            }
        }
    }
    return days;
}

// Each task takes a line followed by an empty one, in order of time; Task_Id settles the order of
// tasks at the same time.
QString tasksText(const QSqlDatabase& db, qint32 user, const QDate& day)
{
    QSqlQuery tasks = Sql::exec(QStringLiteral("SELECT Task_Time, Task_Description FROM TaskSchedule WHERE "
                                               "Task_TraineeId = ? AND Task_Date = ? ORDER BY Task_Date, Task_Time, "
                                               "Task_Id"),
                                {user, SystemFormats::isoDate(day)}, db);
    QString text;
    while (tasks.next()) {
        const QVariant description = tasks.value(1);
        text += taskTime(tasks.value(0)) + QStringLiteral("   ") +
                (description.isNull() ? QString() : description.toString().trimmed()) + QStringLiteral("\r\n\r\n");
    }
    return text;
}

bool hasQuestionnaire(const QSqlDatabase& db, qint32 user)
{
    return Sql::exec(QStringLiteral("SELECT 1 FROM Parq WHERE Parq_TraineeId = ? LIMIT 1"), {user}, db).next();
}

} // namespace Korvane::MainWindowData
