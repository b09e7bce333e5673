#include "Shutdown.h"

#include <cstdlib>

namespace Korvane::Shutdown {
namespace {
std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void endProgram()
{
    if (handler()) {
        handler()();
        // A replaced ending must not let the caller run on as if nothing happened.
        throw ProgramEnded{};
    }
    std::_Exit(EXIT_FAILURE);
}

void setHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

} // namespace Korvane::Shutdown
