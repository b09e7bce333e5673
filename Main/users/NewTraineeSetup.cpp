#include "NewTraineeSetup.h"

#include "frmStatus.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

namespace Korvane {

std::optional<Provisioning::Switches> NewTraineeSetup(QWidget* parent, qint32 userNumber, const QString& firstName,
                                                      const QString& lastName)
{
    ErrorFrame frame(QStringLiteral("frmTraineeEntry"), QStringLiteral("NewTraineeSetup"));
    std::optional<Provisioning::Switches> switches;
    frame.run([&] {
        frame.step([&] {
            g().gblnDeleteTrainee = false;
            g().gintStatusTotal = 0;
            frmStatus status(parent);
            status.show();
            try {
                switches = Provisioning::provision(Database::connection(), userNumber, firstName, lastName,
                                                   [&status](qint16 steps) { status.DisplayProcedures(steps); });
            } catch (...) {
                status.UnloadForm();
                throw;
            }
            status.UnloadForm();
        });
    });
    return switches;
}

} // namespace Korvane
