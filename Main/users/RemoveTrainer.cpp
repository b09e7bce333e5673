/*
 * Deletes a user through UserRemoval::remove inside an error frame, passing each step count it
 * reports to a progress window that lives only for that attempt.
 */
#include "RemoveTrainer.h"

#include "dialogs/frmStatus.h"
#include "users/logic/UserRemoval.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

namespace Korvane {

bool RemoveTrainer(QWidget* parent, qint32 userNumber)
{
    ErrorFrame frame(QStringLiteral("frmMain"), QStringLiteral("RemoveTrainer"));
    return frame.run([&] {
        frame.step([&] {
            g().gblnDeleteTrainee = true;
            g().gintStatusTotal = 0;
            frmStatus status(parent);
            status.show();
            // The progress window is unloaded on both paths, and the rethrow lets the error frame
            // still see the failure.
            try {
                UserRemoval::remove(Database::connection(), userNumber,
                                    [&status](qint16 steps) { status.DisplayProcedures(steps); });
            } catch (...) {
                status.UnloadForm();
                throw;
            }
            status.UnloadForm();
        });
    });
}

} // namespace Korvane
