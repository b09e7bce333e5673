#include "TestRecord.h"

#include "core/SignIn.h"

namespace Korvane {

TestOwner signedInOwner()
{
    return {g().glngTrainerId, g().gstrFirstName, g().gstrLastName};
}

} // namespace Korvane
