// The entry points of the exercise-entry library.
#include "PromptDialogs.h"
#include "core/Components.h"
#include "core/Deliverable.h"

namespace {

void prepare()
{
    Korvane::Deliverable::setKind(Korvane::DeliverableKind::ExerciseEntry);
    Korvane::CommonGui::install();
}

const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    // "JVQENT.clsExersiseEntry" joins the table with the workout grids.
    static const std::vector<Korvane::ComponentServer::ClassEntry> table;
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)
