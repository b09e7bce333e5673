// The entry points of the program-design library.
#include "ComponentLibrary.h"
#include "core/Components.h"

namespace {

void prepare()
{
    Korvane::CommonGui::prepareComponentLibrary(Korvane::DeliverableKind::ProgramDesign);
}

// "JVQDES.clsProgramDesign" joins the table with the design windows.
const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    static const std::vector<Korvane::ComponentServer::ClassEntry> table;
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)
