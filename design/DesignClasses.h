#pragma once

#include "core/Components.h"

#include <vector>

namespace Korvane::DesignLibrary {

// The classes the program-design library serves by name.
const std::vector<ComponentServer::ClassEntry>& classes();

} // namespace Korvane::DesignLibrary
