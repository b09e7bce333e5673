#include "MainWindowOpener.h"

#include "shell/WizardOpener.h"
#include "shell/frmMain.h"
#include "signin/frmTip.h"

namespace Korvane {

void showMainWindow(const StartUpSwitches& switches)
{
    frmMain* main = frmMain::instance();
    main->show();
    main->RelogonUser();
    main->PopulateCalendar();
    if (switches.showWizard) {
        openWizard(main);
    }
    if (switches.showTips) {
        frmTip::showTips(main);
    }
}

} // namespace Korvane
