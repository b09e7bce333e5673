#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace Korvane {

// Which logged activities the activity report shows: the user's, of one activity or all of them,
// on one day or over a range of days.
struct ActivityReportChoice
{
    qint32 user = 0;
    QString activity;        // ActivityReportWorkFile::AllActivities, or one activity's name
    QDate from;              // the one day, or the first day of the range
    std::optional<QDate> to; // the last day of the range, both ends included; none for one day
};

// ActivityReport_WorkFile, the table the activity log report reads, and the names it offers.
class ActivityReportWorkFile
{
public:
    // The choice of every activity; compared exactly, so that another letter case is a name.
    static const QString AllActivities;

    explicit ActivityReportWorkFile(const QSqlDatabase& db) : m_db(db) {}

    // The user's distinct logged activity names, each trimmed (an empty one for a missing name).
    QStringList activityNames(qint32 user) const;

    // Replaces every row of the connection's own work table (Sql::ownWorkTable) by a copy of the chosen rows of
    // Activity_Log, in one transaction: a missing number becomes 0, a missing text empty, any other
    // value loses its surrounding blanks, Activity_Tot_Time becomes Total_Time. False, with the
    // table as it was, when no row matches. Throws AppError with the table as it was.
    bool build(const ActivityReportChoice& choice);

private:
    QSqlDatabase m_db;
};

} // namespace Korvane
