#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

namespace Korvane {

// One stored task of a user: its own row, told apart from an equal task by its key.
struct Task
{
    qint64 id = 0;
    QDate date;
    std::optional<QTime> time;
    QString description;
};

// The user's tasks in TaskSchedule. Tasks belong to the user number, so a renamed user keeps them.
// A task is added only for a user who still has a login (UserPresence::require).
class TaskStore
{
public:
    // The longest task text stored.
    static constexpr int DescriptionLength = 254;
    // The longest date range a weekly task may span.
    static constexpr int LongestRangeDays = 32767;

    struct Author
    {
        qint32 user = 0;
        QString firstName;
        QString lastName;
    };

    explicit TaskStore(const QSqlDatabase& db) : m_db(db) {}

    // The day's tasks in the order of the day (tasks without a time first).
    QList<Task> tasksOn(qint32 user, const QDate& day) const;
    // The days of the given date's month that hold a task of the user.
    QSet<int> taskDays(qint32 user, const QDate& inMonth) const;

    // Adds a task on one date.
    void addOn(const Author& author, const QDate& day, const QTime& time, const QString& description);
    // Adds the task on every date from `from` to `to` that falls on the weekday (an English name,
    // "Sunday" to "Saturday"), all or nothing; returns those dates. A range longer than
    // LongestRangeDays is refused before anything is written.
    QList<QDate> addWeekly(const Author& author, const QDate& from, const QDate& to, const QString& weekday,
                           const QTime& time, const QString& description);

    // Stores edited task texts, all in one transaction. Returns the keys of the tasks whose rows
    // were gone (deleted meanwhile), whose texts could not be stored.
    QList<qint64> updateDescriptions(const QList<Task>& tasks);
    // Deletes one task.
    void remove(qint64 id);

    // The English name of the date's weekday, whatever the user's language.
    static QString weekdayName(const QDate& date);

private:
    void insert(const Author& author, const QDate& day, const QTime& time, const QString& description);

    QSqlDatabase m_db;
};

} // namespace Korvane
