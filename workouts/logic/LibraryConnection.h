#pragma once

namespace Korvane {

// A window that works over its deliverable's connection. In the exercise-entry library the grids
// share the connection the entry class opened, and the last of them to close closes it; elsewhere
// the connection lives as long as the deliverable's own rules say.
class ConnectionUser
{
public:
    ConnectionUser();
    ~ConnectionUser();
    ConnectionUser(const ConnectionUser&) = delete;
    ConnectionUser& operator=(const ConnectionUser&) = delete;

    // How many windows use the connection now.
    static int count();
};

} // namespace Korvane

namespace Korvane::modInterfaceUtils {

// Opens the library's connection to the database its class was given (gstrDatabaseLoc), in place of
// one opened before, in the standard error frame; after Cancel it stays closed, and the library's
// next query says so through its own frame.
void OpenConnections();

} // namespace Korvane::modInterfaceUtils
