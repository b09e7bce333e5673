#pragma once

#include "ScheduleStore.h"

#include <QList>
#include <QSqlDatabase>

#include <optional>

// The user's designs as scheduling reads them.
namespace Korvane::ScheduleDesigns {

// The user's designs of the kind, one per training type, program and workout name, in that order; a
// design without any of the three names is left out.
QList<WorkoutNames> listed(const QSqlDatabase& db, WorkoutKind kind, qint32 user);

// The user's design of the kind and names with its rows and note; nullopt when it has no rows.
std::optional<DesignToSchedule> design(const QSqlDatabase& db, WorkoutKind kind, qint32 user,
                                       const WorkoutNames& names);

} // namespace Korvane::ScheduleDesigns
