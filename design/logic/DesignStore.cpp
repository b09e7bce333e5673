#include "DesignStore.h"

#include "logic/GridTables.h"
#include "logic/LoadedGroups.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"
#include "core/Helpers.h"

namespace Korvane {
namespace {

QString listed(const QVariant& value)
{
    return modInterfaceGlobals::ConvertNull(value, 0).toString();
}

} // namespace

DesignStore::DesignStore(QSqlDatabase db, WorkoutKind kind) : m_db(std::move(db)), m_kind(*GridKind::of(kind)) {}

QList<WorkoutNames> DesignStore::designs(qint32 user) const
{
    return DesignRows(m_db, m_kind).names(user);
}

std::optional<FoundDesign> DesignStore::find(qint32 user, const WorkoutNames& names) const
{
    const auto first = DesignRows(m_db, m_kind).first(user, names);
    if (!first) {
        return std::nullopt;
    }
    return FoundDesign{modInterfaceGlobals::ConvertNull(first->first, 1).toInt(), listed(first->second)};
}

DesignContent DesignStore::content(qint32 user, const WorkoutNames& names) const
{
    DesignContent content;
    for (const QVariantList& stored : DesignRows(m_db, m_kind).cellsNamed(user, names)) {
        QStringList cells;
        for (const QVariant& cell : stored) {
            cells << listed(cell);
        }
        content.rows << cells;
    }
    content.note = WorkoutStore(m_db, m_kind).designNote(user, names);
    return content;
}

QSet<qint32> DesignStore::heldNumbers(qint32 user) const
{
    return DesignRows(m_db, m_kind).heldNumbers(user);
}

bool DesignStore::remove(const DesignKey& key) const
{
    Transaction transaction(m_db);
    const bool removed = DesignRows(m_db, m_kind).remove(RowMatch::of(key)) > 0;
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
