#include "EarlierValueTarget.h"

#include <QHash>

namespace Korvane::EarlierValueTargets {
namespace {

QHash<QString, EarlierValueTarget*>& targets()
{
    static QHash<QString, EarlierValueTarget*> open;
    return open;
}

} // namespace

void add(const QString& window, EarlierValueTarget* target)
{
    targets().insert(window, target);
}

void remove(const QString& window, const EarlierValueTarget* target)
{
    if (targets().value(window) == target) {
        targets().remove(window);
    }
}

EarlierValueTarget* find(const QString& window)
{
    return targets().value(window);
}

} // namespace Korvane::EarlierValueTargets
