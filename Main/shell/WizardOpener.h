#pragma once

namespace Korvane {

class frmAppWizard;
class frmMain;

// Opens the program wizard for the signed-in user beside the main window: its page buttons mirror
// and run the main window's commands.
frmAppWizard* openWizard(frmMain* main);

} // namespace Korvane
