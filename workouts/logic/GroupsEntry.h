#pragma once

#include "WorkoutKind.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Korvane::GroupsEntry {

// The groups of the workout in hand: for weights and cardio those the workout loads, for
// stretching those of the user's most recent loading.
QStringList groups(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout);

// The names of the user's exercises in the group, each once, in the order stored.
QStringList exercises(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group);

} // namespace Korvane::GroupsEntry
