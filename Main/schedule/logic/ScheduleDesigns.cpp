#include "ScheduleDesigns.h"

#include "logic/DesignStore.h"

namespace Korvane::ScheduleDesigns {

std::optional<DesignToSchedule> design(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& names)
{
    const DesignStore store(db, kind);
    const std::optional<FoundDesign> found = store.find(user, names);
    if (!found) {
        return std::nullopt;
    }
    DesignContent content = store.content(user, names);
    if (content.rows.isEmpty()) {
        return std::nullopt;
    }
    return DesignToSchedule{found->id,
                            {names.program, found->type, names.workout},
                            std::move(content.rows),
                            content.note.value_or(QString())};
}

} // namespace Korvane::ScheduleDesigns
