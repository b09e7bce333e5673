/*
 * Keeps one set of sign-in values, made at the first call and shared by reference.
 */
#include "SignIn.h"

namespace Korvane {

SignInValues& g()
{
    static SignInValues values;
    return values;
}

} // namespace Korvane
