#pragma once

#include "WorkoutKind.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Korvane {

// A user's exercise groups of one kind: the named containers of the user's exercises.
namespace ExerciseGroups {

// The longest group name stored.
constexpr int NameWidth = 25;

// The user's group names, each once (letter case not counting), trimmed, in the order stored.
QStringList names(const QSqlDatabase& db, WorkoutKind kind, qint32 user);

enum class Added
{
    Stored,
    Blank,  // nothing but blanks was typed
    Exists, // the user has a group of the name it would be stored as
};

struct AddResult
{
    Added outcome;
    QString name; // the name as stored (or as it would have been)
};

// Adds a group under the typed name, trimmed and cut to the column's width.
AddResult add(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& typed);

// Adds each group the user does not have yet, as add() would, reading the user's groups once; the
// names as stored (empty for a blank one), in the order given.
QStringList addMissing(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QStringList& typed);

// Deletes the user's listed groups, each with all of the user's exercises in it, in one transaction:
// one group row per name, as listed; other users' groups and exercises stay.
void remove(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QStringList& groups);

} // namespace ExerciseGroups
} // namespace Korvane
