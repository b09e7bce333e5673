#pragma once

namespace Korvane::WorkoutFiles {

// Makes the designers' Export and Import open the workout file windows.
void installDesignCommands();
// Makes the logged workout finder's export modes open the export window.
void installFinderExport();

} // namespace Korvane::WorkoutFiles
