/*
 * Keeps each user's activity groups and activities in the single table Activity_Values. A group
 * has no table of its own: it exists as long as a row carries its name, and addGroup writes a row
 * without an exercise name for that purpose. The queries for activities pass over such rows. Reads
 * and deletions are limited to the given user, and the additions check for duplicates and insert
 * within one transaction.
 */
#include "ActivityCatalogue.h"

#include "core/UserPresence.h"

#include "core/Database.h"
#include "core/Helpers.h"

#include <QSqlQuery>

namespace Korvane {
namespace {

// Reads by position, so a query that feeds it must select key, name and MET value in that order.
ActivityCatalogue::Activity activityOf(const Sql::Query& row)
{
    return {row.value(0).toLongLong(), modInterfaceGlobals::ConvertNull(row.value(1), 0).toString(),
            modInterfaceGlobals::ConvertNull(row.value(2), 1).toDouble()};
}

} // namespace

QList<ActivityCatalogue::Group> ActivityCatalogue::groups(qint32 user) const
{
    // The column compares without regard to case, so names that differ only in case are one group.
    Sql::Query rows =
        Sql::exec(QStringLiteral("SELECT Activity_Group FROM Activity_Values WHERE Activity_TraineeNum = ? "
                                 "GROUP BY Activity_Group ORDER BY Activity_Group"),
                  {user}, m_db);
    QList<Group> groups;
    while (rows.next()) {
        const QVariant stored = rows.value(0);
        // Keeps the stored value next to its display text, because a null group must go back to
        // activities() or removeGroups() as null.
        groups.append({stored, modInterfaceGlobals::ConvertNull(stored, 0).toString()});
    }
    return groups;
}

QList<ActivityCatalogue::Activity> ActivityCatalogue::activities(qint32 user, const QVariant& group) const
{
    // IS matches a null group with a null parameter, where = would match nothing. The comparison
    // with '' drops null names as well as empty ones, and the key settles the order of equal
    // names.
    Sql::Query rows =
        Sql::exec(QStringLiteral("SELECT Activity_Id, Activity_Exercise, Activity_Met FROM Activity_Values "
                                 "WHERE Activity_TraineeNum = ? AND Activity_Group IS ? "
                                 "AND Activity_Exercise <> '' ORDER BY Activity_Exercise, Activity_Id"),
                  {user, group}, m_db);
    QList<Activity> activities;
    while (rows.next()) {
        activities.append(activityOf(rows));
    }
    return activities;
}

std::optional<double> ActivityCatalogue::met(qint32 user, qint64 key) const
{
    Sql::Query row = Sql::exec(
        QStringLiteral("SELECT Activity_Met FROM Activity_Values WHERE Activity_Id = ? AND Activity_TraineeNum = ?"),
        {key, user}, m_db);
    if (!row.next()) {
        // No value means that this user has no such row; a row whose MET is null still gives a
        // number.
        return std::nullopt;
    }
    return modInterfaceGlobals::ConvertNull(row.value(0), 1).toDouble();
}

ActivityCatalogue::Added ActivityCatalogue::addGroup(qint32 user, const QString& name)
{
    if (name.isEmpty()) {
        return Added::Empty;
    }
    Transaction transaction(m_db);
    UserPresence::require(m_db, user);
    if (Sql::exec(QStringLiteral("SELECT 1 FROM Activity_Values WHERE Activity_TraineeNum = ? AND Activity_Group = ? "
                                 "LIMIT 1"),
                  {user, name}, m_db)
            .next()) {
        return Added::Duplicate;
    }
    // Without an exercise name the row stands for the group alone, so a new group is listed before
    // it has activities.
    Sql::exec(QStringLiteral("INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group) VALUES (?, ?)"),
              {user, name}, m_db);
    transaction.commit();
    return Added::Added;
}

void ActivityCatalogue::removeGroups(qint32 user, const QVariantList& groups)
{
    Transaction transaction(m_db);
    for (const QVariant& group : groups) {
        // Takes the group's own row and its activities together. A failure partway through the
        // list does not reach the commit.
        Sql::exec(QStringLiteral("DELETE FROM Activity_Values WHERE Activity_TraineeNum = ? AND Activity_Group IS ?"),
                  {user, group}, m_db);
    }
    transaction.commit();
}

ActivityCatalogue::AddedActivity ActivityCatalogue::addActivity(qint32 user, const QVariant& group, const QString& name,
                                                                std::optional<double> met)
{
    if (name.trimmed().isEmpty()) {
        return {Added::Empty, {}};
    }
    Transaction transaction(m_db);
    UserPresence::require(m_db, user);
    // Both sides are trimmed and compared without case, so " Rowing " is a duplicate of "rowing"
    // in the same group, and a null group counts as an empty one. NOCASE is spelled out because
    // the result of trim() does not carry the column's collation.
    if (Sql::exec(QStringLiteral("SELECT 1 FROM Activity_Values WHERE Activity_TraineeNum = ? "
                                 "AND trim(coalesce(Activity_Group, '')) = ? COLLATE NOCASE "
                                 "AND trim(Activity_Exercise) = ? COLLATE NOCASE LIMIT 1"),
                  {user, group.toString().trimmed(), name.trimmed()}, m_db)
            .next()) {
        return {Added::Duplicate, {}};
    }
    const Sql::Query inserted =
        Sql::exec(QStringLiteral("INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, "
                                 "Activity_Met) VALUES (?, ?, ?, ?)"),
                  {user, group, name, met.value_or(0)}, m_db);
    // Read back within the transaction, so the caller gets the generated key and the values
    // converted just as activities() converts them. The name is stored as given, untrimmed.
    Sql::Query row =
        Sql::exec(QStringLiteral("SELECT Activity_Id, Activity_Exercise, Activity_Met FROM Activity_Values "
                                 "WHERE Activity_Id = ?"),
                  {inserted.lastInsertId()}, m_db);
    row.next();
    const Activity added = activityOf(row);
    transaction.commit();
    return {Added::Added, added};
}

bool ActivityCatalogue::removeActivity(qint32 user, qint64 key)
{
    // The name condition protects the row that stands for a group, so deleting the last activity
    // does not remove a group made by addGroup. False means that no row matched.
    const Sql::Query deleted =
        Sql::exec(QStringLiteral("DELETE FROM Activity_Values WHERE Activity_Id = ? AND Activity_TraineeNum = ? "
                                 "AND Activity_Exercise <> ''"),
                  {key, user}, m_db);
    return deleted.numRowsAffected() > 0;
}

} // namespace Korvane
