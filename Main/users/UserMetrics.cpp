/*
 * Copies the age, sex and height of the signed-in user's personal record into the shared values
 * behind g(), with the database read guarded by an error frame.
 */
#include "UserMetrics.h"

#include "dialogs/frmMessageBox.h"
#include "users/logic/PersonalMetrics.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

namespace Korvane {

void GetUserMetrics(const QString& module)
{
    ErrorFrame frame(module, QStringLiteral("GetUserMetrics"));
    frame.run([&] {
        const auto metrics =
            frame.step([] { return PersonalMetrics::read(Database::connection(), g().glngTrainerId); });
        // A missing record is no error to the frame: the user is told, and the values already held
        // in g() stay as they were.
        if (!metrics) {
            frmMessageBox::DisplayMessage(QStringLiteral("There was a problem getting your user metrics. Please update "
                                                         "your user information.   "),
                                          QStringLiteral("Korvane Dialogue"));
            return;
        }
        g().gintTraineeAge = metrics->age;
        g().gstrTraineeSex = metrics->sex;
        g().glngTraineeHeight = metrics->height;
    });
}

} // namespace Korvane
