#include "MainWindowOpener.h"

#include "frmMain.h"
#include "frmTip.h"

namespace Korvane {

void showMainWindow(const StartUpSwitches& switches)
{
    frmMain* main = frmMain::instance();
    main->show();
    main->RelogonUser();
    main->PopulateCalendar();
    if (switches.showTips) {
        frmTip::showTips(main);
    }
}

} // namespace Korvane
