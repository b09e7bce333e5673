/*
 * Reads and changes a user's exercise groups in the tables that tablesOf() gives for the workout
 * kind. Table and column names cannot be bound as SQL values, so they go into the statement text
 * through StoredNames::quoted, while the user and the group names are bound. names() is the
 * reading half: add() and addMissing() compare a typed name with its result before they insert
 * anything. remove() also reaches into the kind's exercise table, since a group owns the exercises
 * filed under its name.
 */
#include "ExerciseGroups.h"

#include "StoredNames.h"

#include "core/Database.h"

#include <QSet>
#include <QSqlQuery>

namespace Korvane::ExerciseGroups {

QStringList names(const QSqlDatabase& db, WorkoutKind kind, qint32 user)
{
    const KindTables& tables = tablesOf(kind);
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                    .arg(StoredNames::quoted(tables.groupName), StoredNames::quoted(tables.groupTable),
                                         StoredNames::quoted(tables.groupOwner)),
                                {user}, db);
    QStringList listed;
    while (rows.next()) {
        StoredNames::addDistinct(listed, StoredNames::listed(rows.value(0)));
    }
    return listed;
}

AddResult add(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& typed)
{
    const QString name = StoredNames::stored(typed, NameWidth);
    if (name.isEmpty()) {
        return {Added::Blank, name};
    }
    // The comparison uses the name after trimming and cutting. A typed name of 30 characters whose
    // first 25 match a present group therefore counts as existing.
    for (const QString& present : names(db, kind, user)) {
        if (StoredNames::same(present, name)) {
            return {Added::Exists, name};
        }
    }
    const KindTables& tables = tablesOf(kind);
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                  .arg(StoredNames::quoted(tables.groupTable), StoredNames::quoted(tables.groupName),
                       StoredNames::quoted(tables.groupOwner)),
              {name, user}, db);
    return {Added::Stored, name};
}

void remove(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QStringList& groups)
{
    const KindTables& tables = tablesOf(kind);
    Transaction transaction(db);
    for (const QString& group : groups) {
        const QList<qint64> groupRows =
            StoredNames::rowsHolding(db, tables.groupTable, tables.groupOwner, user, {{tables.groupName, group}});
        // mid(0, 1) yields at most one row and an empty list when nothing matched, so a name
        // listed twice takes two duplicate rows, one on each pass.
        StoredNames::deleteRows(db, tables.groupTable, groupRows.mid(0, 1));
        StoredNames::deleteRows(db, tables.exerciseTable,
                                StoredNames::rowsHolding(db, tables.exerciseTable, tables.exerciseOwner, user,
                                                         {{tables.exerciseGroup, group}}));
    }
    transaction.commit();
}

QStringList addMissing(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QStringList& typed)
{
    QSet<QString> present;
    for (const QString& name : names(db, kind, user)) {
        present.insert(StoredNames::key(name));
    }
    const KindTables& tables = tablesOf(kind);
    StoredNames::Inserter insert(db, tables.groupTable, {tables.groupName, tables.groupOwner});
    QStringList stored;
    for (const QString& text : typed) {
        const QString name = StoredNames::stored(text, NameWidth);
        if (!name.isEmpty() && !present.contains(StoredNames::key(name))) {
            insert.add({name, user});
            // Recording the key here keeps repeats within the same list from being inserted:
            // "Legs" followed by "legs" stores one row.
            present.insert(StoredNames::key(name));
        }
        // Appended for blank and present names too, so result i belongs to typed entry i.
        stored << name;
    }
    return stored;
}

} // namespace Korvane::ExerciseGroups
