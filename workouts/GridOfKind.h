#pragma once

#include "logic/WorkoutKind.h"

namespace Korvane {

class GridDialog;

// The library's one grid window of the kind (weights, cardio or stretching), opened when it is closed
// and brought to the front.
GridDialog* showGridOfKind(WorkoutKind kind);

} // namespace Korvane
