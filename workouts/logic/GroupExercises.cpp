/*
 * Reads, adds and deletes a user's exercises in one group, in the table that tablesOf() gives for
 * the kind. Both listings go through rowsOf(), which reads the user's rows and picks out the group
 * in code. add() tests the typed name and group before it calls insert(), which itself checks
 * nothing, while addMissing() makes the same tests for many pairs against a set of keys filled by
 * one query. No state is kept here between calls.
 */
#include "GroupExercises.h"

#include "StoredNames.h"

#include "core/Database.h"

#include <QSet>
#include <QSqlQuery>

namespace Korvane::GroupExercises {

namespace {

struct Listed
{
    QString name;
    bool hasPicture;
};

// The query narrows by user only. The group is compared afterwards with StoredNames::same, so that
// rule decides which groups are equal, not the column's SQL comparison.
QList<Listed> rowsOf(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, Order order)
{
    const KindTables& tables = tablesOf(kind);
    // The rowid breaks ties, so rows with equal names still come out in a fixed order.
    const QString sortedBy = order == Order::ByName
                                 ? StoredNames::quoted(tables.exerciseName) + QStringLiteral(", rowid")
                                 : QStringLiteral("rowid");
    // IS NOT NULL yields just 1 or 0, so the picture itself is not fetched. A picture stored empty
    // but not NULL counts as one.
    Sql::Query rows =
        Sql::exec(QStringLiteral("SELECT %1, %2, %3 IS NOT NULL FROM %4 WHERE %5 = ? ORDER BY %6")
                      .arg(StoredNames::quoted(tables.exerciseName), StoredNames::quoted(tables.exerciseGroup),
                           StoredNames::quoted(tables.exercisePicture), StoredNames::quoted(tables.exerciseTable),
                           StoredNames::quoted(tables.exerciseOwner), sortedBy),
                  {user}, db);
    QList<Listed> listed;
    while (rows.next()) {
        if (StoredNames::same(StoredNames::listed(rows.value(1)), group)) {
            listed.append({StoredNames::listed(rows.value(0)), rows.value(2).toBool()});
        }
    }
    return listed;
}

} // namespace

QStringList names(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, Order order)
{
    QStringList names;
    for (const Listed& row : rowsOf(db, kind, user, group, order)) {
        names << row.name;
    }
    return names;
}

QStringList markedLines(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, Order order)
{
    QStringList lines;
    for (const Listed& row : rowsOf(db, kind, user, group, order)) {
        lines << (row.hasPicture ? row.name + QLatin1Char('\t') + pictureMark() : row.name);
    }
    return lines;
}

QString pictureMark()
{
    return QStringLiteral("Yes");
}

QString nameOfLine(const QString& line)
{
    // A line "Squat", a tab and "Yes" gives "Squat"; a line without a tab comes back whole.
    return line.section(QLatin1Char('\t'), 0, 0);
}

QString markOfLine(const QString& line)
{
    return line.section(QLatin1Char('\t'), 1, 1);
}

AddResult add(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, const QString& typed)
{
    const QString name = StoredNames::stored(typed, NameWidth);
    // The name is tested before the group, so blank text typed with no group chosen reports Blank,
    // not NoGroup.
    if (name.isEmpty()) {
        return {Added::Blank, name};
    }
    if (group.trimmed().isEmpty()) {
        return {Added::NoGroup, name};
    }
    const KindTables& tables = tablesOf(kind);
    if (!StoredNames::rowsHolding(db, tables.exerciseTable, tables.exerciseOwner, user,
                                  {{tables.exerciseName, name}, {tables.exerciseGroup, group}})
             .isEmpty()) {
        return {Added::Exists, name};
    }
    insert(db, kind, user, group.trimmed(), name);
    return {Added::Stored, name};
}

void insert(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, const QString& name)
{
    const KindTables& tables = tablesOf(kind);
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                  .arg(StoredNames::quoted(tables.exerciseTable), StoredNames::quoted(tables.exerciseName),
                       StoredNames::quoted(tables.exerciseGroup), StoredNames::quoted(tables.exerciseOwner)),
              {name, group, user}, db);
}

bool remove(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, const QString& name)
{
    const KindTables& tables = tablesOf(kind);
    const QList<qint64> rows = StoredNames::rowsHolding(db, tables.exerciseTable, tables.exerciseOwner, user,
                                                        {{tables.exerciseName, name}, {tables.exerciseGroup, group}});
    // At most one row goes: of three that match, two stay and the result is true. With no match,
    // mid(0, 1) of the empty list is empty too.
    StoredNames::deleteRows(db, tables.exerciseTable, rows.mid(0, 1));
    return !rows.isEmpty();
}

void addMissing(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QList<QPair<QString, QString>>& typed)
{
    const KindTables& tables = tablesOf(kind);
    const auto keyOf = [](const QString& group, const QString& name) {
        // The separator keeps the two parts apart: without it, group "AB" with name "C" and group
        // "A" with name "BC" would share one key.
        return StoredNames::key(group.trimmed()) + QChar(0x1f) + StoredNames::key(name);
    };
    QSet<QString> present;
    Sql::Query rows =
        Sql::exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                      .arg(StoredNames::quoted(tables.exerciseGroup), StoredNames::quoted(tables.exerciseName),
                           StoredNames::quoted(tables.exerciseTable), StoredNames::quoted(tables.exerciseOwner)),
                  {user}, db);
    while (rows.next()) {
        present.insert(keyOf(StoredNames::listed(rows.value(0)), StoredNames::listed(rows.value(1))));
    }
    StoredNames::Inserter insert(db, tables.exerciseTable,
                                 {tables.exerciseName, tables.exerciseGroup, tables.exerciseOwner});
    for (const auto& [group, text] : typed) {
        // The key is built from the name as it would be stored, so texts that differ only beyond
        // the width count as one exercise.
        const QString name = StoredNames::stored(text, NameWidth);
        if (name.isEmpty() || group.trimmed().isEmpty() || present.contains(keyOf(group, name))) {
            continue;
        }
        insert.add({name, group.trimmed(), user});
        // Recording the new key makes a pair repeated later in the list be skipped, since the set
        // was read before any of these rows existed.
        present.insert(keyOf(group, name));
    }
}

} // namespace Korvane::GroupExercises
