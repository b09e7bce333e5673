#pragma once

#include "logic/WorkoutKind.h"
#include "logic/WorkoutStore.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace Korvane {

// A stored design found by its names: its number and its training type as stored.
struct FoundDesign
{
    qint32 id = 0;
    QString type;
};

// What the scheduling window and the preview copy of a design: its rows and its note.
struct DesignContent
{
    GridRows rows;               // every row stored under the names, in the order the saves added them
    std::optional<QString> note; // the kind's note of the names; nothing when there is none
};

// The designs of one kind, without windows: the user's list of designs, a design found by its names,
// its rows and note, the design numbers the user holds, and removing a design. A design is named by
// the user, its training type, program name and workout name, and carries a number from 1 to 999
// that no other design of the user in the kind's table holds.
class DesignStore
{
public:
    DesignStore(QSqlDatabase db, WorkoutKind kind);

    // The user's designs, one per training type, program name and workout name (each without the
    // blanks around it, a missing one empty; names that differ in letter case are designs of their
    // own), ordered by type, program and name.
    QList<WorkoutNames> designs(qint32 user) const;

    // The first design stored under the names; nothing when the user has none of those names.
    std::optional<FoundDesign> find(qint32 user, const WorkoutNames& names) const;

    // The rows and the note of the design of the names. Should two designs bear the names, the rows of
    // both are given, in the order stored.
    DesignContent content(qint32 user, const WorkoutNames& names) const;

    // The design numbers the user's designs of the kind hold.
    QSet<qint32> heldNumbers(qint32 user) const;

    // Removes the design of the key (its names and its number) in one transaction. Once no design of
    // the kind by those names is left, the kind's note of the names goes too, and so do the groups
    // loaded for them unless a logged or scheduled workout of the kind bears the names. False when no
    // row of the design was stored.
    bool remove(const DesignKey& key) const;

private:
    QSqlDatabase m_db;
    const GridKind& m_kind;
};

} // namespace Korvane
