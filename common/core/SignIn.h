#pragma once

#include <QDate>
#include <QString>

namespace Korvane {

// The sign-in values every window reads: set at sign-in in the main program, and in each library
// from its component class's properties. Each deliverable holds its own copy.
struct SignInValues
{
    qint32 glngTrainerId = 0;
    QString gstrFirstName;
    QString gstrLastName;
    QString gstrDatabaseLoc;
    QString gstrReportsLoc;
    QString gstrHelpFileLoc;
    QString gstrContextHelpLoc;
    QString gstrServerAddress;
    QDate gdtmCurrentDate;

    // The mode word of the user-record windows ("New", "Edit", "Delete").
    QString gstrTraineeMode;

    // The user a user-record window works on, and the number its ID box last showed.
    qint32 glngTraineeId = 0;
    qint32 glngCustTraineeId = 0;

    // The signed-in user's metrics, read at sign-in for the test and body-weight windows.
    qint16 gintTraineeAge = 0;
    QString gstrTraineeSex;
    qint32 glngTraineeHeight = 0;

    // The progress window's running total and mode.
    qint16 gintStatusTotal = 0;
    bool gblnDeleteTrainee = false;
};

// This deliverable's sign-in values.
SignInValues& g();

} // namespace Korvane
