#include "WizardOpener.h"

#include "schedule/frmProgramSchedule.h"
#include "shell/frmMain.h"
#include "wizard/frmAppWizard.h"

#include <QPointer>

namespace Korvane {

frmAppWizard* openWizard(frmMain* main)
{
    WizardHost host;
    host.command = [main = QPointer<frmMain>(main)](const QString& control) {
        return main ? main->command(control) : nullptr;
    };
    host.openScheduleFromWizard = [] { frmProgramSchedule::WizardShowForm(true); };
    return frmAppWizard::showWizard(host, main);
}

} // namespace Korvane
