#pragma once

#include "WorkoutKind.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Korvane {

// The groups loaded into a workout: they feed the workout's exercise drop-down. A workout's set is
// kept per user, kind, program name, training type and workout name, so workouts of two kinds that
// bear the same names keep sets of their own. Rows stored without a kind (before kinds were kept
// apart, or by a copy that names none) count for every kind until a kind's set is next written; the
// other kinds then keep them as rows of their own.
namespace LoadedGroups {

// The entry the main program offers first among the available groups; it is never stored.
QString defaultEntry();

struct Placement
{
    QStringList available; // the user's groups of the kind that the workout does not load
    QStringList loaded;    // those it loads
};

// Places each of the user's groups of the kind (each once, in the order stored) in one of the lists.
Placement place(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout);

// Replaces the workout's set with the listed groups, stored from the last entry to the first, and
// fills the work table WorkFile_LoadGroups with them as the user's only rows, leaving other users'
// rows as they are: all in one transaction. The default entry and repeated names are left out.
void save(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout,
          const QStringList& groups);

// The groups the workout loads, each once, in the order stored: for the grids' exercise drop-downs.
QStringList groupsOf(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout);

// The groups of the user's most recent loading, of whatever kind, in the order stored.
QStringList lastLoaded(const QSqlDatabase& db, qint32 user);

// Removes the workout's set of the kind, leaving other kinds' sets as they were; it joins the
// caller's transaction when there is one.
void removeSet(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& workout);

} // namespace LoadedGroups
} // namespace Korvane
