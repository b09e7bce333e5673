// The entry points of the exercise-entry library.
#include "ComponentLibrary.h"
#include "WorkoutFiles.h"
#include "clsExersiseEntry.h"
#include "core/Components.h"

namespace {

void prepare()
{
    Korvane::CommonGui::prepareComponentLibrary(Korvane::DeliverableKind::ExerciseEntry);
    Korvane::WorkoutFiles::installFinderExport();
}

const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    static const std::vector<Korvane::ComponentServer::ClassEntry> table{
        {"JVQENT.clsExersiseEntry", &Korvane::clsExersiseEntry::create},
    };
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)
