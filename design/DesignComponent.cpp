// The entry points of the program-design library.
#include "ComponentLibrary.h"
#include "DesignClasses.h"
#include "SaveAsWindow.h"
#include "WorkoutFiles.h"
#include "core/Components.h"

namespace {

void prepare()
{
    Korvane::CommonGui::prepareComponentLibrary(Korvane::DeliverableKind::ProgramDesign);
    Korvane::SaveAsWindow::install();
    Korvane::WorkoutFiles::installDesignCommands();
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, Korvane::DesignLibrary::classes)
