#include "Maintenance.h"

#include "signin/logic/Compaction.h"
#include "signin/logic/InstanceLock.h"

#include <QFileInfo>

namespace Korvane::Maintenance {

Outcome compact(const QString& databasePath)
{
    if (!QFileInfo::exists(databasePath)) {
        Compaction::compact(databasePath); // which reports the missing file
    }
    const bool alone = InstanceLock::program(databasePath).whileAlone(InstanceLock::patience(), [&] {
        Compaction::compact(databasePath);
    });
    return alone ? Outcome::Compacted : Outcome::OtherInstance;
}

bool holdForTheRun(const QString& databasePath)
{
    return !QFileInfo::exists(databasePath) || InstanceLock::program(databasePath).holdShared(InstanceLock::patience());
}

} // namespace Korvane::Maintenance
