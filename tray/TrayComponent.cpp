// The entry points of the tray-icon library.
#include "ComponentLibrary.h"
#include "Glintbay.h"
#include "core/Components.h"

namespace {

void prepare()
{
    Korvane::CommonGui::prepareComponentLibrary(Korvane::DeliverableKind::TrayIcon);
}

const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    // Static, so the returned reference stays valid after the call. The factory creates each
    // Glintbay without a parent, so no QObject parent will delete it.
    static const std::vector<Korvane::ComponentServer::ClassEntry> table{
        {"Tray.Glintbay", []() -> QObject* { return new Korvane::Glintbay; }},
    };
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)
