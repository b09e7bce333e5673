#pragma once

#include <QSqlDatabase>

namespace Korvane {

// Which windows open when a user signs in, from the user's row of Program_Options.
struct StartUpSwitches
{
    bool showWizard = false;
    bool showTips = false;

    // Reads the user's switches (only the value 1 switches a window on). A user without a row
    // gets one with both on, and sees the wizard now and the tips from the next sign-in on.
    static StartUpSwitches readOrCreate(const QSqlDatabase& db, qint32 user);
};

} // namespace Korvane
