#pragma once

#include "logic/WorkoutKind.h"

#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

namespace Korvane {

// The designs combined for scheduling together: at most one of each kind.
class Combination
{
public:
    const std::optional<WorkoutNames>& of(WorkoutKind kind) const;
    std::optional<WorkoutNames>& of(WorkoutKind kind);
    bool isEmpty() const;

    // The kinds in the order the combination's list shows them: stretching, cardio, weights.
    static const std::array<WorkoutKind, 3>& listOrder();

private:
    std::array<std::optional<WorkoutNames>, 3> m_designs;
};

// The combination the scheduling window keeps in its work table, one row per kind under the kind's
// code (1 stretching, 2 cardio, 3 weights).
namespace ScheduleCombination {

// Puts the design in place of the kind's, in one transaction.
void put(const QSqlDatabase& db, WorkoutKind kind, const WorkoutNames& names);
// Empties the work table.
void empty(const QSqlDatabase& db);
Combination stored(const QSqlDatabase& db);

// The list's lines by position (stretching, cardio, weights): a kind left out stands as an empty line
// while a later kind is combined, and no line follows the last kind combined.
QList<std::optional<WorkoutNames>> lines(const Combination& combination);
// A design's line: type, program name and workout name between tabs.
QString lineText(const WorkoutNames& names);

} // namespace ScheduleCombination

} // namespace Korvane

Q_DECLARE_METATYPE(Korvane::WorkoutNames)
