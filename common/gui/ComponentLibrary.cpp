#include "ComponentLibrary.h"

#include "WindowRules.h"
#include "dialogs/PromptDialogs.h"

namespace Korvane::CommonGui {

void prepareComponentLibrary(DeliverableKind kind)
{
    Deliverable::setKind(kind);
    WindowRules::install();
    connectServices();
}

} // namespace Korvane::CommonGui
