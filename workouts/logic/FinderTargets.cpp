/*
 * Keeps one opener function for each workout kind and one for the export window, in static
 * variables inside functions, so they exist by the time the first registration reaches them.
 * Opening runs the registered function; an empty slot gives nullptr instead of a call, which
 * std::function would answer with an exception.
 */
#include "FinderTargets.h"

#include <array>

namespace Korvane::FinderTargets {
namespace {

std::array<GridOpener, 3>& gridOpeners()
{
    static std::array<GridOpener, 3> openers;
    return openers;
}

ExportOpener& exportOpener()
{
    static ExportOpener opener;
    return opener;
}

} // namespace

void setGridOpener(WorkoutKind kind, GridOpener opener)
{
    // The kind's numeric value is the slot, so it must lie from 0 to 2; at() throws beyond that.
    gridOpeners().at(static_cast<std::size_t>(kind)) = std::move(opener);
}

WorkoutTarget* openGrid(WorkoutKind kind)
{
    const GridOpener& opener = gridOpeners().at(static_cast<std::size_t>(kind));
    return opener ? opener() : nullptr;
}

void setExportOpener(ExportOpener opener)
{
    exportOpener() = std::move(opener);
}

bool exportAvailable()
{
    return static_cast<bool>(exportOpener());
}

ExportTarget* openExport()
{
    return exportAvailable() ? exportOpener()() : nullptr;
}

} // namespace Korvane::FinderTargets
