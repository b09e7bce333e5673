// The entry points of the exercise-entry library.
#include "ComponentLibrary.h"
#include "core/Components.h"

namespace {

void prepare()
{
    Korvane::CommonGui::prepareComponentLibrary(Korvane::DeliverableKind::ExerciseEntry);
}

// "JVQENT.clsExersiseEntry" joins the table with the workout grids.
const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    static const std::vector<Korvane::ComponentServer::ClassEntry> table;
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)
