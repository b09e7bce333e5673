/*
 * Keeps one pointer, not owned, to the grid installed for each workout kind, null at first. A
 * grid's destructor empties every slot that still holds it, so no pointer to a destroyed grid
 * stays behind, while a grid that has since replaced it is left alone.
 */
#include "GridRefresher.h"

#include <array>

namespace Korvane {
namespace {

std::array<GridRefresher*, 3>& installed()
{
    static std::array<GridRefresher*, 3> grids{};
    return grids;
}

} // namespace

GridRefresher::~GridRefresher()
{
    for (GridRefresher*& grid : installed()) {
        if (grid == this) {
            grid = nullptr;
        }
    }
}

void GridRefresher::install(WorkoutKind kind, GridRefresher* grid)
{
    installed().at(static_cast<std::size_t>(kind)) = grid;
}

GridRefresher* GridRefresher::of(WorkoutKind kind)
{
    return installed().at(static_cast<std::size_t>(kind));
}

} // namespace Korvane
