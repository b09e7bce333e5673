#include "ComponentLibrary.h"

#include "dialogs/PromptDialogs.h"

namespace Korvane::CommonGui {

void prepareComponentLibrary(DeliverableKind kind)
{
    Deliverable::setKind(kind);
    install();
}

} // namespace Korvane::CommonGui
