#pragma once

#include "core/Deliverable.h"

namespace Korvane::CommonGui {

// Readies a component library's copy of the shared services before any of its entry points works:
// which deliverable it is, the window rules, and its windows for prompts and error reports.
void prepareComponentLibrary(DeliverableKind kind);

} // namespace Korvane::CommonGui
