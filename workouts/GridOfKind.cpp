#include "GridOfKind.h"

#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"

namespace Korvane {

GridDialog* showGridOfKind(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Weights:
        return frmExersiseGrid::showWindow();
    case WorkoutKind::Cardio:
        return frmCardioGrid::showWindow();
    case WorkoutKind::Stretching:
        break;
    }
    return frmStretchingGrid::showWindow();
}

} // namespace Korvane
