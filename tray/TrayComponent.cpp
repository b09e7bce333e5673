// The entry points of the tray-icon library.
#include "core/Components.h"
#include "core/Deliverable.h"

namespace {

void prepare()
{
    Korvane::Deliverable::setKind(Korvane::DeliverableKind::TrayIcon);
}

const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    // The tray-icon class joins the table with the icon itself.
    static const std::vector<Korvane::ComponentServer::ClassEntry> table;
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)
