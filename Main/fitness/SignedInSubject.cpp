#include "SignedInSubject.h"

#include "core/SignIn.h"

namespace Korvane {

TestSubject signedInSubject()
{
    const SignInValues& values = g();
    return {{values.glngTrainerId, values.gstrFirstName, values.gstrLastName},
            values.gstrTraineeSex,
            values.glngTraineeHeight,
            values.gintTraineeAge};
}

} // namespace Korvane
