#include "Tasks.h"

#include "core/UserPresence.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"

#include <QSqlQuery>

namespace Korvane {
namespace {

const char* const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString storedTime(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

std::optional<QTime> readTime(const QVariant& stored)
{
    const QString text = stored.isNull() ? QString() : stored.toString().trimmed();
    for (const QString& format : {QStringLiteral("HH:mm"), QStringLiteral("HH:mm:ss")}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid()) {
            return time;
        }
    }
    return std::nullopt;
}

} // namespace

QString TaskStore::weekdayName(const QDate& date)
{
    return QLatin1String(kWeekdays[date.dayOfWeek() - 1]);
}

QList<Task> TaskStore::tasksOn(qint32 user, const QDate& day) const
{
    Sql::Query rows =
        Sql::exec(QStringLiteral("SELECT Task_Id, Task_Date, Task_Time, Task_Description FROM TaskSchedule "
                                 "WHERE Task_TraineeId = ? AND Task_Date = ? ORDER BY Task_Time, Task_Id"),
                  {user, SystemFormats::isoDate(day)}, m_db);
    QList<Task> tasks;
    while (rows.next()) {
        Task task;
        task.id = rows.value(0).toLongLong();
        task.date = QDate::fromString(rows.value(1).toString(), Qt::ISODate);
        task.time = readTime(rows.value(2));
        task.description = rows.value(3).toString();
        tasks << task;
    }
    return tasks;
}

QSet<int> TaskStore::taskDays(qint32 user, const QDate& inMonth) const
{
    const QDate first(inMonth.year(), inMonth.month(), 1);
    Sql::Query rows = Sql::exec(
        QStringLiteral("SELECT DISTINCT Task_Date FROM TaskSchedule WHERE Task_TraineeId = ? "
                       "AND Task_Date BETWEEN ? AND ?"),
        {user, SystemFormats::isoDate(first), SystemFormats::isoDate(first.addDays(first.daysInMonth() - 1))}, m_db);
    QSet<int> days;
    while (rows.next()) {
        const QDate day = QDate::fromString(rows.value(0).toString(), Qt::ISODate);
        if (day.isValid()) {
            days.insert(day.day());
        }
    }
    return days;
}

void TaskStore::insert(const Author& author, const QDate& day, const QTime& time, const QString& description)
{
    Transaction transaction(m_db);
    UserPresence::require(m_db, author.user);
    Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_LName, Task_FName, Task_Date, Task_Time, "
                             "Task_Description, Task_Day) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {author.user, author.lastName, author.firstName, SystemFormats::isoDate(day), storedTime(time),
               cutText(description, DescriptionLength), weekdayName(day)},
              m_db);
    transaction.commit();
}

void TaskStore::addOn(const Author& author, const QDate& day, const QTime& time, const QString& description)
{
    insert(author, day, time, description);
}

QList<QDate> TaskStore::addWeekly(const Author& author, const QDate& from, const QDate& to, const QString& weekday,
                                  const QTime& time, const QString& description)
{
    if (from.daysTo(to) + 1 > LongestRangeDays) {
        throw AppError(ErrorNumber::Overflow,
                       QStringLiteral("The date range is too long: a task can repeat over at most %1 days.")
                           .arg(LongestRangeDays));
    }
    QList<QDate> dates;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        if (weekdayName(day) == weekday) {
            dates << day;
        }
    }
    Transaction transaction(m_db);
    for (const QDate& day : dates) {
        insert(author, day, time, description);
    }
    transaction.commit();
    return dates;
}

QList<qint64> TaskStore::updateDescriptions(const QList<Task>& tasks)
{
    QList<qint64> gone;
    Transaction transaction(m_db);
    for (const Task& task : tasks) {
        const Sql::Query update =
            Sql::exec(QStringLiteral("UPDATE TaskSchedule SET Task_Description = ? WHERE Task_Id = ?"),
                      {cutText(task.description, DescriptionLength), task.id}, m_db);
        if (update.numRowsAffected() == 0) {
            gone << task.id;
        }
    }
    transaction.commit();
    return gone;
}

void TaskStore::remove(qint64 id)
{
    Sql::exec(QStringLiteral("DELETE FROM TaskSchedule WHERE Task_Id = ?"), {id}, m_db);
}

} // namespace Korvane
