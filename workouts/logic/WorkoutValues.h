#pragma once

#include "WorkoutKind.h"

#include <QString>

namespace Korvane {

// The values the workout grids, the designers and the scheduling window set before they show an
// exercise-library window. Each deliverable holds its own copy, as it does its sign-in values.
struct WorkoutValues
{
    // The kind of the grid opened last (exercise entry), of the scheduled workouts chosen for editing
    // (main program) or of the design being created or edited (design library).
    QString gstrWorkoutCategory;
    // The design library: the kind of the designer window activated last.
    QString gstrActiveCategory;
    // The grid column whose drop-down was used last: 0 the exercise column, 1 the first value column.
    qint32 gintGridColumn = 0;
    // The libraries: the kind for the exercises and groups windows.
    QString gstrLibraryWorkoutType;

    // The workout open in the grid of each kind.
    QString gstrWeightsProgram;
    QString gstrWeightsType;
    QString gstrWeightsWorkout;
    QString gstrCardioProgram;
    QString gstrCardioType;
    QString gstrCardioWorkout;
    QString gstrStretchingProgram;
    QString gstrStretchingType;
    QString gstrStretchingWorkout;

    // The design library: the number of the design open in the grid of each kind.
    qint32 glngWeightsWorkoutId = 0;
    qint32 glngCardioWorkoutId = 0;
    qint32 glngStretchingWorkoutId = 0;

    WorkoutNames namesOf(WorkoutKind kind) const;
    void setNamesOf(WorkoutKind kind, const WorkoutNames& names);
    qint32& designIdOf(WorkoutKind kind);
    QString& typeOf(WorkoutKind kind);

    // The exercise-entry library: the user number its class was given as the member number.
    qint32 gintPersonId = 0;
};

// This deliverable's values.
WorkoutValues& gw();

// The kind word each library window reads in this deliverable.
namespace LibraryKindWord {
// The value-list window: the designer activated last in the design library, the grid's kind elsewhere.
QString valueLists();
// The groups-loaded window.
QString loadedGroups();
// The word a library's grid sets before it opens the exercises or groups window, which clears it
// on closing.
QString groupsAndExercises();
void setGroupsAndExercises(const QString& word);
} // namespace LibraryKindWord

} // namespace Korvane
