#include "DesignStore.h"

#include "logic/GridTables.h"
#include "logic/LoadedGroups.h"
#include "logic/StoredNames.h"

#include "core/Database.h"
#include "core/Helpers.h"

#include <QSqlQuery>

namespace Korvane {
namespace {

using StoredNames::quoted;

QString listed(const QVariant& value)
{
    return modInterfaceGlobals::ConvertNull(value, 0).toString();
}

// The condition that finds a design's rows by the user and the names, and the values it binds.
QString byNames(const WorkoutTable& table)
{
    return QStringLiteral("%1 = ? AND %2 = ? AND %3 = ? AND %4 = ?")
        .arg(quoted(table.user), quoted(table.type), quoted(table.program), quoted(table.name));
}

QVariantList namesValues(qint32 user, const WorkoutNames& names)
{
    return {user, names.type, names.program, names.workout};
}

} // namespace

DesignStore::DesignStore(QSqlDatabase db, WorkoutKind kind) : m_db(std::move(db)), m_kind(*GridKind::of(kind)) {}

QList<WorkoutNames> DesignStore::designs(qint32 user) const
{
    const WorkoutTable& table = m_kind.design;
    // The trimmed texts carry no collation of their column, so that DISTINCT keeps names that differ
    // in letter case apart; they are ordered without regard to case first, as the columns are.
    const QString trimmed = QStringLiteral("ifnull(trim(%1), '')");
    QSqlQuery query = Sql::exec(QStringLiteral("SELECT DISTINCT %1, %2, %3 FROM %4 WHERE %5 = ? "
                                               "ORDER BY 1 COLLATE NOCASE, 2 COLLATE NOCASE, 3 COLLATE NOCASE, 1, 2, 3")
                                    .arg(trimmed.arg(quoted(table.type)), trimmed.arg(quoted(table.program)),
                                         trimmed.arg(quoted(table.name)), quoted(table.table), quoted(table.user)),
                                {user}, m_db);
    QList<WorkoutNames> found;
    while (query.next()) {
        found.append({query.value(1).toString(), query.value(0).toString(), query.value(2).toString()});
    }
    return found;
}

std::optional<FoundDesign> DesignStore::find(qint32 user, const WorkoutNames& names) const
{
    const WorkoutTable& table = m_kind.design;
    QSqlQuery query = Sql::exec(
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %5 LIMIT 1")
            .arg(quoted(table.id), quoted(table.type), quoted(table.table), byNames(table), quoted(table.order)),
        namesValues(user, names), m_db);
    if (!query.next()) {
        return std::nullopt;
    }
    return FoundDesign{modInterfaceGlobals::ConvertNull(query.value(0), 1).toInt(), listed(query.value(1))};
}

DesignContent DesignStore::content(qint32 user, const WorkoutNames& names) const
{
    const WorkoutTable& table = m_kind.design;
    QStringList columns;
    for (const char* column : table.exerciseColumns) {
        columns << quoted(column);
    }
    QSqlQuery query = Sql::exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
            .arg(columns.join(QStringLiteral(", ")), quoted(table.table), byNames(table), quoted(table.order)),
        namesValues(user, names), m_db);
    DesignContent content;
    while (query.next()) {
        QStringList cells;
        for (int column = 0; column < columns.size(); ++column) {
            cells << listed(query.value(column));
        }
        content.rows << cells;
    }
    query.finish();
    content.note = WorkoutStore(m_db, m_kind).designNote(user, names);
    return content;
}

QSet<qint32> DesignStore::heldNumbers(qint32 user) const
{
    const WorkoutTable& table = m_kind.design;
    QSqlQuery query = Sql::exec(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ? AND %1 IS NOT NULL")
                                    .arg(quoted(table.id), quoted(table.table), quoted(table.user)),
                                {user}, m_db);
    QSet<qint32> held;
    while (query.next()) {
        held.insert(query.value(0).toInt());
    }
    return held;
}

bool DesignStore::remove(const DesignKey& key) const
{
    const WorkoutTable& table = m_kind.design;
    Transaction transaction(m_db);
    QVariantList values = namesValues(key.user, key.names);
    values << key.id;
    const QSqlQuery deleted = Sql::exec(
        QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = ?").arg(quoted(table.table), byNames(table), quoted(table.id)),
        values, m_db);
    const bool removed = deleted.numRowsAffected() > 0;
    if (!find(key.user, key.names)) {
        const WorkoutStore workouts(m_db, m_kind);
        workouts.removeDesignNote(key.user, key.names);
        if (!workouts.anyWorkoutNamed(key.user, key.names)) {
            LoadedGroups::removeSet(m_db, m_kind.kind, key.user, key.names);
        }
    }
    transaction.commit();
    return removed;
}

} // namespace Korvane
