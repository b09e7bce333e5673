#pragma once

#include "ScheduleStore.h"

#include <QSqlDatabase>

#include <optional>

namespace Korvane::ScheduleDesigns {

// The user's design of the kind and names as the schedule copies it, read from the design store;
// nullopt when it has no rows.
std::optional<DesignToSchedule> design(const QSqlDatabase& db, WorkoutKind kind, qint32 user,
                                       const WorkoutNames& names);

} // namespace Korvane::ScheduleDesigns
