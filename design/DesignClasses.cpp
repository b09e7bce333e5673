#include "DesignClasses.h"

#include "clsProgramDesign.h"

namespace Korvane::DesignLibrary {

const std::vector<ComponentServer::ClassEntry>& classes()
{
    static const std::vector<ComponentServer::ClassEntry> table{
        {"JVQDES.clsProgramDesign", &clsProgramDesign::create},
    };
    return table;
}

} // namespace Korvane::DesignLibrary
