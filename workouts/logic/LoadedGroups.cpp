/*
 * Keeps the exercise groups a workout loads, in two stores. The workout's own set lies in the rows
 * that DesignRows handles for the kind, while WorkFile_LoadGroups holds one list per user,
 * replaced at each save. save() writes the same cleaned list to both; groupsOf() and place() read
 * the first store, and lastLoaded() reads the second alone. Names are compared through
 * StoredNames, so letter case does not tell two groups apart.
 */
#include "LoadedGroups.h"

#include "ExerciseGroups.h"
#include "StoredNames.h"
#include "WorkoutRows.h"

#include "core/Database.h"

#include <QSqlQuery>

#include <algorithm>

namespace Korvane::LoadedGroups {
namespace {

// The loaded groups are kept with the kind's designs.
DesignRows designsOf(const QSqlDatabase& db, WorkoutKind kind)
{
    return DesignRows(db, *GridKind::of(kind));
}

} // namespace

QString defaultEntry()
{
    return QStringLiteral("**** Default ****");
}

Placement place(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout)
{
    const QStringList loadedNames = groupsOf(db, kind, user, workout);
    Placement placement;
    // The user's own groups drive the loop, so a loaded name that is not among them lands in
    // neither list.
    for (const QString& group : ExerciseGroups::names(db, kind, user)) {
        const bool loaded = std::any_of(loadedNames.begin(), loadedNames.end(),
                                        [&](const QString& name) { return StoredNames::same(name, group); });
        (loaded ? placement.loaded : placement.available) << group;
    }
    return placement;
}

QStringList groupsOf(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout)
{
    QStringList groups;
    for (const QVariant& group : designsOf(db, kind).loadedGroups(user, workout)) {
        StoredNames::addDistinct(groups, StoredNames::listed(group));
    }
    return groups;
}

QStringList lastLoaded(const QSqlDatabase& db, qint32 user)
{
    Sql::Query rows = Sql::exec(
        QStringLiteral(
            "SELECT LoadGroups_Groups FROM WorkFile_LoadGroups WHERE LoadGroups_TrainerNum = ? ORDER BY rowid"),
        {user}, db);
    QStringList groups;
    while (rows.next()) {
        groups << StoredNames::listed(rows.value(0));
    }
    return groups;
}

void removeSet(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout)
{
    designsOf(db, kind).removeLoadedGroups(user, workout);
}

void save(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout, const QStringList& groups)
{
    QStringList stored;
    // Walking backwards also decides which spelling of a repeated name survives: from {Legs, Back,
    // LEGS} the last entry is taken first, and stored becomes {LEGS, Back}.
    for (auto group = groups.crbegin(); group != groups.crend(); ++group) {
        if (!StoredNames::same(group->trimmed(), defaultEntry())) {
            StoredNames::addDistinct(stored, *group);
        }
    }
    Transaction transaction(db);
    Sql::exec(QStringLiteral("DELETE FROM WorkFile_LoadGroups WHERE LoadGroups_TrainerNum = ?"), {user}, db);
    for (const QString& group : stored) {
        Sql::exec(QStringLiteral("INSERT INTO WorkFile_LoadGroups (LoadGroups_TrainerNum, LoadGroups_Groups) "
                                 "VALUES (?, ?)"),
                  {user, group}, db);
    }
    const DesignRows designs = designsOf(db, kind);
    // The old rows must go before the loop adds the new ones one by one. With an empty list the
    // loop adds nothing, so the workout is left without a set.
    designs.removeLoadedGroups(user, workout);
    for (const QString& group : stored) {
        designs.addLoadedGroup(user, workout, group);
    }
    transaction.commit();
}

} // namespace Korvane::LoadedGroups
