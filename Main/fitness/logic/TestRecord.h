#pragma once

#include <QString>

namespace Korvane {

// Who a stored test belongs to: the user's number and names, written into its row.
struct TestOwner
{
    qint32 user = 0;
    QString firstName;
    QString lastName;
};

// The user a test window works on, as the window took them when it opened: the owner of the tests
// it stores and the metrics it fills in.
struct TestSubject
{
    TestOwner owner;
    QString sex;       // the user record's sex text: "F", "M"
    qint32 height = 0; // whole inches
    qint16 age = 0;
};

} // namespace Korvane
