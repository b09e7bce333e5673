#pragma once

#include "logic/GridTables.h"

#include "core/Database.h"

#include <QStringList>

namespace Korvane::Testing {

// Adds a design to the kind's design table: one row per exercise, under the user and the number.
inline void addDesign(WorkoutKind kind, qint32 user, qint32 id, const WorkoutNames& names, const QStringList& exercises)
{
    const WorkoutTable& table = GridKind::of(kind)->design;
    for (const QString& exercise : exercises) {
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?)")
                      .arg(QLatin1String(table.table), QLatin1String(table.id), QLatin1String(table.user),
                           QLatin1String(table.type), QLatin1String(table.program), QLatin1String(table.name),
                           QLatin1String(table.exerciseColumns.front())),
                  {id, user, names.type, names.program, names.workout, exercise});
    }
}

} // namespace Korvane::Testing
