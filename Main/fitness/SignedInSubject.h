#pragma once

#include "fitness/logic/TestRecord.h"

namespace Korvane {

// The signed-in user as a test window takes them when it opens; the window keeps working on them
// even when another user signs in meanwhile.
TestSubject signedInSubject();

} // namespace Korvane
