#pragma once

namespace Korvane::Testing {

// Runs the test program again on an X server of its own (tests/realx/on-xvfb.sh starts a virtual one
// on a free display), on Qt's X11 platform, unless it runs on one already or only lists its functions
// and rows. Called first in main(); it does not return when it starts the server.
void runOnOwnXServer(int argc, char** argv);

} // namespace Korvane::Testing
