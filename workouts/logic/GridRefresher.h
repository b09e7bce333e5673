#pragma once

#include "WorkoutKind.h"

#include <QtGlobal>

namespace Korvane {

// A workout grid as the exercise-library windows call it back when a list changes. Each grid
// window of a deliverable installs itself for its kind; a window whose grid is not installed
// changes the database all the same and calls nothing.
class GridRefresher
{
public:
    virtual ~GridRefresher();

    // Refills one drop-down: 1 the exercise column, 2 and up the value columns (the column index + 1).
    virtual void LoadDropDowns(qint16 listNumber) = 0;
    // Rebuilds the exercise drop-down from the groups loaded into the grid's workout.
    virtual void LoadRecordSets() = 0;

    // The grid of a kind in this deliverable; nullptr removes it.
    static void install(WorkoutKind kind, GridRefresher* grid);
    static GridRefresher* of(WorkoutKind kind);
};

} // namespace Korvane
