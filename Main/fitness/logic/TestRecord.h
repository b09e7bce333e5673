#pragma once

#include <QString>

namespace Korvane {

// Who a stored test belongs to: the signed-in user's number and names, written into its row.
struct TestOwner
{
    qint32 user = 0;
    QString firstName;
    QString lastName;
};

// The signed-in user as the owner of the tests they store.
TestOwner signedInOwner();

} // namespace Korvane
