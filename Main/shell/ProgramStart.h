#pragma once

#include <memory>

namespace Korvane {

class frmLogin;

// What the program does when it starts: it prepares the shared services and shows the login
// window, which then runs its start-up.
std::unique_ptr<frmLogin> startProgram();

} // namespace Korvane
