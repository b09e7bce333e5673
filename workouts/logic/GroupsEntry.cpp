/*
 * Supplies the groups and exercise names to choose from, reading through LoadedGroups and
 * GroupExercises without writing anything.
 */
#include "GroupsEntry.h"

#include "GroupExercises.h"
#include "LoadedGroups.h"
#include "StoredNames.h"

namespace Korvane::GroupsEntry {

QStringList groups(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout)
{
    // The workout's names play no part for stretching; only the user decides the result.
    if (kind == WorkoutKind::Stretching) {
        return LoadedGroups::lastLoaded(db, user);
    }
    return LoadedGroups::groupsOf(db, kind, user, workout);
}

QStringList exercises(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group)
{
    QStringList distinct;
    for (const QString& name : GroupExercises::names(db, kind, user, group, GroupExercises::Order::Stored)) {
        // Rows that repeat a name add one entry, at the first one's place.
        StoredNames::addDistinct(distinct, name);
    }
    return distinct;
}

} // namespace Korvane::GroupsEntry
