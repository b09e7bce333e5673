#include "LoadedGroups.h"

#include "ExerciseGroups.h"
#include "StoredNames.h"

#include "core/Database.h"

#include <QSqlQuery>

#include <algorithm>

namespace Korvane::LoadedGroups {
namespace {

// The rows of one workout's set, of the kind or of no kind.
const QString kWorkoutRows = QStringLiteral(
    "LoadGroups_TrainerNum = ? AND LoadGroups_Program = ? AND LoadGroups_Type = ? AND LoadGroups_WorkOut = ?");
const QString kOfKind = QStringLiteral(" AND (LoadGroups_Category = ? OR LoadGroups_Category IS NULL)");

QVariantList workoutValues(qint32 user, const WorkoutNames& workout)
{
    return {user, workout.program, workout.type, workout.workout};
}

QVariantList kindValues(WorkoutKind kind, qint32 user, const WorkoutNames& workout)
{
    return workoutValues(user, workout) << kindWord(kind);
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
    for (const QString& group : ExerciseGroups::names(db, kind, user)) {
        const bool loaded = std::any_of(loadedNames.begin(), loadedNames.end(),
                                        [&](const QString& name) { return StoredNames::same(name, group); });
        (loaded ? placement.loaded : placement.available) << group;
    }
    return placement;
}

QStringList groupsOf(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout)
{
    QSqlQuery rows = Sql::exec(QStringLiteral("SELECT LoadGroups_Groups FROM SaveGroupsLoaded WHERE ") + kWorkoutRows +
                                   kOfKind + QStringLiteral(" ORDER BY LoadGroups_Log"),
                               kindValues(kind, user, workout), db);
    QStringList groups;
    while (rows.next()) {
        StoredNames::addDistinct(groups, StoredNames::listed(rows.value(0)));
    }
    return groups;
}

void removeSet(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout)
{
    Transaction transaction(db);
    // Rows of no kind served every kind: the other kinds keep them as their own.
    for (WorkoutKind other : allKinds()) {
        if (other != kind) {
            Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                                     "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) "
                                     "SELECT LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
                                     "LoadGroups_WorkOut, LoadGroups_Groups, ? FROM SaveGroupsLoaded WHERE ") +
                          kWorkoutRows + QStringLiteral(" AND LoadGroups_Category IS NULL ORDER BY LoadGroups_Log"),
                      QVariantList{kindWord(other)} + workoutValues(user, workout), db);
        }
    }
    Sql::exec(QStringLiteral("DELETE FROM SaveGroupsLoaded WHERE ") + kWorkoutRows + kOfKind,
              kindValues(kind, user, workout), db);
    transaction.commit();
}

void save(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout, const QStringList& groups)
{
    QStringList stored;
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
    removeSet(db, kind, user, workout);
    for (const QString& group : stored) {
        Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                                 "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  workoutValues(user, workout) << group << kindWord(kind), db);
    }
    transaction.commit();
}

} // namespace Korvane::LoadedGroups
