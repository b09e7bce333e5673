#pragma once

#include "core/Deliverable.h"

namespace Korvane {

// Picks this deliverable's entry where the main program, the design library and the exercise-entry
// library differ: a table of differences in place of three copies of a window.
template <class T> const T& byDeliverable(const T& mainProgram, const T& programDesign, const T& exerciseEntry)
{
    switch (Deliverable::kind()) {
    case DeliverableKind::ProgramDesign:
        return programDesign;
    case DeliverableKind::ExerciseEntry:
        return exerciseEntry;
    default:
        return mainProgram;
    }
}

} // namespace Korvane
