#include "TestEditTarget.h"

#include <QHash>

namespace Korvane::TestEditTargets {
namespace {

QHash<QString, Opener>& openers()
{
    static QHash<QString, Opener> registered;
    return registered;
}

} // namespace

void setOpener(const QString& window, Opener opener)
{
    openers().insert(window, std::move(opener));
}

void removeOpener(const QString& window)
{
    openers().remove(window);
}

bool has(const QString& window)
{
    return openers().contains(window);
}

TestEditTarget* open(const QString& window)
{
    const auto opener = openers().constFind(window);
    return opener != openers().constEnd() && *opener ? (*opener)() : nullptr;
}

} // namespace Korvane::TestEditTargets
