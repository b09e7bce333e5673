/*
 * Restarts the test program through a script that gives it an X server, by replacing the current
 * process, so main must call it before any work worth keeping.
 */
#include "desktop/OwnXServer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace Korvane::Testing {

void runOnOwnXServer(int argc, char** argv)
{
    constexpr char kOnServer[] = "KORVANE_ON_OWN_X_SERVER";
    if (std::getenv(kOnServer) != nullptr) {
        return;
    }
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "-datatags") == 0 || std::strcmp(argv[index], "-functions") == 0) {
            return;
        }
    }
    // The new process inherits this mark and returns at the first check instead of restarting
    // again.
    setenv(kOnServer, "1", 1);
    static const char script[] = KORVANE_SOURCE_DIR "/tests/realx/on-xvfb.sh";
    std::vector<char*> arguments{const_cast<char*>("bash"), const_cast<char*>(script)};
    arguments.insert(arguments.end(), argv, argv + argc);
    arguments.push_back(nullptr);
    execv("/bin/bash", arguments.data());
    // Reached only when execv fails.
    std::perror("the X server's script did not start");
    std::exit(1);
}

} // namespace Korvane::Testing
