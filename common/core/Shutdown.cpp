#include "Shutdown.h"

#include <QCoreApplication>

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

void quitProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    QCoreApplication::exit(0);
}

void setHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

} // namespace Korvane::Shutdown
