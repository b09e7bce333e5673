#pragma once

#include "users/logic/StartUpOptions.h"

namespace Korvane {

// Shows the main window for the signed-in user, then the program wizard and the tip of the day when
// the user's start-up switches ask for them.
void showMainWindow(const StartUpSwitches& switches);

} // namespace Korvane
