#pragma once

#include <functional>

namespace Korvane::Shutdown {

// Thrown by endProgram() when a test has replaced the ending, so that nothing after it runs. It
// is no std::exception, so no error frame takes it for an error.
struct ProgramEnded
{};

// Ends the process at once, without closing windows: the way out after an error the program
// cannot go on from. Committed data is safe on disk. A test replaces the ending with its own.
[[noreturn]] void endProgram();

// Ends the program the ordinary way: the event loop stops once the caller has returned to it.
void quitProgram();

// A test's replacement for both endings.
void setHandler(std::function<void()> handler);

} // namespace Korvane::Shutdown
