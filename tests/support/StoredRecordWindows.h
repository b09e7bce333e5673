#pragma once

#include "EveryWindow.h"

namespace Korvane::Testing {

// One row for every window that loads a stored record of the household (householdSandbox()) into its
// boxes, each opened as a person opens it and the record picked from the list the window offers for
// it: each edit of the tests-entered lookup with a stored row, a maximum weight picked into the weights
// grid, a completed and a scheduled workout of each kind picked in the finder its grid's Workouts menu opens, a
// stored design of each kind picked in its designer's list and opened in its grid, and an entry of the activity log
// picked from its lookup. The column "open" (an Opener) returns the window with the record loaded; nullptr where the
// list offered no line to pick.
void storedRecordRows();

} // namespace Korvane::Testing
