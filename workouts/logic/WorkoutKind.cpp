/*
 * Maps the three workout kinds to their words and to the tables and columns that hold their groups
 * and exercises. The word lookup runs through allKinds() and kindWord(), so each word is spelled
 * in one place.
 */
#include "WorkoutKind.h"

namespace Korvane {

std::optional<WorkoutKind> kindFromWord(const QString& word)
{
    // Compares with case, so "Cardio" finds its kind and "cardio" gives nullopt.
    for (WorkoutKind kind : allKinds()) {
        if (word == kindWord(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

QString kindWord(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Cardio:
        return QStringLiteral("Cardio");
    case WorkoutKind::Stretching:
        return QStringLiteral("Stretching");
    case WorkoutKind::Weights:
        break;
    }
    return QStringLiteral("Weights");
}

const std::array<WorkoutKind, 3>& allKinds()
{
    // A kind left out of this array would never be found by kindFromWord().
    static const std::array<WorkoutKind, 3> kinds{WorkoutKind::Weights, WorkoutKind::Cardio, WorkoutKind::Stretching};
    return kinds;
}

const KindTables& tablesOf(WorkoutKind kind)
{
    // Filled by position in the order of KindTables. The names follow no common pattern across
    // kinds (DefaultExercises, but DefaultCardio_Exercise), so they cannot be built from the
    // kind's word.
    static const KindTables weights{"Weights_Groups",      "Exercise_Group",   "Exercise_TrainerNum",
                                    "DefaultExercises",    "Exercise",         "Exercise_Group",
                                    "Exercise_TrainerNum", "Exercise_Picture", "Exercise_Notes"};
    static const KindTables cardio{"Cardio_Groups",          "Cardio_Group",    "Cardio_TrainerNum",
                                   "DefaultCardio_Exercise", "Cardio_Exercise", "Cardio_Group",
                                   "Cardio_TrainerNum",      "Cardio_Picture",  "Cardio_Notes"};
    static const KindTables stretching{"Stretching_Groups",       "Stretching_Group",    "Stretching_TrainerNum",
                                       "DefaultStretch_Exercise", "Stretching_Exercise", "Stretching_Group",
                                       "Stretching_TrainerNum",   "Stretching_Picture",  "Stretching_Notes"};
    switch (kind) {
    case WorkoutKind::Cardio:
        return cardio;
    case WorkoutKind::Stretching:
        return stretching;
    case WorkoutKind::Weights:
        break;
    }
    return weights;
}

} // namespace Korvane
