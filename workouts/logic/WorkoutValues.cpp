#include "WorkoutValues.h"

#include "core/Deliverable.h"
#include "core/SignIn.h"

namespace Korvane {

WorkoutNames WorkoutValues::namesOf(WorkoutKind kind) const
{
    switch (kind) {
    case WorkoutKind::Cardio:
        return {gstrCardioProgram, gstrCardioType, gstrCardioWorkout};
    case WorkoutKind::Stretching:
        return {gstrStretchingProgram, gstrStretchingType, gstrStretchingWorkout};
    case WorkoutKind::Weights:
        break;
    }
    return {gstrWeightsProgram, gstrWeightsType, gstrWeightsWorkout};
}

WorkoutValues& gw()
{
    static WorkoutValues values;
    return values;
}

namespace LibraryKindWord {

QString valueLists()
{
    return Deliverable::kind() == DeliverableKind::ProgramDesign ? gw().gstrActiveCategory : gw().gstrWorkoutCategory;
}

QString loadedGroups()
{
    return gw().gstrWorkoutCategory;
}

QString groupsAndExercises()
{
    return gw().gstrLibraryWorkoutType;
}

void setGroupsAndExercises(const QString& word)
{
    gw().gstrLibraryWorkoutType = word;
}

} // namespace LibraryKindWord
} // namespace Korvane
