// The entry points of the program-design library.
#include "PromptDialogs.h"
#include "core/Components.h"
#include "core/Deliverable.h"

namespace {

void prepare()
{
    Korvane::Deliverable::setKind(Korvane::DeliverableKind::ProgramDesign);
    Korvane::CommonGui::install();
}

const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    // "JVQDES.clsProgramDesign" joins the table with the design windows.
    static const std::vector<Korvane::ComponentServer::ClassEntry> table;
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)
