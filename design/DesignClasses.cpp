#include "DesignClasses.h"

namespace Korvane::DesignLibrary {

// "JVQDES.clsProgramDesign" joins the table with the design windows.
const std::vector<ComponentServer::ClassEntry>& classes()
{
    static const std::vector<ComponentServer::ClassEntry> table;
    return table;
}

} // namespace Korvane::DesignLibrary
