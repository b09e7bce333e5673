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

void WorkoutValues::setNamesOf(WorkoutKind kind, const WorkoutNames& names)
{
    QString* program = &gstrWeightsProgram;
    QString* type = &gstrWeightsType;
    QString* workout = &gstrWeightsWorkout;
    if (kind == WorkoutKind::Cardio) {
        program = &gstrCardioProgram;
        type = &gstrCardioType;
        workout = &gstrCardioWorkout;
    } else if (kind == WorkoutKind::Stretching) {
        program = &gstrStretchingProgram;
        type = &gstrStretchingType;
        workout = &gstrStretchingWorkout;
    }
    *program = names.program;
    *type = names.type;
    *workout = names.workout;
}

qint32& WorkoutValues::designIdOf(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Cardio:
        return glngCardioWorkoutId;
    case WorkoutKind::Stretching:
        return glngStretchingWorkoutId;
    case WorkoutKind::Weights:
        break;
    }
    return glngWeightsWorkoutId;
}

QString& WorkoutValues::typeOf(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Cardio:
        return gstrCardioType;
    case WorkoutKind::Stretching:
        return gstrStretchingType;
    case WorkoutKind::Weights:
        break;
    }
    return gstrWeightsType;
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
